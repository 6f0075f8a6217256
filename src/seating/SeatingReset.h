#pragma once

#include <QString>

class CGDoc;

// Reset Seats: a new classroom of rows x columns seats, the students seated in list order.
class SeatingReset
{
public:
    // Numbers the students in list order, empties the saved arrangements and the current
    // positions, and sets the rows, columns and grid; an open classroom then builds its
    // seats afresh. When the room has fewer seats than the class has students the teacher
    // is told so through the application's prompt, nothing changes and the result is false.
    static bool ResetSeats(CGDoc& doc, int rows, int columns);

    static QString TooFewSeatsText(int seats, int students);
};
