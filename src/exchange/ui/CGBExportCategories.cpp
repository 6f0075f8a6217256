#include "exchange/ui/CGBExportCategories.h"

#include "reports/ui/CategoryCheckGrid.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CGBExportCategories::CGBExportCategories(const PrintCategoriesChoice& categories, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export Assignments"));
    auto* layout = new QVBoxLayout(this);
    m_checks = CategoryCheckGrid::Add(*layout, categories, QStringLiteral("Export"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::vector<bool> CGBExportCategories::ExportFlags() const
{
    return CategoryCheckGrid::Checked(m_checks);
}
