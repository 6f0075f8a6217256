/*
 * Shows the subject's name, the 100% rule and one numbered row per term weight, and offers the
 * dialog as a callback for the term weights step.
 */
#include "grading/ui/CGBDialogSetTermWeights.h"

#include "shell/DialogRunner.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kSubjectId = 1012;
constexpr std::size_t kPeriodsPerSemester = 2;

} // namespace

CGBDialogSetTermWeights::CGBDialogSetTermWeights(const TermWeightsStep::Form& form, QWidget* parent)
    : GradingRowDialog(QStringLiteral("Set Term Weights"), parent)
{
    auto* subject = new QWidget(this);
    auto* line = new QHBoxLayout(subject);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(QStringLiteral("Subject:")));
    auto* name = new QLabel(form.subjectName);
    name->setObjectName(QString::number(kSubjectId));
    line->addWidget(name, 1);
    AddTextRow(subject);
    AddText(QStringLiteral("Term weights for each semester or trimester need to total 100%."));
    // The last argument is true only for p == 2, so Term 3, the first row after the opening
    // semester, is singled out; with one or two terms no row is.
    for (std::size_t p = 0; p < form.weights.size(); ++p)
        AddNumberRow(QStringLiteral("Term %1").arg(p + 1), form.weights[p], p == kPeriodsPerSemester);
    FinishRows(true);
}

TermWeightsStep::Ask CGBDialogSetTermWeights::Asking(QWidget* parent)
{
    return [parent](const TermWeightsStep::Form& form) -> std::optional<std::vector<int>> {
        CGBDialogSetTermWeights dialog(form, parent);
        if (DialogRunner::Exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        // The weights are copied into the result before the dialog that holds them is destroyed.
        return dialog.Weights();
    };
}
