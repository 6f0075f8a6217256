/*
 * Turns category rows into an editable table and back. The page kind decides the columns, and the
 * constructor, Rows and Check must agree on it, so it is kept in m_page. Rows reads the current
 * cells, and Check passes that same reading to SetupChecks.
 */
#include "setup/ui/CGBDialogSetCategories.h"

#include "setup/SetupChecks.h"

namespace {

// Just the two columns whose index is the same on every page; the later ones shift with the weight
// column.
enum { kName, kAssignments };

std::vector<SetupRowsDialog::Column> Columns(CategoryPage page)
{
    const bool weighted = page == CategoryPage::Weighted;
    std::vector<SetupRowsDialog::Column> columns = {
        {page == CategoryPage::Standards ? QStringLiteral("Standard") : QStringLiteral("Category Name"),
            SetupRowsDialog::Kind::Edit, 20,
            weighted ? SetupChecks::kWeightedCategoryNameChars : SetupChecks::kCategoryNameChars},
        {QStringLiteral("Number of\nAssignments"), SetupRowsDialog::Kind::Edit, 4},
    };
    // The weight goes in before the check box: a weighted page has weight at 2 and check box at 3,
    // other pages have the check box at 2.
    if (weighted)
        columns.push_back({QStringLiteral("Category Weight\n(must total 100)"), SetupRowsDialog::Kind::Edit, 4});
    columns.push_back({QStringLiteral("Don't Count\nin Final Averages"), SetupRowsDialog::Kind::Check});
    return columns;
}

} // namespace

CGBDialogSetCategories::CGBDialogSetCategories(CategoryPage page, const QString& subject,
    const std::vector<CategorySetupRow>& rows, QWidget* parent)
    : SetupRowsDialog(QStringLiteral("SUBJECT: ") + subject, QString(), Columns(page), int(rows.size()), NextBack(), parent)
    , m_page(page)
{
    // Must match the order in which Columns adds its columns.
    const int dontCount = page == CategoryPage::Weighted ? 3 : 2;
    for (int i = 0; i < RowCount(); ++i) {
        const CategorySetupRow& row = rows[std::size_t(i)];
        SetText(i, kName, row.name);
        SetText(i, kAssignments, row.assignments);
        if (page == CategoryPage::Weighted)
            SetText(i, 2, row.weight);
        SetChecked(i, dontCount, row.dontCount);
    }
}

std::vector<CategorySetupRow> CGBDialogSetCategories::Rows() const
{
    // Pages without a weight column return an empty weight, since index 2 is their check box
    // there.
    const bool weighted = m_page == CategoryPage::Weighted;
    std::vector<CategorySetupRow> rows;
    for (int i = 0; i < RowCount(); ++i)
        rows.push_back({Text(i, kName), Text(i, kAssignments), weighted ? Text(i, 2) : QString(),
            Checked(i, weighted ? 3 : 2)});
    return rows;
}

QString CGBDialogSetCategories::Check() const
{
    return SetupChecks::Categories(m_page, Rows());
}
