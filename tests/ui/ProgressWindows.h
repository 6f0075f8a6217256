#pragma once

#include "shell/CGBDialogProgressBar.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// The program's progress window while it is shown; null otherwise.
inline CGBDialogProgressBar* ProgressWindowShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<CGBDialogProgressBar*>(widget);
        if (progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// Clicks Cancel on the progress window as soon as the job lets the window hear it, and
// keeps the window's text.
inline void CancelTheProgressWindow(QString& text)
{
    QTimer::singleShot(0, [&text] {
        if (CGBDialogProgressBar* progress = ProgressWindowShown()) {
            text = progress->Text();
            progress->findChild<QPushButton*>(QStringLiteral("2"))->click();
        }
    });
}
