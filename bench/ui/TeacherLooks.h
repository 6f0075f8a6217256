#pragma once

#include <QEventLoop>
#include <QTimer>

// The teacher looks at the window a moment before the next step: what the program does
// while idle (reading cells ahead, deferred paints) is done, and not timed with the step.
inline void TeacherLooksAMoment()
{
    QEventLoop moment;
    QTimer::singleShot(300, &moment, &QEventLoop::quit);
    moment.exec();
}
