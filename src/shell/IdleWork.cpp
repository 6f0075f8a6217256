#include "shell/IdleWork.h"

#include "shell/PrintLibraries.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

IdleWork::IdleWork(QWidget& window)
    : QObject(&window)
{
    // Work posted now would run before the window's first paint, which is posted only once
    // the window is shown.
    window.installEventFilter(this);
}

bool IdleWork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { PrintLibraries::WhenLoaded(*this, [this] { Next(); }); });
    }
    return false;
}

void IdleWork::Next()
{
    if (Step()) {
        QTimer::singleShot(0, this, &IdleWork::Next);
        return;
    }
    deleteLater();
}
