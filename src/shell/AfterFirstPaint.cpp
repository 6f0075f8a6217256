#include "shell/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget& window, QObject& context, std::function<void()> work)
    : QObject(&context)
    , m_window(window)
    , m_context(context)
    , m_work(std::move(work))
{
    // Work posted now would run before the window's first paint, which is posted only once
    // the window is shown.
    window.installEventFilter(this);
}

void AfterFirstPaint::Run(QWidget& window, QObject& context, std::function<void()> work)
{
    new AfterFirstPaint(window, context, std::move(work));
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        QTimer::singleShot(0, &m_context, std::move(m_work));
        deleteLater();
    }
    return false;
}
