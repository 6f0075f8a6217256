#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs work once a window has been painted for the first time, at the program's next idle
// moment: what is not needed for the window to show (reading ahead, working out what a
// later click needs) waits until the teacher sees it. The window's children are painted in
// the same pass as the window, so the work runs after them too.
class AfterFirstPaint : public QObject
{
public:
    // Calls `work` after `window`'s first paint; never once `context` is gone.
    static void Run(QWidget& window, QObject& context, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget& window, QObject& context, std::function<void()> work);

    QWidget& m_window;
    QObject& m_context;
    std::function<void()> m_work;
};
