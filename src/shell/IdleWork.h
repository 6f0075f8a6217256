#pragma once

#include "shell/WaitingCalls.h"

#include <QObject>

#include <functional>

class QWidget;

// Work a window does while the program is idle after its first paint (reading its class
// ahead, calculating what a report will show), one step at each idle moment, so that a key
// pressed meanwhile waits at most one step; none while a command runs (RunningCommand). The steps begin once the print libraries are
// loaded (PrintLibraries): the load maps them on a thread of its own, and the program's
// thread meeting fresh memory meanwhile would wait on it. What needs the work done (a
// report asked for before it ends) comes after its last step, the steps going on as before.
class IdleWork : public QObject
{
    Q_OBJECT
public:
    // The work a window is doing, from its first paint on; null before, once it has ended,
    // or when it has none.
    static IdleWork* Of(const QWidget& window);
    // Calls `then` at the program's next idle moment after the last step; never once
    // `context` is gone.
    void Then(QObject& context, std::function<void()> then);

protected:
    // Begins after `window`'s first paint; the work ends with the window at the latest.
    explicit IdleWork(QWidget& window);
    // Does the next step; false when nothing is left to do.
    virtual bool Step() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Next();

    WaitingCalls m_then;
    bool m_begun = false; // the window painted
    bool m_ended = false; // the last step done, the work deleted at the next idle moment
};
