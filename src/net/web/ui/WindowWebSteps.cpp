/*
 * Answers the questions of the core web operations with dialogs over the parent window. Nearly
 * every Ask method follows one path: build the dialog on the stack, run it through Accepted, and
 * copy the answer out before the dialog is destroyed. An empty optional tells the operation that
 * the teacher cancelled. The Show methods report the outcome of a run, and Progress supplies the
 * object that follows it. The document is held by reference and must outlive this object.
 */
#include "net/web/ui/WindowWebSteps.h"

#include "net/web/ui/CGBDialogTeacherWebSignUp.h"
#include "net/web/ui/CGBDialogUploadStudentReports.h"
#include "net/web/ui/CGBDialogWebChangeUploadAddress.h"
#include "net/web/ui/CGBDialogWebDelete.h"
#include "net/web/ui/CGBDialogWebDeleteStudentReport.h"
#include "net/web/ui/CGBDialogWebEnterTerm.h"
#include "net/web/ui/CGBDialogWebMessage.h"
#include "net/web/ui/CGBDialogWebMessageCat.h"
#include "net/web/ui/CGBDialogWebUploadNoticeTo.h"
#include "net/web/ui/CGBTeacherWebSignIn.h"
#include "net/web/ui/CGBWebRememberTeacherPassword.h"
#include "net/web/ui/WebNameChecksDialog.h"
#include "net/web/ui/WebTextDialog.h"
#include "reports/ui/CGBAssignInfoSelector.h"
#include "shell/CancelableProgress.h"
#include "shell/DialogRunner.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/ui/CGBMissingAssignmentReport.h"
#include "widgets/CGBDialogCalendar.h"
#include "widgets/ChoiceButtons.h"
#include "widgets/DialogForm.h"
#include "widgets/RunResultsDialog.h"

namespace {

// Waits until the dialog closes; anything but acceptance, such as closing the window, counts as
// cancelling.
bool Accepted(QDialog& dialog)
{
    return DialogRunner::Exec(dialog) == QDialog::Accepted;
}

// A day picked in the calendar under the caption; today when none was picked.
std::optional<QDate> PickedDay(const QString& caption, QWidget* parent)
{
    CGBDialogCalendar calendar(parent);
    calendar.SetCaption(caption);
    if (!Accepted(calendar))
        return std::nullopt;
    // Accepting without picking a day means today, which differs from cancelling, where nothing is
    // returned.
    return calendar.Picked().value_or(QDate::currentDate());
}

} // namespace

WindowWebSteps::WindowWebSteps(CGDoc& doc, QWidget* parent)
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
    // Both passwords are passed on as entered; comparing them is left to the caller.
    return SignUp{dialog.Email(), dialog.Password(), dialog.PasswordAgain()};
}

std::optional<QString> WindowWebSteps::AskTerm()
{
    CGBDialogWebEnterTerm dialog(m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Text();
}

// The dialog's text is read-only, so this confirms the given address rather than letting the
// teacher change it.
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
    // The address and the CA file come back together, so the caller replaces both or, on cancel,
    // neither.
    return Address{dialog.Address(), dialog.CaFile()};
}

