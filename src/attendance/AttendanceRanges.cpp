/*
 * Turns calendar dates into spans of day columns, and spans into journal lines. Week and Journal
 * both locate their dates with FindDay and return an empty optional when a date is not a school
 * day. Their spans can go to JournalLines, which reads the entries column by column. The class is
 * read through a const view and not changed.
 */
#include "attendance/AttendanceRanges.h"

#include "attendance/ClassAttendanceView.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"

#include <algorithm>

namespace {

int DayCount(const ClassAttendanceView& attendance, int month)
{
    const CGBAttendanceCategory* category = attendance.Month(month);
    // A missing month counts as having no days, so the range code needs no null check of its own.
    return category ? category->m_columnCount : 0;
}

} // namespace

const QString AttendanceRanges::kWeekDateMessage =
    QStringLiteral("The date selected are not within this grading period\nor is not a date on which your class meets.");
const QString AttendanceRanges::kJournalDatesMessage =
    QStringLiteral("The dates selected are not within this grading period.");

std::optional<AttendanceDay> AttendanceRanges::FindDay(const ClassAttendanceView& attendance, const QDate& date)
{
    if (!date.isValid())
        return std::nullopt;
    const std::int64_t time = EnglishDate::LocalMidnight(date);
    std::optional<AttendanceDay> found;
    for (int m = 0; m < attendance.MonthCount(); ++m) {
        const CGBAttendanceCategory* month = attendance.Month(m);
        const int column = month ? month->FindDayColumn(time) : -1;
        // The search runs on after a hit, which is what lets the later of two months win.
        if (column >= 0)
            found = AttendanceDay{m, column};
    }
    return found;
}

std::optional<std::vector<AttendanceSpan>> AttendanceRanges::Week(const ClassAttendanceView& attendance,
    const QDate& date)
{
    const std::optional<AttendanceDay> day = FindDay(attendance, date);
    if (!day)
        return std::nullopt;
    const int length = AttendanceCalendar::WeekLength(attendance.StoredMeetingDays());
    const int count = DayCount(attendance, day->month);
    // If the class meets 5 days a week and the date is column 19 of 21, last is 23. The first span
    // is then 19 to 20, the overflow is 3, and the next month gives columns 0 to 2, five days in
    // all.
    const int last = day->column + length - 1;
    std::vector<AttendanceSpan> spans{{day->month, day->column, std::min(last, count - 1)}};
    const int overflow = last - count + 1;
    const int next = day->month + 1;
    // Just the one following month is used; days that do not fit in it are left out of the week.
    if (overflow > 0 && next < attendance.MonthCount() && DayCount(attendance, next) > 0)
        spans.push_back({next, 0, std::min(overflow, DayCount(attendance, next)) - 1});
    return spans;
}

std::optional<std::vector<AttendanceSpan>> AttendanceRanges::Journal(const ClassAttendanceView& attendance,
    const QDate& start, const QDate& end)
{
    const std::optional<AttendanceDay> first = FindDay(attendance, start);
    const std::optional<AttendanceDay> last = FindDay(attendance, end);
    if (!first || !last)
        return std::nullopt;
    std::vector<AttendanceSpan> spans;
    // Both dates are known school days at this point, so a reversed range gives an empty list,
    // which callers can tell from the empty optional above.
    if (end < start)
        return spans;
    for (int m = first->month; m <= last->month; ++m) {
        const int from = m == first->month ? first->column : 0;
        // The first month starts at the starting date's column and the last stops at the ending
        // date's; months between are taken whole. When both dates share a month, both limits apply
        // to it.
        const int to = m == last->month ? last->column : DayCount(attendance, m) - 1;
        // A month without days has to = -1 and from = 0, so it adds no span.
        if (from <= to)
            spans.push_back({m, from, to});
    }
    return spans;
}

std::vector<JournalLine> AttendanceRanges::JournalLines(const ClassAttendanceView& attendance,
    const std::vector<AttendanceSpan>& spans)
{
    std::vector<JournalLine> lines;
    for (const AttendanceSpan& span : spans) {
        const CGBAttendanceCategory* month = attendance.Month(span.month);
        // The month is tested in the loop condition, so a span whose month is missing yields no
        // lines.
        for (int c = span.first; month && c <= span.last; ++c) {
            const CGBAttendanceCellRecord* day = month->DayColumn(c);
            if (day && !day->m_extraText.isEmpty())
                lines.push_back({{span.month, c}, JournalHeading(*day), day->m_extraText});
        }
    }
    return lines;
}

QString AttendanceRanges::JournalHeading(const CGBAttendanceCellRecord& day)
{
    return QStringLiteral("Journal entry for ") + day.m_weekday + QStringLiteral(", ") + day.m_dateText;
}
