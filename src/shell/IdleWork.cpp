#include "shell/IdleWork.h"

#include "shell/PrintLibraries.h"
#include "shell/RunningCommand.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

IdleWork::IdleWork(QWidget& window)
    : QObject(&window)
{
    // Work posted now would run before the window's first paint, which is posted only once
    // the window is shown.
    window.installEventFilter(this);
}

IdleWork* IdleWork::Of(const QWidget& window)
{
    for (IdleWork* work : window.findChildren<IdleWork*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (work->m_begun && !work->m_ended)
            return work;
    }
    return nullptr;
}

void IdleWork::Then(QObject& context, std::function<void()> then)
{
    m_then.Add(context, std::move(then));
}

bool IdleWork::eventFilter(QObject* watched, QEvent* event)
{
    // Begun with the paint, though its first step waits for the next idle moment: a click
    // right after the paint finds the work under way.
    if (watched == parent() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_begun = true;
        QTimer::singleShot(0, this, [this] { PrintLibraries::WhenLoaded(*this, [this] { Next(); }); });
    }
    return false;
}

void IdleWork::Next()
{
    if (RunningCommand::Hold(*this, [this] { Next(); }))
        return;
    if (Step()) {
        QTimer::singleShot(0, this, &IdleWork::Next);
        return;
    }
    m_then.Post();
    m_ended = true;
    deleteLater();
}
