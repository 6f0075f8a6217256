/*
 * Works out which days a class meets in each calendar month of a date range, from seven weekday
 * flags. Plan leans on the other helpers: MonthsSpanned checks the range and sets the number of
 * months, and Meets picks the school days. Nothing is kept between calls, so they can come in any
 * order.
 */
#include "attendance/AttendanceCalendar.h"

namespace {

int MonthNumber(const QDate& date)
{
    // Consecutive months get consecutive numbers across a year's end: December 2024 is 24299 and
    // January 2025 is 24300.
    return date.year() * 12 + date.month() - 1;
}

} // namespace

MeetingDays AttendanceCalendar::MondayToFriday()
{
    return {false, true, true, true, true, true, false};
}

MeetingDays AttendanceCalendar::FromStored(const std::vector<std::int16_t>& stored)
{
    if (stored.size() != kWeekdays)
        return MondayToFriday();
    MeetingDays days{};
    for (std::size_t i = 0; i < kWeekdays; ++i)
        days[i] = stored[i] != 0;
    return days;
}

std::vector<std::int16_t> AttendanceCalendar::ToStored(const MeetingDays& days)
{
    std::vector<std::int16_t> stored;
    for (const bool meets : days)
        stored.push_back(meets ? 1 : 0);
    return stored;
}

int AttendanceCalendar::WeekLength(const MeetingDays& days)
{
    int length = 0;
    for (const bool meets : days)
        length += meets ? 1 : 0;
    return length;
}

bool AttendanceCalendar::Meets(const MeetingDays& days, const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder moves Sunday to index 0 and leaves the
    // other days as they are.
    return days[std::size_t(date.dayOfWeek() % 7)];
}

int AttendanceCalendar::MonthsSpanned(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid() || end < start)
        return 0;
    return MonthNumber(end) - MonthNumber(start) + 1;
}

std::vector<AttendanceCalendar::Month> AttendanceCalendar::Plan(const QDate& start, const QDate& end,
    const MeetingDays& days)
{
    std::vector<Month> months;
    const int count = MonthsSpanned(start, end);
    QDate first = start;
    for (int i = 0; i < count; ++i) {
        Month month;
        month.first = first;
        const QDate monthEnd(first.year(), first.month(), first.daysInMonth());
        // September 4 to October 10 gives September 4-30 and October 1-10.
        month.last = std::min(monthEnd, end);
        for (QDate day = month.first; day <= month.last; day = day.addDays(1)) {
            if (Meets(days, day))
                month.schoolDays.push_back(day);
        }
        months.push_back(std::move(month));
        first = monthEnd.addDays(1);
    }
    return months;
}
