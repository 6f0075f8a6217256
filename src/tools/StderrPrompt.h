#pragma once

#include "platform/Prompt.h"

#include <cstddef>

// The prompt of a program that runs without a user: every message and question goes to
// standard error, and a question gets the answer that goes on (Yes, else Ok, else Retry),
// or No to a Yes/No question when the verb was told to answer so.
// A request for a file name gets none.
class StderrPrompt : public Prompt
{
public:
    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;
    void AnswerNo(bool no) { m_answerNo = no; }
    // How many messages and questions were shown so far.
    std::size_t Shown() const { return m_shown; }

private:
    bool m_answerNo = false;
    std::size_t m_shown = 0;
};
