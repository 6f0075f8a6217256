#include "attendance/ui/AttendanceCommands.h"

#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "resources/CommandIds.h"

AttendanceCommands::AttendanceCommands(CChildFrame& frame)
{
    const auto months = [&frame] { return frame.Document() ? frame.Document()->m_attendance.monthNames.size() : 0; };
    Set({.id = ID_ATTENDANCE_MONTH_FIRST, .visible = [months] { return months() > 0; }});
    for (int month = 0; month < ID_ATTENDANCE_MONTH_LAST - ID_ATTENDANCE_MONTH_FIRST; ++month) {
        Set({.id = ID_ATTENDANCE_MONTH_FIRST + 1 + month,
            .text =
                [&frame, month] {
                    return frame.Document() ? frame.Document()->m_attendance.monthNames.value(month) : QString();
                },
            .visible = [months, month] { return month < months(); }});
    }
}
