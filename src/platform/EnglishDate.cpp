/*
 * Turns dates into English text from fixed name tables and converts between seconds and local
 * dates. The name lookups check their range first, so the short day name and the long date build
 * on them without checks of their own.
 */
#include "platform/EnglishDate.h"

#include <QDateTime>
#include <QTimeZone>

#include <array>
#include <unordered_map>

namespace {

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
    "Saturday", "Sunday"};

} // namespace

QString EnglishDate::MonthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    // Months count from 1 and the table from 0, so month 3 reads entry 2, "March".
    return QString::fromLatin1(kMonths[std::size_t(month - 1)]);
}

QString EnglishDate::DayName(int dayOfWeek)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    return QString::fromLatin1(kDays[std::size_t(dayOfWeek - 1)]);
}

QString EnglishDate::ShortDayName(int dayOfWeek)
{
    // An out-of-range day stays empty, since the first three characters of an empty string are
    // empty.
    return DayName(dayOfWeek).left(3);
}

QDate EnglishDate::LocalDate(std::int64_t secondsSince1970)
{
    // A class holds the same few hundred attendance times over and over, and every local
    // conversion consults the system's time-zone files: remember the recent answers.
    constexpr std::size_t kRemembered = 4096;
    // Each thread has a table of its own, so no lock is needed.
    thread_local std::unordered_map<std::int64_t, QDate> recent;
    if (const auto it = recent.find(secondsSince1970); it != recent.end())
        return it->second;
    // The table is emptied whole before a new entry would make it exceed 4096.
    if (recent.size() >= kRemembered)
        recent.clear();
    const QDate date = QDateTime::fromSecsSinceEpoch(secondsSince1970).date();
    recent.emplace(secondsSince1970, date);
    return date;
}

std::int64_t EnglishDate::LocalMidnight(const QDate& date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

QString EnglishDate::LongDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    // The padding keeps the width fixed: day 5 of year 987 ends in "05, 0987".
    return QStringLiteral("%1 %2, %3")
        .arg(MonthName(date.month()))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
