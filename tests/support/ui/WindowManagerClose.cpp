/*
 * Starts wmctrl on the window's number without waiting, and lets the process object report a
 * failure and delete itself.
 */
#include "support/ui/WindowManagerClose.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

void WindowManagerClose::Send(QWidget& widget)
{
    const QString window = QStringLiteral("0x%1").arg(widget.window()->winId(), 0, 16);
    // The process outlives the window it closes: the application owns it until it ends.
    auto* wmctrl = new QProcess(QCoreApplication::instance());
    // A process that failed to start never emits finished, so it is reported and deleted here.
    // Other errors, such as a crash, are left to the finished handler, which keeps one failure
    // from being reported twice.
    QObject::connect(wmctrl, &QProcess::errorOccurred, wmctrl, [wmctrl](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        ADD_FAILURE() << "wmctrl did not start: " << wmctrl->errorString().toStdString();
        wmctrl->deleteLater();
    });
    QObject::connect(wmctrl, &QProcess::finished, wmctrl, [wmctrl, window](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            ADD_FAILURE() << "wmctrl could not ask for the close of window " << window.toStdString() << ": "
                          << wmctrl->readAllStandardError().toStdString();
        wmctrl->deleteLater();
    });
    // Started only after both handlers are connected, so neither outcome can be missed.
    wmctrl->start(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
}
