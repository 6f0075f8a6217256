/*
 * Each question a mail command asks becomes a dialog built on the stack, run through
 * MailDialogAccepted and read back while it still exists. Anything but acceptance gives nullopt,
 * so a caller can tell a cancelled step from an accepted one with an empty or zero answer. No
 * answers are kept between calls; the parent widget is the only state. Results and progress
 * differ: the first returns nothing and the second hands the caller an object to own.
 */
#include "net/mail/ui/WindowMailSteps.h"

#include "net/mail/ui/CGBDialogEMail.h"
#include "net/mail/ui/CGBDialogEmailClassFile.h"
#include "net/mail/ui/CGBDialogEmailMessage.h"
#include "net/mail/ui/CGBDialogEnterEmail.h"
#include "net/mail/ui/CMailConfigurationDlg.h"
#include "net/mail/ui/MailStudentsDialog.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "shell/CancelableProgress.h"
#include "shell/DialogRunner.h"
#include "studentreports/ui/CGBDialogCutoff.h"
#include "widgets/RunResultsDialog.h"

namespace {

bool MailDialogAccepted(QDialog& dialog)
{
    return DialogRunner::Exec(dialog) == QDialog::Accepted;
}

} // namespace

// The widget is not owned; later steps pass it to their dialogs, so it must outlive the last of
// those calls.
WindowMailSteps::WindowMailSteps(QWidget* parent)
    : m_parent(parent)
{
}

std::optional<MailSettings> WindowMailSteps::AskSettings(const MailSettings& current)
{
    // As sign-in does, the dialog asks for the password again; an empty one keeps the stored one.
    if (current.passwordUnread)
        AppState::Global().prompt->Inform(ProgramName::kTitle,
            QStringLiteral("The desktop keyring has not answered, so the stored mail password cannot be shown. Leave "
                           "the Password box empty to keep it, or type a new password to replace it."),
            Prompt::Icon::Warning);
    CMailConfigurationDlg dialog(current, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    return dialog.Settings();
}

std::optional<QString> WindowMailSteps::AskReportText(const QString& text, const QString& signature,
    const std::function<QString()>& defaultText)
{
    CGBDialogEMail dialog(text, signature, defaultText, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    return dialog.Text();
}

std::optional<QString> WindowMailSteps::AskParentAddress()
{
    CGBDialogEnterEmail dialog(m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    return dialog.Email();
}

std::optional<std::vector<bool>> WindowMailSteps::AskClassStudents(const std::vector<StudentRow>& rows)
{
    MailStudentsDialog dialog(MailStudentsDialog::ClassDesign(), rows, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    // One flag for each entry of rows, in the same order; accepting with no box ticked gives a
    // vector of false, not nullopt.
    return dialog.Checked();
}

std::optional<MailSteps::ReportChoice> WindowMailSteps::AskReportStudents(const QStringList& reports,
    const std::vector<StudentRow>& rows)
{
    MailStudentsDialog dialog(MailStudentsDialog::ReportsDesign(reports), rows, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    // The report part is 0 when reports was empty, since the dialog then has no choice buttons.
    return ReportChoice{dialog.Report(), dialog.Checked()};
}

std::optional<MailSteps::Message> WindowMailSteps::AskMessage(const QString& signature)
{
    CGBDialogEmailMessage dialog(signature, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    return dialog.Message();
}

std::optional<MailSteps::Recipients> WindowMailSteps::AskRecipients(const QString& heading,
    const std::vector<StudentRow>& rows)
{
    MailStudentsDialog dialog(MailStudentsDialog::RecipientsDesign(heading), rows, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    // Both lists cover every row, ticked or not, so they pair by index: with three rows and only
    // the second ticked, the flags are false, true, false and there are still three addresses.
    return Recipients{dialog.Checked(), dialog.Addresses()};
}

std::optional<QString> WindowMailSteps::AskClassFileAddress(const QString& address)
{
    CGBDialogEmailClassFile dialog(address, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    return dialog.Address();
}

std::optional<int> WindowMailSteps::AskCutoff(const CutoffNotice& notice, int percent)
{
    CGBDialogCutoff dialog(notice, percent, m_parent);
    if (!MailDialogAccepted(dialog))
        return std::nullopt;
    return dialog.Percent();
}

void WindowMailSteps::ShowResults(const Results& results)
{
    RunResultsDialog dialog({results.Successful(), results.Unsuccessful(), results.NotAttemptedWithReasons(), QString()}, m_parent);
    // The outcome is ignored: however the dialog is closed, there is nothing to read back.
    DialogRunner::Exec(dialog);
}

std::unique_ptr<JobProgress> WindowMailSteps::Progress(const QString& caption)
{
    // Made without the parent widget that the dialogs get.
    return std::make_unique<CancelableProgress>(caption);
}
