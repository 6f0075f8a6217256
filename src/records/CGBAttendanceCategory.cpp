/*
 * Builds and maintains the day columns of one attendance month. BuildMonth takes the weekdays the
 * class meets from the document, makes one shared record for each such day, lists the records
 * twice as the two header rows and then fits rows and width to the roster. Until score cells
 * exist, roster changes touch only the row count; after that they go to the base category. A
 * loaded month is checked for the same doubled header list before it gets its name.
 */
#include "records/CGBAttendanceCategory.h"

#include "model/CGBStudentRecord.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "platform/Archive.h"
#include "platform/EnglishDate.h"
#include "platform/TextMeasurer.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace {

constexpr std::int64_t kRangeSlack = 50000;

// 0 = Sunday .. 6 = Saturday.
int WeekdayIndex(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the other
    // days as they are.
    return date.dayOfWeek() % 7;
}

} // namespace

CGBAttendanceCategory::CGBAttendanceCategory(std::int32_t start, std::int32_t end, ClassRecords* doc)
{
    // The document must be set first, because BuildMonth stops after the name when there is none.
    m_doc = doc;
    BuildMonth(start, end);
}

void CGBAttendanceCategory::Serialize(Archive& ar)
{
    ar.Io(m_end);
    ar.Io(m_start);
    ar.Io(m_columnCount);
    ar.Io(m_rowCount);
    ar.Io(m_cellWidth);
    ar.IoOwnedList(m_cells);
    // The list is stored as shared so that both header rows come back as the same objects, which
    // the check below demands.
    ar.IoSharedList(m_dayHeaders);
    if (!ar.IsLoading())
        return;
    if (!DayHeadersAreWhole())
        Archive::Fail("attendance month whose day headers do not match its day columns");
    // The file keeps no name: a month read back is named after its dates, as a month set up is.
    m_name = NameOf(m_start);
}

QString CGBAttendanceCategory::NameOf(std::int32_t start)
{
    return EnglishDate::MonthName(EnglishDate::LocalDate(start).month());
}

bool CGBAttendanceCategory::DayHeadersAreWhole() const
{
    // The sign is tested before the cast, which would turn a negative count into a huge one. Two
    // columns need four entries.
    if (m_columnCount < 0 || m_dayHeaders.size() != 2 * std::size_t(m_columnCount))
        return false;
    const auto days = std::size_t(m_columnCount);
    for (std::size_t c = 0; c < days; ++c) {
        // Pointers are compared, not dates: two equal but separate records would let a change made
        // through one row miss the other.
        if (!m_dayHeaders[c] || m_dayHeaders[days + c] != m_dayHeaders[c])
            return false;
    }
    return true;
}

bool CGBAttendanceCategory::IsSkipped(int weekday) const
{
    return std::find(m_skipWeekdays.begin(), m_skipWeekdays.end(), weekday) != m_skipWeekdays.end();
}

void CGBAttendanceCategory::BuildMonth(std::int32_t start, std::int32_t end)
{
    m_cellWidth = kMinCellWidth;
    m_start = start;
    m_end = end;
    const QDate first = EnglishDate::LocalDate(start);
    const QDate last = EnglishDate::LocalDate(end);
    m_name = NameOf(start);
    if (!m_doc)
        return;

    m_skipWeekdays.clear();
    const std::vector<std::int16_t>& meetingDays = m_doc->m_attendance.meetingDays;
    // Only a stored 0 skips a weekday; one beyond the end of a short list counts as a day the
    // class meets.
    for (int weekday = 0; weekday < 7; ++weekday) {
        if (std::size_t(weekday) < meetingDays.size() && meetingDays[std::size_t(weekday)] == 0)
            m_skipWeekdays.push_back(std::int16_t(weekday));
    }

    std::vector<std::shared_ptr<CGBAttendanceCellRecord>> days;
    // Both ends must lie in one month, since only day numbers are walked: the 3rd to the 7th gives
    // at most five columns.
    for (int d = first.day(); d <= last.day(); ++d) {
        const QDate date(first.year(), first.month(), d);
        if (!date.isValid() || IsSkipped(WeekdayIndex(date)))
            continue;
        days.push_back(std::make_shared<CGBAttendanceCellRecord>(EnglishDate::LocalMidnight(date)));
    }
    m_dayHeaders = days;
    // The second row is copied from the local list, as inserting a vector's own range into itself
    // is not allowed.
    m_dayHeaders.insert(m_dayHeaders.end(), days.begin(), days.end());
    m_columnCount = std::int16_t(days.size());
    FitCodeWidth();
}

