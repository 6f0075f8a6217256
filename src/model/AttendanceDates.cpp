/*
 * Turns the long date text of an attendance mark into a local midnight time, and times or dates
 * into the short form. Parsing cuts the text at fixed places, so "January 05, 2009" gives year
 * 2009 from its end, month 1 from "Janu" and day 5 from before the comma.
 */
#include "model/AttendanceDates.h"

#include "model/FormatHelpers.h"
#include "platform/EnglishDate.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> kMonthPrefixes = {"Janu", "Febr", "Marc", "Apri", "May ", "June", "July",
    "Augu", "Sept", "Octo", "Nove", "Dece"};
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 3000;

int MonthOf(const QString& longDate)
{
    const QString prefix = longDate.left(4);
    for (std::size_t i = 0; i < kMonthPrefixes.size(); ++i) {
        if (prefix == QLatin1String(kMonthPrefixes[i]))
            return int(i) + 1;
    }
    return 0;
}

int DayOf(const QString& longDate)
{
    const qsizetype comma = longDate.indexOf(QLatin1Char(','));
    if (comma < 0)
        return 0;
    // The start is held at 0 when fewer than two characters stand before the comma.
    const qsizetype start = std::max<qsizetype>(0, comma - 2);
    QString day = longDate.mid(start, comma - start);
    while (day.startsWith(QLatin1Char(' ')))
        day.remove(0, 1);
    return SaturateToInt32(TextToDouble(day));
}

} // namespace

std::optional<std::int64_t> ParseMarkDate(const QString& longDate)
{
    const int year = SaturateToInt32(TextToDouble(longDate.right(4)));
    const int month = MonthOf(longDate);
    if (month == 0 || year < kFirstYear || year > kLastYear)
        return std::nullopt;
    const QDate date(year, month, DayOf(longDate));
    // A missing comma gives day 0, which no month has, so it ends here like February 30.
    if (!date.isValid())
        return std::nullopt;
    return EnglishDate::LocalMidnight(date);
}

QString FormatShortDate(std::int64_t secondsSince1970)
{
    return FormatShortDate(EnglishDate::LocalDate(secondsSince1970));
}

QString FormatShortDate(const QDate& date)
{
    return date.toString(QStringLiteral("MM/dd/yy"));
}
