#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// Student Info of the class in front (the grid bar, the pop-up menus, a double-click in
// the name column): the Student Information dialog of the student in the current row, or
// of the class's current student while no grid pane is in front; nothing on the
// assignment headings.
// Assignment Info away from the summary opens the Assignment Information dialog of the
// current column (its command belongs to the report commands, which show the class
// statistics on the summary).
class InfoCommands : public CommandSet
{
public:
    explicit InfoCommands(CChildFrame& frame);

    // The Student Information dialog of CGDoc::m_currentStudent, with Next Student; the
    // student it ends on takes the values it closed with.
    static void ShowStudentInformation(CChildFrame& frame);
    // The Assignment Information dialog of the current cell's column of the category shown.
    static void ShowAssignmentInformation(CChildFrame& frame);

private:
    static void OnStudentInfo(CChildFrame& frame);
};
