/*
 * Asks report card #2's questions through dialogs and the application's prompt, and hands each
 * answer back as a plain value to the code that calls the ReportCard2Steps interface. A cancelled
 * dialog comes back as false or nullopt, never as an answer.
 */
#include "studentreports/ui/ReportCard2DialogSteps.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramServices.h"
#include "shell/ShellTexts.h"
#include "studentreports/ui/CGBDialogConfigureReportCard2.h"
#include "studentreports/ui/CGBDialogSchoolMessage.h"

ReportCard2DialogSteps::ReportCard2DialogSteps(QWidget* parent, ProgramServices* program)
    : m_parent(parent)
    , m_program(program)
{
}

bool ReportCard2DialogSteps::Configure(ReportCard2Configuration& configuration)
{
    CGBDialogConfigureReportCard2 dialog(configuration, m_parent);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    // The caller's configuration is written here only after acceptance.
    configuration = dialog.Configuration();
    return true;
}

bool ReportCard2DialogSteps::AskTrimesterAverage()
{
    Prompt* prompt = AppState::Global().prompt;
    // With no prompt installed the answer counts as No.
    return prompt
        && prompt->Ask(ShellTexts::kProgramTitle, QStringLiteral("Do you wish to display an average of your trimesters?"),
               Prompt::Icon::Question, Prompt::Buttons::YesNo)
        == Prompt::Answer::Yes;
}

std::optional<QString> ReportCard2DialogSteps::SchoolMessage(const QString& stored)
{
    CGBDialogSchoolMessage dialog(stored, m_parent);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    // A message accepted while empty is still a value, so the caller can tell it from a cancel.
    return dialog.Message();
}

void ReportCard2DialogSteps::SetGpaScale(bool ask)
{
    if (m_program)
        m_program->SetGpaScale(ask);
}
