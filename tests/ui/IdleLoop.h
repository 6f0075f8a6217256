#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop, waking it every millisecond so that it goes idle again and again,
// until `done` holds or the time is up.
inline void RunIdleLoop(const std::function<bool()>& done, int milliseconds)
{
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    tick.start(1);
    loop.exec();
}
