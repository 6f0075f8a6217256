/*
 * Describes the attendance views and their button bar as data. Each view entry carries a command
 * id, a test whether a given document offers it, and a function that puts a header pane and a body
 * pane into the split. The functions receive the document when they are called, so the entries
 * hold none themselves.
 */
#include "attendance/ui/AttendanceViews.h"

#include "attendance/ui/CGBAttendanceAssignPane.h"
#include "attendance/ui/CGBAttendanceGradePane.h"
#include "attendance/ui/CGBAttendanceSumHeader.h"
#include "attendance/ui/CGBAttendanceSumPane.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBSplit.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"

namespace {

ClassView AttendanceView(int command)
{
    return ClassView::Tool(QString(), CONTEXT_BAR_ATTENDANCE, command);
}

} // namespace

std::vector<ClassView> AttendanceViews::Entries()
{
    ClassView summary = AttendanceView(ID_ATTENDANCE_MONTH_FIRST);
    summary.tab = QStringLiteral("Attendance Summary");
    summary.offered = [](const CGDoc& doc) { return doc.m_attendance.setUp != 0; };
    summary.makePanes = [](CGBSplit& split, CGDoc& doc) {
        split.ReplaceView(CGBSplit::HeaderSlot, new CGBAttendanceSumHeader(&doc, &split));
        split.ReplaceView(CGBSplit::BodySlot, new CGBAttendanceSumPane(&doc, &split));
    };
    std::vector<ClassView> views = {summary};
    // An entry is made for each month id, whether or not a class has that month. The first id
    // belongs to the summary, so month 0 takes ID_ATTENDANCE_MONTH_FIRST + 1 and the last one
    // takes ID_ATTENDANCE_MONTH_LAST.
    for (int month = 0; month < ID_ATTENDANCE_MONTH_LAST - ID_ATTENDANCE_MONTH_FIRST; ++month) {
        ClassView view = AttendanceView(ID_ATTENDANCE_MONTH_FIRST + 1 + month);
        // The index is captured by value because the function outlives the loop. A class with 3
        // months is offered indexes 0 to 2.
        view.offered = [month](const CGDoc& doc) { return month < int(doc.m_attendanceMonths.size()); };
        view.makePanes = [month](CGBSplit& split, CGDoc& doc) {
            split.ReplaceView(CGBSplit::HeaderSlot, new CGBAttendanceAssignPane(&doc, &split, month));
            split.ReplaceView(CGBSplit::BodySlot, new CGBAttendanceGradePane(&doc, &split, month));
        };
        views.push_back(view);
    }
    return views;
}

std::vector<ContextBarDef> AttendanceViews::Bars()
{
    return {
        {CONTEXT_BAR_ATTENDANCE, 296,
            {{QStringLiteral("Student Information"), ID_STUDENT_INFO}, {QStringLiteral("Daily Journal"), IDC_DAILY_JOURNAL},
                {QStringLiteral("Print\nSummary"), ID_PRINT_ATTENDANCE_SUMMARY},
                {QStringLiteral("Print\nWeek"), ID_PRINT_WEEKLY_ATTENDANCE},
                {QStringLiteral("Print\nMonth"), ID_PRINT_MONTHLY_ATTENDANCE}}},
    };
}
