/*
 * Stands in for message boxes by choosing an answer from the button set and writing title, text
 * and answer as one line to standard error. Ask counts the prompt, lets NextGoesOn consult the
 * script, and maps the result through GoingOn or Declining. The script and the list of texts
 * already told change as prompts arrive, so the order of questions matters.
 */
#include "tools/StderrPrompt.h"

#include "tools/ToolOutput.h"

Prompt::Answer StderrPrompt::GoingOn(Buttons buttons)
{
    switch (buttons) {
    case Prompt::Buttons::YesNo:
    case Prompt::Buttons::YesNoCancel:
        return Prompt::Answer::Yes;
    case Prompt::Buttons::RetryCancel:
        return Prompt::Answer::Retry;
    case Prompt::Buttons::Ok:
    case Prompt::Buttons::OkCancel:
        break;
    }
    return Prompt::Answer::Ok;
}

Prompt::Answer StderrPrompt::Declining(Buttons buttons)
{
    switch (buttons) {
    case Prompt::Buttons::YesNo:
    case Prompt::Buttons::YesNoCancel:
        return Prompt::Answer::No;
    case Prompt::Buttons::OkCancel:
    case Prompt::Buttons::RetryCancel:
        return Prompt::Answer::Cancel;
    case Prompt::Buttons::Ok:
        break;
    }
    return Prompt::Answer::Ok;
}

namespace {

const char* AnswerName(Prompt::Answer answer)
{
    switch (answer) {
    case Prompt::Answer::Yes:
        return "Yes";
    case Prompt::Answer::Retry:
        return "Retry";
    case Prompt::Answer::No:
        return "No";
    case Prompt::Answer::Cancel:
        return "Cancel";
    case Prompt::Answer::Ok:
        break;
    }
    return "Ok";
}

} // namespace

bool StderrPrompt::NextGoesOn()
{
    // The last answer is read but not removed, so it repeats: a script of true, false yields true,
    // false, false and so on.
    if (m_script.isEmpty())
        return true;
    return m_script.size() == 1 ? m_script.front() : m_script.takeFirst();
}

Prompt::Answer StderrPrompt::Ask(const QString& title, const QString& text, Icon, Buttons buttons)
{
    ++m_shown;
    const bool question = buttons != Buttons::Ok;
    // The order of the test matters: a message with Ok alone short-circuits before NextGoesOn and
    // so uses up no scripted answer.
    const Answer answer = !question || NextGoesOn() ? GoingOn(buttons) : Declining(buttons);
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The three texts go in by a single arg() call, so a "%2" inside a title or message is not
    // taken for a place marker.
    ToolOutput::Err(QStringLiteral("%1: %2 [%3]\n").arg(title, oneLine, QLatin1String(AnswerName(answer))));
    return answer;
}

std::optional<QString> StderrPrompt::AskFileName(const FileRequest& request)
{
    ToolOutput::Err(request.title + QStringLiteral(": no file chosen\n"));
    return std::nullopt;
}

bool StderrPrompt::InformOnce(const QString& title, const QString& text, Icon icon)
{
    // The text alone is the key: the same text under another title is not repeated.
    if (!m_toldOnce.contains(text)) {
        m_toldOnce << text;
        Inform(title, text, icon);
    }
    return false;
}
