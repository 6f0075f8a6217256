/*
 * Separates what a command says from what it asks: messages with only an Ok button, file requests
 * and one-time notices go to the wrapped prompt, which must outlive this object, while questions
 * are answered from the flag.
 */
#include "tools/OptionAnswers.h"

#include "tools/StderrPrompt.h"

OptionAnswers::OptionAnswers(Prompt& messages, bool goOn)
    : m_messages(messages)
    , m_goOn(goOn)
{
}

Prompt::Answer OptionAnswers::Ask(const QString& title, const QString& text, Icon icon, Buttons buttons)
{
    if (buttons == Buttons::Ok)
        return m_messages.Ask(title, text, icon, buttons);
    return m_goOn ? StderrPrompt::GoingOn(buttons) : StderrPrompt::Declining(buttons);
}

std::optional<QString> OptionAnswers::AskFileName(const FileRequest& request)
{
    return m_messages.AskFileName(request);
}

bool OptionAnswers::InformOnce(const QString& title, const QString& text, Icon icon)
{
    return m_messages.InformOnce(title, text, icon);
}
