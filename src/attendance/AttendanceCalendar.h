#pragma once

#include <QDate>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kWeekdays = 7;
// One flag per weekday, index 0 Sunday to 6 Saturday: set when the class meets that day.
using MeetingDays = std::array<bool, kWeekdays>;

// The calendar of an attendance range: one month for every calendar month the range
// touches, the first starting on the starting date, the last ending on the ending date and
// every other month whole, each with the days of the range on which the class meets.
class AttendanceCalendar
{
public:
    // Set-up refuses ranges of more months than the Attendance menu has month items for.
    static constexpr int kMaxMonths = 12;

    struct Month {
        QDate first;
        QDate last;
        std::vector<QDate> schoolDays;
    };

    static MeetingDays MondayToFriday();
    // Seven stored flags; anything else (a class never set up stores none) gives Monday
    // to Friday.
    static MeetingDays FromStored(const std::vector<std::int16_t>& stored);
    static std::vector<std::int16_t> ToStored(const MeetingDays& days);
    // Number of meeting days in a week.
    static int WeekLength(const MeetingDays& days);
    static bool Meets(const MeetingDays& days, const QDate& date);

    // Number of calendar months from the start's month to the end's month, both counted;
    // 0 when the end lies before the start.
    static int MonthsSpanned(const QDate& start, const QDate& end);
    // The months of the range, in calendar order; none when the end lies before the start.
    static std::vector<Month> Plan(const QDate& start, const QDate& end, const MeetingDays& days);
};
