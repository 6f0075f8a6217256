#pragma once

#include "shell/CommandSet.h"

class ClassWindow;
class CGBClassroomPane;

// The seating chart's commands of a class window: Class > Seating Chart, the seating bar
// (the orders, the seat size, the scores shown), its Arrangement and Display Assignment
// drop-downs, Reset Seats and Print Classroom. All but Seating Chart and Reset Seats act
// on the class's open classroom and are disabled without one.
class SeatingCommands : public CommandSet
{
public:
    explicit SeatingCommands(ClassWindow& frame);

    // The classroom the class window holds, shown or not; null when none was opened.
    static CGBClassroomPane* Classroom(const ClassWindow& frame);

private:
    void OnResetSeats();
    void OnPrintClassroom();
    void OnAddArrangement();
    void OnDisplayAssignment(int category);

    ClassWindow& m_frame;
};
