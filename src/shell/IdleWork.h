#pragma once

#include <QObject>

class QWidget;

// Work a window does while the program is idle after its first paint (reading its class
// ahead, calculating what a report will show), one step at each idle moment, so that a key
// pressed meanwhile waits at most one step. The steps begin once the print libraries are
// loaded (PrintLibraries): the load maps them on a thread of its own, and the program's
// thread meeting fresh memory meanwhile would wait on it.
class IdleWork : public QObject
{
    Q_OBJECT
protected:
    // Begins after `window`'s first paint; the work ends with the window at the latest.
    explicit IdleWork(QWidget& window);
    // Does the next step; false when nothing is left to do.
    virtual bool Step() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Next();
};
