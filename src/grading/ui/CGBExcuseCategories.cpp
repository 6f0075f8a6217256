/*
 * Fills the row dialog with one check box row per category.
 */
#include "grading/ui/CGBExcuseCategories.h"

CGBExcuseCategories::CGBExcuseCategories(const QStringList& names, const std::vector<bool>& excluded, QWidget* parent)
    : GradingRowDialog(QStringLiteral("Excuse Categories"), parent)
{
    SetColumnHeads(QStringLiteral("Category Name"), QStringLiteral("Exclude"));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Each row takes two ids, label then check box: the third row gets kRowFirst + 4 and
        // kRowFirst + 5.
        const int label = kRowFirst + 2 * int(i);
        AddCheckRow(names[i], label, label + 1, std::size_t(i) < excluded.size() && excluded[std::size_t(i)]);
    }
    FinishRows(false);
}
