#pragma once

#include <QColor>
#include <QFont>

class ProgramServices;

// The font and colours the classroom draws with: the program's base font, the classroom
// background, the seats, and the red and blue of a highlighted and a plain seat frame.
struct ClassroomLook {
    QFont font;
    QColor classroom;
    QColor seat;
    QColor red{255, 0, 0};
    QColor blue{0, 0, 255};

    // The main window's base font and the shared colours of the program's services (the
    // built-in ones without them).
    static ClassroomLook FromProgram(const ProgramServices* program);
};
