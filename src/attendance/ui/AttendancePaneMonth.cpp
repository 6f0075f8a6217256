/*
 * Turns a document and a month index into the month's record, and lets a pane ask for its width or
 * a refit without testing for a missing month itself.
 */
#include "attendance/ui/AttendancePaneMonth.h"

#include "attendance/ClassAttendance.h"
#include "records/CGBAttendanceCategory.h"

#include <algorithm>

// A negative index becomes 0, the first month.
AttendancePaneMonth::AttendancePaneMonth(CGDoc* doc, int index)
    : m_doc(doc)
    , m_index(std::max(index, 0))
{
}

CGBAttendanceCategory* AttendancePaneMonth::Month() const
{
    return m_doc ? ClassAttendance(*m_doc).Month(m_index) : nullptr;
}

int AttendancePaneMonth::ColumnWidth() const
{
    const CGBAttendanceCategory* month = Month();
    return month ? std::max<int>(1, month->m_cellWidth) : 1;
}

void AttendancePaneMonth::Fit() const
{
    if (CGBAttendanceCategory* month = Month())
        month->FitCodeWidth();
}
