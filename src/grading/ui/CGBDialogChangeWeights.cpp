/*
 * Lists each category with its percent in a number row, and wraps the dialog as a callback for the
 * weights steps.
 */
#include "grading/ui/CGBDialogChangeWeights.h"

#include "shell/DialogRunner.h"

CGBDialogChangeWeights::CGBDialogChangeWeights(const std::vector<GradingOptions::WeightRow>& rows, QWidget* parent)
    : GradingRowDialog(QStringLiteral("Change Category Weighting"), parent)
{
    SetColumnHeads(QStringLiteral("Category\nName"), QStringLiteral("Weight\n(Percent)"));
    for (const GradingOptions::WeightRow& row : rows)
        AddNumberRow(row.name, QString::number(row.percent));
    FinishRows(true);
}

CategoryWeightsStep::Ask CGBDialogChangeWeights::Asking(QWidget* parent)
{
    // Each call builds a new dialog from the rows passed in; only the parent pointer is kept, so
    // the parent must outlive the callback.
    return [parent](const std::vector<GradingOptions::WeightRow>& rows) -> std::optional<std::vector<int>> {
        CGBDialogChangeWeights dialog(rows, parent);
        if (DialogRunner::Exec(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.Weights();
    };
}
