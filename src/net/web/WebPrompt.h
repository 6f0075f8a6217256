#pragma once

#include "net/web/WebRecords.h"
#include "platform/Prompt.h"

#include <QString>

// The messages and questions of the web commands, under the program's title, through the
// prompt the command was handed; without one a question is answered No (or Ok).
class WebPrompt
{
public:
    explicit WebPrompt(Prompt* prompt);

    Prompt::Answer Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons) const;
    void Show(const QString& text, Prompt::Icon icon = Prompt::Icon::None) const;
    bool AskYes(const QString& text, Prompt::Icon icon) const;
    // The answer of an operation that never reached the service, shown with the message
    // of its kind; false for an answer of the service.
    bool ShowUnanswered(const STATUS_TYPE& status) const;
    // The answer of an operation: as ShowUnanswered when it never reached the service, else
    // `text` (the service's own message when none is given).
    void ShowAnswer(const STATUS_TYPE& status, const QString& text, Prompt::Icon icon = Prompt::Icon::None) const;
    void ShowAnswer(const STATUS_TYPE& status, Prompt::Icon icon = Prompt::Icon::None) const
    {
        ShowAnswer(status, status.m_message, icon);
    }

private:
    Prompt* m_prompt;
};
