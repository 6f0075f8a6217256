#pragma once

#include <QColor>
#include <QFont>

// The font and colours the classroom draws with: the program's base font, the classroom
// background, the seats, and the red and blue of a highlighted and a plain seat frame.
struct ClassroomLook {
    QFont font;
    QColor classroom;
    QColor seat;
    QColor red{255, 0, 0};
    QColor blue{0, 0, 255};

    // The main window's base font and the application's shared colours (the built-in ones
    // when no application object runs).
    static ClassroomLook FromApplication();
};
