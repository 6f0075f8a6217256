#pragma once

#include "model/CGBCategory.h"
#include "records/CGBAttendanceCellRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

// One attendance month: a category whose columns are the school days of a date range
// within one month. Day column c has one day record, held twice in the day header list:
// as element c (header row 0) and as element day count + c (header row 1). The score
// cells, one per student and day, are made and filled by the attendance panes. Marks are
// not kept here but in the student records.
class CGBAttendanceCategory : public CGBCategory
{
public:
    static constexpr std::int16_t kMinCellWidth = 80;

    // An empty month, for the archive.
    CGBAttendanceCategory() = default;
    // The month of the range: named after the start's month, one day column per day from
    // the start's day to the end's day on which the class meets. Without a document only
    // the name, range and width are set.
    CGBAttendanceCategory(std::int32_t start, std::int32_t end, ClassRecords* doc);

    const char* ClassName() const override { return "CGBAttendanceCategory"; }
    // Range end and start, column and row counts, cell width, score cells, day headers
    // (each day written in full in row 0 and as a back reference in row 1). A month read
    // back whose two header rows are not the same day records, one per column, fails the
    // load; it takes the name of its start's month.
    void Serialize(Archive& ar) override;

    // The day column whose date is exactly the time; -1 when none, or when the time lies
    // more than 50000 seconds outside the range.
    int FindDayColumn(std::int64_t time) const;
    // Row count from the document's students; the cell width is 80 pixels or the widest
    // code (in the grid font) of a mark whose month is the month of the range.
    void FitCodeWidth();
    // A month whose score cells the panes have not made yet follows the roster by its row
    // count alone; one that has them edits them like any category.
    bool RowsAreWhole() const override;
    bool InsertStudentRows(int row, int count) override;
    bool DeleteStudentRows(int row, int count) override;
    bool ReorderStudentRows(const std::vector<int>& oldRows) override;
    // The day record of a column; null outside the month or when missing.
    const CGBAttendanceCellRecord* DayColumn(int column) const { return DayColumnAt(column); }
    CGBAttendanceCellRecord* DayColumn(int column) { return DayColumnAt(column); }

    std::int32_t m_start = 0; // first day of the range, seconds since 1970
    std::int32_t m_end = 0;   // last day of the range
    std::vector<std::int16_t> m_skipWeekdays; // 0 = Sunday .. 6 = Saturday; not stored
    // The two header rows of day records; row 1 holds the same objects as row 0.
    std::vector<std::shared_ptr<CGBAttendanceCellRecord>> m_dayHeaders;

private:
    // What the two forms of DayColumn give.
    CGBAttendanceCellRecord* DayColumnAt(int column) const;
    // The name of the month whose range starts at the time: its month's English name.
    static QString NameOf(std::int32_t start);
    void BuildMonth(std::int32_t start, std::int32_t end);
    bool DayHeadersAreWhole() const;
    // Whether the month holds no score cells and the row range is within its rows.
    bool FollowsByCount(int row, int count) const;
    bool IsSkipped(int weekday) const;
};
