#include "grading/ui/CGBDialogChangeWeights.h"

CGBDialogChangeWeights::CGBDialogChangeWeights(const std::vector<GradingOptions::WeightRow>& rows, QWidget* parent)
    : GradingRowDialog(QStringLiteral("Change Category Weighting"), parent)
{
    SetColumnHeads(QStringLiteral("Category\nName"), QStringLiteral("Weight\n(Percent)"));
    for (const GradingOptions::WeightRow& row : rows)
        AddNumberRow(row.name, QString::number(row.percent));
    FinishRows(true);
}
