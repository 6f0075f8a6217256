#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the next modal dialog once its event loop runs: `answer` gets the dialog and
// must accept or reject it. The returned timer waits for the dialog; a test that expects
// none deletes it, so that it cannot answer the dialog of a later test.
inline QPointer<QTimer> AnswerModalDialog(std::function<void(QDialog*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
    return poll;
}
