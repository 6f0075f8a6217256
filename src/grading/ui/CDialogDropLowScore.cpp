/*
 * Fills the row dialog with one numeric row per category name.
 */
#include "grading/ui/CDialogDropLowScore.h"

CDialogDropLowScore::CDialogDropLowScore(const QStringList& names, const std::vector<int>& counts, QWidget* parent)
    : GradingRowDialog(QStringLiteral("Drop Lowest Score"), parent)
{
    SetColumnHeads(QStringLiteral("Category\nName"), QStringLiteral("Drop\nLow Score"));
    // A name without a matching count starts at 0, so counts may be shorter.
    for (qsizetype i = 0; i < names.size(); ++i)
        AddNumberRow(names[i], QString::number(std::size_t(i) < counts.size() ? counts[std::size_t(i)] : 0));
    FinishRows(false);
}
