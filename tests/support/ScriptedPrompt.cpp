/*
 * Records each question or file request first, then answers it from the front of its own queue, so
 * answers are used in the order they were queued.
 */
#include "support/ScriptedPrompt.h"

Prompt::Answer ScriptedPrompt::Ask(const QString& title, const QString& text, Icon icon, Buttons buttons)
{
    m_shown.push_back({title, text, icon, buttons});
    if (!m_answers.empty()) {
        // A queued answer goes before the declining setting and is not compared with the buttons
        // shown.
        const Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    switch (buttons) {
    case Buttons::YesNo:
        return m_decline ? Answer::No : Answer::Yes;
    case Buttons::YesNoCancel:
        return m_decline ? Answer::Cancel : Answer::Yes;
    case Buttons::OkCancel:
        return m_decline ? Answer::Cancel : Answer::Ok;
    // Cancel whether or not questions are declined: a constant Retry could keep a caller trying
    // forever.
    case Buttons::RetryCancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

std::optional<QString> ScriptedPrompt::AskFileName(const FileRequest& request)
{
    m_fileRequests.push_back(request);
    // A queued entry may itself be empty, which refuses one request while a later one still gets
    // its name.
    if (m_fileNames.empty())
        return std::nullopt;
    auto name = m_fileNames.front();
    m_fileNames.pop_front();
    return name;
}
