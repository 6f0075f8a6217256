/*
 * Runs each set-up page as a dialog and carries its values to and from the caller. Most pages
 * build the dialog from the caller's value, run it through Accepted and let Edit write the result
 * back only after OK. The weight pages and the closing page treat Cancel in their own ways. The
 * dialogs live only for the call, so results are read before it returns.
 */
#include "setup/ui/DialogSetupPages.h"

#include "grading/ui/CGBDialogChangeWeights.h"
#include "grading/ui/CGBDialogSetTermWeights.h"
#include "setup/ui/CGBDialog1stWelcom.h"
#include "setup/ui/CGBDialogCountMissingAssignments.h"
#include "setup/ui/CGBDialogEnterStudentInfo.h"
#include "setup/ui/CGBDialogGradeScale.h"
#include "setup/ui/CGBDialogGradingScaleRubric.h"
#include "setup/ui/CGBDialogGradingSystem.h"
#include "setup/ui/CGBDialogSetCategoriesW.h"
#include "setup/ui/CGBDialogSetupDone.h"
#include "setup/ui/CGBDialogSubjectsStandards.h"
#include "setup/ui/CGBDialogWelcom.h"
#include "setup/ui/CGBOpenDialog.h"
#include "shell/DialogRunner.h"

#include <memory>

namespace {

bool Accepted(QDialog& dialog)
{
    return DialogRunner::Exec(dialog) == QDialog::Accepted;
}

// Runs the page; after OK the value takes what the dialog read.
template <typename Dialog, typename Value>
bool Edit(Dialog& dialog, Value& value, Value (Dialog::*read)() const)
{
    // Cancel returns before the assignment, so the caller's value keeps what it held.
    if (!Accepted(dialog))
        return false;
    value = (dialog.*read)();
    return true;
}

} // namespace

const QString DialogSetupPages::kCountMissingText = QStringLiteral(
    "Assignments left blank can count as zero in your students' averages, or be excused until they are entered. "
    "Check the box to count them as zero. You can change this later from the Grading menu.");

ClassSetupPages::Welcome DialogSetupPages::WelcomePage(bool offerSample)
{
    // Any result but acceptance means creating a class, Escape included.
    CGBDialogWelcom dialog(offerSample, m_parent);
    return Accepted(dialog) ? Welcome::OpenClass : Welcome::CreateClass;
}

bool DialogSetupPages::FirstRunPage(bool& dontShowAgain)
{
    CGBDialog1stWelcom dialog(m_parent);
    return Edit(dialog, dontShowAgain, &CGBDialog1stWelcom::DontShowAgain);
}

bool DialogSetupPages::GradingSystemPage(bool& standardsBased)
{
    // The dialog takes the starting value by copy, so Edit can safely write into the same variable
    // afterwards.
    CGBDialogGradingSystem dialog(standardsBased, m_parent);
    return Edit(dialog, standardsBased, &CGBDialogGradingSystem::StandardsBased);
}

bool DialogSetupPages::ClassDataPage(ClassDataForm& form)
{
    CGBOpenDialog dialog(form, m_parent);
    return Edit(dialog, form, &CGBOpenDialog::Form);
}

bool DialogSetupPages::RubricScalePage(ScaleForm& form)
{
    CGBDialogGradingScaleRubric dialog(form, m_parent);
    // The template argument is spelled out because Form belongs to the base: deduction would find
    // the derived type from the dialog and GradeScaleDialog from the member pointer, and fail.
    return Edit<GradeScaleDialog>(dialog, form, &GradeScaleDialog::Form);
}

bool DialogSetupPages::LetterScalePage(ScaleForm& form)
{
    CGBDialogGradeScale dialog(form, m_parent);
    return Edit<GradeScaleDialog>(dialog, form, &GradeScaleDialog::Form);
}

bool DialogSetupPages::SubjectsPage(bool standardsBased, std::vector<SubjectSetupRow>& rows)
{
    // Both variants are held as the base type, whose Rows leaves out the weighted flag for a
    // standards-based class.
    std::unique_ptr<CGBDialogSubjSetup> dialog = standardsBased
        ? std::make_unique<CGBDialogSubjectsStandards>(rows, m_parent)
        : std::make_unique<CGBDialogSubjSetup>(rows, m_parent);
    return Edit(*dialog, rows, &CGBDialogSubjSetup::Rows);
}

bool DialogSetupPages::CategoriesPage(CategoryPage page, const QString& subject, std::vector<CategorySetupRow>& rows)
{
    // The weighted class fixes its page kind itself, so page is passed on only for the other
    // kinds.
    std::unique_ptr<CGBDialogSetCategories> dialog = page == CategoryPage::Weighted
        ? std::make_unique<CGBDialogSetCategoriesW>(subject, rows, m_parent)
        : std::make_unique<CGBDialogSetCategories>(page, subject, rows, m_parent);
    return Edit(*dialog, rows, &CGBDialogSetCategories::Rows);
}

std::optional<std::vector<int>> DialogSetupPages::CategoryWeightsPage(const std::vector<GradingOptions::WeightRow>& rows)
{
    CGBDialogChangeWeights dialog(rows, m_parent);
    if (Accepted(dialog))
        return dialog.Weights();
    // Cancel keeps the weights the page showed.
    std::vector<int> shown;
    // One percent per row in the order given, so rows of 60 and 40 come back as {60, 40} and the
    // result is never empty of a value.
    for (const GradingOptions::WeightRow& row : rows)
        shown.push_back(row.percent);
    return shown;
}

std::optional<std::vector<int>> DialogSetupPages::TermWeightsPage(const TermWeightsStep::Form& form)
{
    // The subject joins the class only with its weights: Cancel shows the page again.
    CGBDialogSetTermWeights dialog(form, m_parent);
    // The same dialog object runs again, so the page is not rebuilt from the form. The loop ends
    // only on acceptance, so this page always returns weights.
    while (!Accepted(dialog)) {
    }
    return dialog.Weights();
}

bool DialogSetupPages::CountMissingPage(bool& countAsZero)
{
    CGBDialogCountMissingAssignments dialog(kCountMissingText, countAsZero, m_parent);
    return Edit(dialog, countAsZero, &CGBDialogCountMissingAssignments::CountAsZero);
}

void DialogSetupPages::SetupDonePage(bool& dontShowAgain)
{
    CGBDialogSetupDone dialog(m_parent);
    // The result is dropped on purpose: the box is read even when the page is dismissed.
    Accepted(dialog);
    dontShowAgain = dialog.DontShowAgain();
}

bool DialogSetupPages::EnterStudentInfoPage()
{
    CGBDialogEnterStudentInfo dialog(m_parent);
    return Accepted(dialog);
}
