#include "setup/ui/DialogSetupPages.h"

#include "setup/SetupChecks.h"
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

// A page of whole numbers, one per labelled row, refused while a box holds no integer.
class NumberRowsDialog : public SetupRowsDialog
{
public:
    NumberRowsDialog(const QString& title, const QString& intro, const QString& labelHeading, const QString& numberHeading,
        const QStringList& labels, const std::vector<int>& numbers, QWidget* parent)
        : SetupRowsDialog(title, intro, {{labelHeading, Kind::Label, 20}, {numberHeading, Kind::Edit, 5}},
              int(labels.size()), OkCancel(), parent)
        , m_numbers(numbers)
    {
        for (int i = 0; i < RowCount(); ++i) {
            SetText(i, 0, labels[i]);
            SetText(i, 1, QString::number(numbers[std::size_t(i)]));
        }
    }

    // The numbers entered after OK, those it came with after Cancel.
    std::vector<int> Numbers(bool accepted) const
    {
        if (!accepted)
            return m_numbers;
        std::vector<int> numbers;
        for (int i = 0; i < RowCount(); ++i)
            numbers.push_back(SetupChecks::Count(Text(i, 1)));
        return numbers;
    }

protected:
    QString Check() const override
    {
        for (int i = 0; i < RowCount(); ++i) {
            bool ok = false;
            Text(i, 1).trimmed().toInt(&ok);
            if (!ok)
                return QStringLiteral("Please enter an integer.");
        }
        return {};
    }

private:
    std::vector<int> m_numbers;
};

bool Accepted(QDialog& dialog)
{
    return DialogRunner::Exec(dialog) == QDialog::Accepted;
}

// Runs the page; after OK the value takes what the dialog read.
template <typename Dialog, typename Value>
bool Edit(Dialog& dialog, Value& value, Value (Dialog::*read)() const)
{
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
    return Edit<GradeScaleDialog>(dialog, form, &GradeScaleDialog::Form);
}

bool DialogSetupPages::LetterScalePage(ScaleForm& form)
{
    CGBDialogGradeScale dialog(form, m_parent);
    return Edit<GradeScaleDialog>(dialog, form, &GradeScaleDialog::Form);
}

bool DialogSetupPages::SubjectsPage(bool standardsBased, std::vector<SubjectSetupRow>& rows)
{
    std::unique_ptr<CGBDialogSubjSetup> dialog = standardsBased
        ? std::make_unique<CGBDialogSubjectsStandards>(rows, m_parent)
        : std::make_unique<CGBDialogSubjSetup>(rows, m_parent);
    return Edit(*dialog, rows, &CGBDialogSubjSetup::Rows);
}

bool DialogSetupPages::CategoriesPage(CategoryPage page, const QString& subject, std::vector<CategorySetupRow>& rows)
{
    std::unique_ptr<CGBDialogSetCategories> dialog = page == CategoryPage::Weighted
        ? std::make_unique<CGBDialogSetCategoriesW>(subject, rows, m_parent)
        : std::make_unique<CGBDialogSetCategories>(page, subject, rows, m_parent);
    return Edit(*dialog, rows, &CGBDialogSetCategories::Rows);
}

std::optional<std::vector<int>> DialogSetupPages::CategoryWeightsPage(const std::vector<GradingOptions::WeightRow>& rows)
{
    QStringList names;
    std::vector<int> percents;
    for (const GradingOptions::WeightRow& row : rows) {
        names << row.name;
        percents.push_back(row.percent);
    }
    NumberRowsDialog dialog(QStringLiteral("Change Category Weighting"), QString(), QStringLiteral("Category\nName"),
        QStringLiteral("Weight\n(Percent)"), names, percents, m_parent);
    return dialog.Numbers(Accepted(dialog));
}

std::optional<std::vector<int>> DialogSetupPages::TermWeightsPage(const QString& subject, const std::vector<int>& weights)
{
    QStringList terms;
    for (std::size_t i = 0; i < weights.size(); ++i)
        terms << QStringLiteral("Term %1").arg(i + 1);
    NumberRowsDialog dialog(QStringLiteral("Set Term Weights"),
        QStringLiteral("Subject: %1\nTerm weights for each semester or trimester need to total 100%.").arg(subject),
        QString(), QString(), terms, weights, m_parent);
    return dialog.Numbers(Accepted(dialog));
}

bool DialogSetupPages::CountMissingPage(bool& countAsZero)
{
    CGBDialogCountMissingAssignments dialog(kCountMissingText, countAsZero, m_parent);
    return Edit(dialog, countAsZero, &CGBDialogCountMissingAssignments::CountAsZero);
}

void DialogSetupPages::SetupDonePage(bool& dontShowAgain)
{
    CGBDialogSetupDone dialog(m_parent);
    Accepted(dialog);
    dontShowAgain = dialog.DontShowAgain();
}

bool DialogSetupPages::EnterStudentInfoPage()
{
    CGBDialogEnterStudentInfo dialog(m_parent);
    return Accepted(dialog);
}
