#pragma once

#include "platform/Prompt.h"

#include <deque>
#include <vector>

// A prompt that answers from a script and records every message it was shown.
// With the script empty, a question gets its first button (Ok or Yes), or its last one
// (No or Cancel) once questions are declined, and a file request gets no file.
class ScriptedPrompt : public Prompt
{
public:
    struct Shown {
        QString title;
        QString text;
        Icon icon;
        Buttons buttons;
    };

    void QueueAnswer(Answer answer) { m_answers.push_back(answer); }
    void QueueFileName(std::optional<QString> name) { m_fileNames.push_back(std::move(name)); }
    void DeclineQuestions() { m_decline = true; }

    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;

    const std::vector<Shown>& Messages() const { return m_shown; }
    const std::vector<FileRequest>& FileRequests() const { return m_fileRequests; }

private:
    std::deque<Answer> m_answers;
    std::deque<std::optional<QString>> m_fileNames;
    std::vector<Shown> m_shown;
    std::vector<FileRequest> m_fileRequests;
    bool m_decline = false;
};
