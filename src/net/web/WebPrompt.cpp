/*
 * Every message and question ends in Ask, the one place that touches the prompt pointer and copes
 * with a null one. ShowUnanswered sorts a status by its code and returns whether it told the
 * teacher anything; ShowAnswer builds on that result, so that one status gives one message.
 */
#include "net/web/WebPrompt.h"

#include "net/web/WebCodes.h"
#include "net/web/WebTexts.h"

WebPrompt::WebPrompt(Prompt* prompt)
    : m_prompt(prompt)
{
}

Prompt::Answer WebPrompt::Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons) const
{
    // With no prompt nothing is shown, and a question with a choice gets No, so AskYes returns
    // false and a command without a window takes the declining branch.
    if (!m_prompt)
        return buttons == Prompt::Buttons::Ok ? Prompt::Answer::Ok : Prompt::Answer::No;
    return m_prompt->Ask(WebTexts::kTitle, text, icon, buttons);
}

void WebPrompt::Show(const QString& text, Prompt::Icon icon) const
{
    Ask(text, icon, Prompt::Buttons::Ok);
}

bool WebPrompt::AskYes(const QString& text, Prompt::Icon icon) const
{
    return Ask(text, icon, Prompt::Buttons::YesNo) == Prompt::Answer::Yes;
}

QString WebPrompt::MayHaveActedText(const QString& message)
{
    return QStringLiteral("No answer came from the web service, so the request may have been carried out.\n"
                          "Check what the web now shows (Web/EMail > Open Web Login Page) before you try again.\n\n")
        + message;
}

StudentReportResults::Entry WebPrompt::Listed(const QString& name, const STATUS_TYPE& status)
{
    // Uses the same wording as the message box for a timeout, so the list and the box agree.
    if (WebCodes::MayHaveActed(status.m_code))
        return {name, StudentReportResults::Outcome::Unanswered, MayHaveActedText(status.m_message)};
    return {name, StudentReportResults::Outcome::Failed, status.m_message};
}

bool WebPrompt::ShowUnanswered(const STATUS_TYPE& status) const
{
    switch (status.m_code) {
    case WebCodes::kNotHttps:
    case WebCodes::kNotTheService:
        Show(QStringLiteral("Incorrect web address. Please contact Quorvel Software for an update.\n\n")
                + status.m_message,
            Prompt::Icon::Warning);
        return true;
    case WebCodes::kTimedOut:
    case WebCodes::kConnectionDropped:
        Show(MayHaveActedText(status.m_message), Prompt::Icon::Warning);
        return true;
    case WebCodes::kNoConnection:
        Show(QStringLiteral("Unable to connect to the internet.\nIf you have a dialup connection please dialout.\n\n")
                + status.m_message,
            Prompt::Icon::Warning);
        return true;
    // Codes without a wording of their own still count as unanswered when NotAnswered says so. For
    // the others nothing has been shown, and the caller must report the status itself.
    default:
        if (!WebCodes::NotAnswered(status.m_code))
            return false;
        Show(status.m_message, Prompt::Icon::Warning);
        return true;
    }
}

bool WebPrompt::ShowNotUnderstood(const STATUS_TYPE& status) const
{
    if (status.m_code != WebCodes::kBadRequest)
        return false;
    Show(QStringLiteral("The web service did not understand the request: it is an older web service, which this "
                        "version of the program cannot use. Nothing was changed on the web.\n\n")
            + status.m_message,
        Prompt::Icon::Warning);
    return true;
}

void WebPrompt::ShowAnswer(const STATUS_TYPE& status, const QString& text, Prompt::Icon icon) const
{
    // The text is dropped when ShowUnanswered has already spoken.
    if (!ShowUnanswered(status))
        Show(text, icon);
}
