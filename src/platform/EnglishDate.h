#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// Dates as the program writes them: English month and day names whatever the locale,
// times as 64-bit seconds since 1970 UTC interpreted in local time.
class EnglishDate
{
public:
    static QString MonthName(int month);       // 1..12 -> "January".."December"
    static QString DayName(int dayOfWeek);     // 1..7 -> "Monday".."Sunday"
    static QString ShortDayName(int dayOfWeek); // 1..7 -> "Mon".."Sun"

    static QDate LocalDate(std::int64_t secondsSince1970);
    // Seconds of local midnight of the date; daylight saving is the system's.
    static std::int64_t LocalMidnight(const QDate& date);

    // "%B %d, %Y", e.g. "March 05, 2024".
    static QString LongDate(const QDate& date);
};