void CGBAttendanceCategory::FitCodeWidth()
{
    if (!m_doc)
        return;
    m_rowCount = SaturateToInt16(double(m_doc->m_students.size()));
    int width = kMinCellWidth;
    // A mark's long date begins with its month's name and a blank.
    const QString month = EnglishDate::MonthName(EnglishDate::LocalDate(m_start).month()) + QLatin1Char(' ');
    if (const TextMeasurer* font = m_doc->m_charWidths.font) {
        // A class repeats a few code texts many times: measure each text once.
        QHash<QString, int> measured;
        // Marks are picked by the name of the month alone, whatever their year.
        for (const auto& student : m_doc->m_students) {
            for (const auto& mark : student->m_attendance) {
                if (!mark->m_longDate.startsWith(month))
                    continue;
                auto known = measured.constFind(mark->m_code);
                if (known == measured.constEnd())
                    known = measured.insert(mark->m_code, font->Width(mark->m_code));
                width = std::max(width, *known);
            }
        }
    }
    // 0x7FFF is the largest 16-bit width; a larger one would not survive the cast.
    m_cellWidth = std::int16_t(std::min(width, 0x7FFF));
}

int CGBAttendanceCategory::FindDayColumn(std::int64_t time) const
{
    // The limits are widened to 64 bits first, so the slack cannot overflow near the ends of the
    // 32-bit range.
    if (time < std::int64_t(m_start) - kRangeSlack || time > std::int64_t(m_end) + kRangeSlack)
        return -1;
    for (int c = 0; c < m_columnCount; ++c) {
        const CGBAttendanceCellRecord* day = DayColumn(c);
        if (day && day->m_date == time)
            return c;
    }
    return -1;
}

CGBAttendanceCellRecord* CGBAttendanceCategory::DayColumnAt(int column) const
{
    // The list is checked as well as the count, because both are open to change and may disagree.
    if (column < 0 || column >= m_columnCount || std::size_t(column) >= m_dayHeaders.size())
        return nullptr;
    return m_dayHeaders[std::size_t(column)].get();
}

bool CGBAttendanceCategory::FollowsByCount(int row, int count) const
{
    // A row equal to the row count is accepted, so that students can be appended.
    return m_cells.empty() && m_columnCount > 0 && count > 0 && row >= 0 && row <= m_rowCount;
}

bool CGBAttendanceCategory::RowsAreWhole() const
{
    return (m_cells.empty() && m_rowCount >= 0) || CGBCategory::RowsAreWhole();
}

bool CGBAttendanceCategory::InsertStudentRows(int row, int count)
{
    if (!FollowsByCount(row, count))
        return CGBCategory::InsertStudentRows(row, count);
    // The sum is made in double, where a large count cannot overflow before it is narrowed.
    m_rowCount = SaturateToInt16(double(m_rowCount) + count);
    return true;
}

bool CGBAttendanceCategory::DeleteStudentRows(int row, int count)
{
    if (!FollowsByCount(row, count))
        return CGBCategory::DeleteStudentRows(row, count);
    // With 20 rows, deleting 3 from row 18 would reach 21, so it is refused and the count stays.
    if (row + count > m_rowCount)
        return false;
    m_rowCount = std::int16_t(m_rowCount - count);
    return true;
}

bool CGBAttendanceCategory::ReorderStudentRows(const std::vector<int>& oldRows)
{
    // Asked for row 0 and one student, this tests only that there are columns and no cells. With
    // nothing to move, the new order just has to name as many rows as the month has.
    if (FollowsByCount(0, 1))
        return oldRows.size() == std::size_t(m_rowCount);
    return CGBCategory::ReorderStudentRows(oldRows);
}
