/*
 * Routes the web commands' notices and questions through the application's prompt; Show and AskYes
 * both go through Ask.
 */
#include "net/web/WebTexts.h"

#include "platform/AppState.h"

namespace WebTexts {

Prompt::Answer Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons)
{
    Prompt* prompt = AppState::Global().prompt;
    // Without a prompt a notice counts as read and a question as No.
    if (!prompt)
        return buttons == Prompt::Buttons::Ok ? Prompt::Answer::Ok : Prompt::Answer::No;
    return prompt->Ask(kTitle, text, icon, buttons);
}

void Show(const QString& text, Prompt::Icon icon)
{
    Ask(text, icon, Prompt::Buttons::Ok);
}

bool AskYes(const QString& text, Prompt::Icon icon)
{
    return Ask(text, icon, Prompt::Buttons::YesNo) == Prompt::Answer::Yes;
}

} // namespace WebTexts
