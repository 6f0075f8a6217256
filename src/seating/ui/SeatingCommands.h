#pragma once

#include "document/AssignmentInfo.h"
#include "shell/CommandSet.h"

#include <functional>
#include <optional>

class ClassWindow;
class CGBClassroomPane;

// The seating chart's commands of a class window: Class > Seating Chart, the seating bar
// (the orders, the seat size, the scores shown), its Arrangement and Display Assignment
// drop-downs, Reset Seats and Print Classroom. All but Seating Chart and Reset Seats act
// on the class's open classroom and are disabled without one.
class SeatingCommands : public CommandSet
{
public:
    // Edits the information of a new assignment (the class editing's Assignment
    // Information dialog, handed in where the program is put together); empty when
    // cancelled.
    using AssignmentEditor = std::function<std::optional<AssignmentInfo>(ClassWindow&, const AssignmentInfo&)>;

    SeatingCommands(ClassWindow& frame, AssignmentEditor editAssignment);

    // The classroom the class window holds, shown or not; null when none was opened.
    static CGBClassroomPane* Classroom(const ClassWindow& frame);

private:
    void OnResetSeats();
    void OnPrintClassroom();
    void OnAddArrangement();
    void OnDisplayAssignment(int category);

    ClassWindow& m_frame;
    AssignmentEditor m_editAssignment;
};
