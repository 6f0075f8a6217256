#pragma once

#include "shell/DialogRunner.h"

#include <QDialog>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

// Answers the program's modal dialogs while it lives, in the order they come, without
// showing them: each answer gets the dialog and accepts or rejects it. A dialog that no
// answer is left for fails the test and is rejected, unless an answer for every dialog
// was given; an answer left over when the runner goes fails it too.
class ScriptedDialogs : public DialogRunner
{
public:
    ScriptedDialogs() { Install(this); }
    ~ScriptedDialogs() override
    {
        Install(nullptr);
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " dialog(s) expected but not shown";
    }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void Answer(std::function<void(QDialog*)> answer) { m_answers.push_back(std::move(answer)); }
    // Answers every dialog that no queued answer is left for, however many come.
    void AnswerEvery(std::function<void(QDialog*)> answer) { m_every = std::move(answer); }
    // The titles of the dialogs run so far.
    const QStringList& Shown() const { return m_shown; }

    int Run(QDialog& dialog) override
    {
        m_shown << dialog.windowTitle();
        if (m_answers.empty() && m_every)
            return Answered(dialog, m_every);
        if (m_answers.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        const std::function<void(QDialog*)> answer = std::move(m_answers.front());
        m_answers.pop_front();
        return Answered(dialog, answer);
    }

private:
    static int Answered(QDialog& dialog, const std::function<void(QDialog*)>& answer)
    {
        dialog.setResult(QDialog::Rejected);
        // Polished as the program's runner shows it: its fields take their rules then.
        dialog.ensurePolished();
        answer(&dialog);
        return dialog.result();
    }

    std::deque<std::function<void(QDialog*)>> m_answers;
    std::function<void(QDialog*)> m_every;
    QStringList m_shown;
};
