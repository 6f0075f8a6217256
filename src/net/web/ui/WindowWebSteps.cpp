#include "net/web/ui/WindowWebSteps.h"

#include "net/web/ui/CGBDialogTeacherWebSignUp.h"
#include "net/web/ui/CGBDialogWebChangeUploadAddress.h"
#include "net/web/ui/CGBDialogWebDelete.h"
#include "net/web/ui/CGBDialogWebDeleteStudentReport.h"
#include "net/web/ui/CGBDialogWebEnterTerm.h"
#include "net/web/ui/CGBDialogWebMessageCat.h"
#include "net/web/ui/CGBDialogWebUploadResults.h"
#include "net/web/ui/CGBTeacherWebSignIn.h"
#include "net/web/ui/CGBWebRememberTeacherPassword.h"
#include "net/web/ui/WebNameChecksDialog.h"
#include "shell/CancelableProgress.h"
#include "shell/DialogRunner.h"

namespace {

bool Accepted(QDialog& dialog)
{
    return DialogRunner::Exec(dialog) == QDialog::Accepted;
}

} // namespace

WindowWebSteps::WindowWebSteps(const CGDoc& doc, QWidget* parent)
    : m_doc(doc)
    , m_parent(parent)
{
}

std::optional<WebSteps::SignIn> WindowWebSteps::AskSignIn(const QString& email, const QString& rememberedPassword)
{
    CGBTeacherWebSignIn dialog(email, rememberedPassword, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return SignIn{dialog.Email(), dialog.Password()};
}

std::optional<WebSteps::SignUp> WindowWebSteps::AskTeacherInformation(const QString& heading, const QString& email)
{
    CGBDialogTeacherWebSignUp dialog(heading, email, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return SignUp{dialog.Email(), dialog.Password(), dialog.PasswordAgain()};
}

std::optional<QString> WindowWebSteps::AskTerm()
{
    CGBDialogWebEnterTerm dialog(m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Text();
}

std::optional<QString> WindowWebSteps::AskTeacherPasswordEmail(const QString& email)
{
    CGBWebRememberTeacherPassword dialog(email, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Text();
}

std::optional<WebSteps::Address> WindowWebSteps::AskDataAddress(const Address& current)
{
    CGBDialogWebChangeUploadAddress dialog(current.address, current.caFile, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return Address{dialog.Address(), dialog.CaFile()};
}

std::optional<std::vector<bool>> WindowWebSteps::AskDeleteStudents(const QString& caption, int)
{
    CGBDialogWebDelete dialog(caption, m_doc, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Selected();
}

std::optional<WebSteps::ReportChoice> WindowWebSteps::AskDeleteSubjectReports(int)
{
    CGBDialogWebDeleteStudentReport dialog(m_doc, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return ReportChoice{dialog.ReportKind(), dialog.Selected()};
}

std::optional<std::vector<bool>> WindowWebSteps::AskSubjects(const QString& caption, const QStringList& names)
{
    WebNameChecksDialog dialog(QStringLiteral("Subject"), QStringLiteral("Subject"), caption, names, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Selected();
}

std::optional<std::vector<bool>> WindowWebSteps::AskCategories(const QString& caption, const QStringList& names)
{
    WebNameChecksDialog dialog(
        QStringLiteral("Assignment Categories"), QStringLiteral("Assignment Category"), caption, names, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Selected();
}

std::optional<int> WindowWebSteps::AskMessagePage()
{
    CGBDialogWebMessageCat dialog(m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Page();
}

void WindowWebSteps::ShowResults(const Results& results)
{
    CGBDialogWebUploadResults dialog(results, m_parent);
    DialogRunner::Exec(dialog);
}

std::unique_ptr<JobProgress> WindowWebSteps::Progress(const QString& caption)
{
    return std::make_unique<CancelableProgress>(caption);
}
