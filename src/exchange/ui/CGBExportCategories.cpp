/*
 * Wraps the shared category grid in a dialog and keeps the check boxes it returns; the flags are
 * read from those boxes, so the dialog must still exist when ExportFlags is called.
 */
#include "exchange/ui/CGBExportCategories.h"

#include "reports/ui/CategoryCheckGrid.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CGBExportCategories::CGBExportCategories(const PrintCategoriesChoice& categories, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export Assignments"));
    auto* layout = new QVBoxLayout(this);
    m_checks = CategoryCheckGrid::Add(*layout, categories, QStringLiteral("Export"), this);
    auto* buttons = DialogButtons::OkCancel(this);
    layout->addWidget(buttons);
}

std::vector<bool> CGBExportCategories::ExportFlags() const
{
    return CategoryCheckGrid::Checked(m_checks);
}
