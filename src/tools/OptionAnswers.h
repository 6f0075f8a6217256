#pragma once

#include "platform/Prompt.h"

// The prompt a mail verb runs a mail command of the window with: each message goes on to
// the tool's prompt (stderr), as in every verb, and each question (whether the teacher gets
// a copy, whether the class's own file goes) takes the answer the verb's options give,
// unshown, as the command's dialogs take theirs from the preset steps.
class OptionAnswers : public Prompt
{
public:
    // `goOn`: every question is answered Yes (else Ok, else Retry); otherwise No (else Cancel).
    OptionAnswers(Prompt& messages, bool goOn);

    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;
    bool InformOnce(const QString& title, const QString& text, Icon icon) override;

private:
    Prompt& m_messages;
    bool m_goOn;
};