std::optional<std::vector<bool>> WindowWebSteps::AskDeleteStudents(const QString& caption, int)
{
    CGBDialogWebDelete dialog(caption, m_doc, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    // The checks are returned without names; the caller matches them to students by position.
    return dialog.Selected();
}

std::optional<WebSteps::ReportChoice> WindowWebSteps::AskDeleteSubjectReports(
    const std::vector<const ReportKind*>& offered, int)
{
    CGBDialogWebDeleteStudentReport dialog(m_doc, offered, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return ReportChoice{dialog.Kind(), dialog.Selected()};
}

std::optional<std::vector<bool>> WindowWebSteps::AskSubjects(const QString& caption, const QStringList& names)
{
    // The first "Subject" is the window title, the second the heading over the names.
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

std::optional<WebSteps::Recipients> WindowWebSteps::AskUploadStudents(const QString& caption, int)
{
    CGBDialogWebUploadNoticeTo dialog(caption, m_doc, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    // The kind is null because this dialog offers no choice of report; AskUploadSubjectReports
    // fills it in.
    return Recipients{nullptr, dialog.Rows().Checked(), dialog.Rows().WebIds()};
}

std::optional<WebSteps::Recipients> WindowWebSteps::AskUploadSubjectReports(
    const std::vector<const ReportKind*>& offered, int)
{
    CGBDialogUploadStudentReports dialog(m_doc, offered, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    // The kind comes from the dialog's choice, while checks and web IDs come from the same sort of
    // rows as in AskUploadStudents.
    return Recipients{dialog.Kind(), dialog.Rows().Checked(), dialog.Rows().WebIds()};
}

// Asks up to three questions: whole period or chosen dates, then the first day, then the last.
// Cancelling any of them cancels the whole answer, so a half-chosen range is never returned.
std::optional<WebSteps::Days> WindowWebSteps::AskAttendanceDays()
{
    QDialog question(m_parent);
    question.setWindowTitle(QStringLiteral("Attendance Report"));
    DialogForm form(&question);
    form.Text(QStringLiteral("Do you want this report to include the entire current grading period?"));
    const ChoiceButtons choice(&question, form.Layout(),
        QStringList{QStringLiteral("Yes."), QStringLiteral("I'll select the dates.")}, QList<int>{1156, 1157});
    form.Finish();
    if (!Accepted(question))
        return std::nullopt;
    // Choice 0 is "Yes.": empty Days stand for the whole grading period, and no calendar opens.
    if (choice.Choice() == 0)
        return Days{};
    const std::optional<QDate> first = PickedDay(QStringLiteral("Set Starting Date"), m_parent);
    if (!first)
        return std::nullopt;
    const std::optional<QDate> last = PickedDay(QStringLiteral("Set Ending Date"), m_parent);
    if (!last)
        return std::nullopt;
    return Days{*first, *last};
}

// Lets the teacher change the percentage, starting from the current one. The notice only decides
// which title the window has.
std::optional<int> WindowWebSteps::AskCutoff(const CutoffNotice& notice, int percent)
{
    WebTextDialog dialog(notice.IsProficiency() ? QStringLiteral("Set Proficiency Percent") : QStringLiteral("Set Deficiency Percent"),
        QStringLiteral("Percent"), QString::number(percent), false, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    bool whole = false;
    const int typed = dialog.Text().trimmed().toInt(&whole);
    // Accepts whole numbers from 0 to 200, both ends included. "85" gives 85, while "85.5", "201"
    // or an empty text returns nothing, just as cancelling does.
    if (!whole || typed < 0 || typed > 200)
        return std::nullopt;
    return typed;
}

std::optional<WebSteps::Message> WindowWebSteps::AskMessage(const QString& signature)
{
    CGBDialogWebMessage dialog(signature, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return Message{dialog.Page(), dialog.Text()};
}

std::optional<unsigned> WindowWebSteps::AskAssignmentItems(unsigned items)
{
    CGBAssignInfoSelector dialog(items, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    // The item set travels as one unsigned value: the dialog starts from the items passed in and
    // returns the new set.
    return dialog.Items();
}

// The included flags set the dialog's starting state; the answer replaces them only when the
// dialog is accepted.
std::optional<std::vector<bool>> WindowWebSteps::AskMissingSubjects(const QStringList& names, const std::vector<bool>& included)
{
    CGBMissingAssignmentReport dialog(names, included, m_parent);
    if (!Accepted(dialog))
        return std::nullopt;
    return dialog.Selected();
}

// Cancelling returns an empty list instead of an empty optional, so the caller must not expect one
// entry per name. Accepting with nothing checked gives a full list of false; in both cases no
// student is chosen.
std::vector<bool> WindowWebSteps::AskRemoveStudents(const QStringList& others)
{
    // Each checked student goes with all their pages: those of another class file sharing the web class, perhaps.
    WebNameChecksDialog dialog(QStringLiteral("Students Not in This Class"),
        QStringLiteral("In the web class, not in this class (maybe another class file's)"), QStringLiteral("Take off"),
        others, m_parent);
    if (!Accepted(dialog))
        return {};
    return dialog.Selected();
}

// Opens the results window only if a removal succeeded, was refused or got no answer. A run with
// nothing but left out or stopped students shows nothing.
void WindowWebSteps::ShowRemovals(const Results& removals)
{
    // Students left as they were need no second window.
    if (!removals.Successful().isEmpty() || !removals.Unsuccessful().isEmpty() || !removals.Unanswered().isEmpty())
        ShowResults(removals);
}

// Folds five lists of names into the three columns of the results window, adding a note where two
// lists share a column. With A refused and B unanswered, the second column reads "A" and "B (no
// answer: may be done)".
void WindowWebSteps::ShowResults(const Results& results)
{
    // A request that got no answer may have been carried out: it stands apart from the refusals.
    QStringList unsuccessful = results.Unsuccessful();
    for (const QString& name : results.Unanswered())
        unsuccessful << name + QStringLiteral(" (no answer: may be done)");
    // Those the run stopped before stand apart from those the teacher did not choose.
    QStringList notAttempted = results.LeftOut();
    for (const QString& name : results.Stopped())
        notAttempted << name + QStringLiteral(" (not sent: the run stopped)");
    // The order of the values matters: successful, unsuccessful, not attempted, then the error
    // text.
    RunResultsDialog dialog({results.Successful(), unsuccessful, notAttempted, results.ErrorText()}, m_parent);
    DialogRunner::Exec(dialog);
}

// The caller owns the progress object and ends it by letting it go.
std::unique_ptr<JobProgress> WindowWebSteps::Progress(const QString& caption)
{
    return std::make_unique<CancelableProgress>(caption);
}
