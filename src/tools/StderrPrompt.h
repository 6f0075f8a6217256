#pragma once

#include "platform/Prompt.h"

#include <QList>
#include <QStringList>

#include <cstddef>

// The prompt of a program that runs without a user: every message and question goes to
// standard error, and a question gets the answer that goes on (Yes, else Ok, else Retry)
// unless the answers are scripted. A request for a file name gets none.
class StderrPrompt : public Prompt
{
public:
    // The answers to the questions asked from now on, in turn, the last one repeating:
    // true goes on, false declines (No, else Cancel). Messages with an Ok button alone
    // take none.
    void ScriptAnswers(const QList<bool>& goOn) { m_script = goOn; }

    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;
    // Printed once a run; never recorded as seen, as no teacher saw it.
    bool InformOnce(const QString& title, const QString& text, Icon icon) override;

    // How many messages and questions were shown so far.
    std::size_t Shown() const { return m_shown; }

    // The answer to a question with the buttons that goes on (Yes, else Ok, else Retry),
    // and the one that declines (No, else Cancel; Ok for a message).
    static Answer GoingOn(Buttons buttons);
    static Answer Declining(Buttons buttons);

private:
    bool NextGoesOn();

    QList<bool> m_script;
    QStringList m_toldOnce;
    std::size_t m_shown = 0;
};
