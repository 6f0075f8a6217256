#pragma once

#include "net/web/WebRecords.h"
#include "platform/Prompt.h"
#include "studentreports/StudentReportResults.h"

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
    // The answer of an operation that the service never answered, shown with the message
    // of its kind (one that went out may have been carried out, and the teacher is told how
    // to check); false for an answer of the service.
    bool ShowUnanswered(const STATUS_TYPE& status) const;
    // True, after telling the teacher, when the service did not understand a command's first
    // request: an older service, which refuses every request of this version.
    bool ShowNotUnderstood(const STATUS_TYPE& status) const;
    // The answer of an operation: as ShowUnanswered when it never reached the service, else
    // `text` (the service's own message when none is given).
    void ShowAnswer(const STATUS_TYPE& status, const QString& text, Prompt::Icon icon = Prompt::Icon::None) const;
    void ShowAnswer(const STATUS_TYPE& status, Prompt::Icon icon = Prompt::Icon::None) const
    {
        ShowAnswer(status, status.m_message, icon);
    }

    // What the teacher is told of a request that went out and got no answer (WebCodes::MayHaveActed).
    static QString MayHaveActedText(const QString& message);
    // How a student's request that did not succeed is listed: unanswered (it may have been
    // carried out, and the detail says how to check) or failed, with the service's message.
    static StudentReportResults::Entry Listed(const QString& name, const STATUS_TYPE& status);

private:
    Prompt* m_prompt;
};
