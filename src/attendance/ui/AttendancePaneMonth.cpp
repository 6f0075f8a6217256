#include "attendance/ui/AttendancePaneMonth.h"

#include "attendance/CGBAttendanceCategory.h"
#include "attendance/ClassAttendance.h"

#include <algorithm>

AttendancePaneMonth::AttendancePaneMonth(CGDoc* doc, int index)
    : m_doc(doc)
    , m_index(std::max(index, 0))
{
}

CGBAttendanceCategory* AttendancePaneMonth::Month() const
{
    return m_doc ? ClassAttendance(*m_doc).Month(m_index) : nullptr;
}

int AttendancePaneMonth::FittedColumnWidth() const
{
    CGBAttendanceCategory* month = Month();
    if (!month)
        return 1;
    month->FitCodeWidth();
    return std::max<int>(1, month->m_cellWidth);
}
