#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// Student Info of the class in front (the grid bar, the pop-up menus, a double-click in
// the name column or on a seat): the Student Information dialog of the student in the
// current row, or of the class's current student while no grid pane is in front (the
// seating chart makes the student of the seat chosen current); nothing on the assignment
// headings.
// Assignment Info away from the summary opens the Assignment Information dialog of the
// current column (its command belongs to the report commands, which show the class
// statistics on the summary).
class InfoCommands : public CommandSet
{
public:
    explicit InfoCommands(ClassWindow& frame);

    // The Student Information dialog of CGDoc::m_currentStudent, with Next Student; the
    // student it ends on takes the values it closed with.
    static void ShowStudentInformation(ClassWindow& frame);
    // The Assignment Information dialog of the current cell's column of the category shown.
    static void ShowAssignmentInformation(ClassWindow& frame);

private:
    static void OnStudentInfo(ClassWindow& frame);
};
