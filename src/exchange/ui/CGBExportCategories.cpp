#include "exchange/ui/CGBExportCategories.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CGBExportCategories::CGBExportCategories(const PrintCategoriesChoice& categories, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export Assignments"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Assignment Category"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Export"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number\nAssignments"), this), 0, 2);
    for (std::size_t i = 0; i < categories.rows.size(); ++i) {
        const int id = 5000 + 2 * int(i);
        const int line = int(i) + 1;
        auto* name = new QLabel(categories.rows[i].name, this);
        name->setObjectName(QStringLiteral("6000"));
        grid->addWidget(name, line, 0);
        auto* check = new QCheckBox(this);
        check->setObjectName(QString::number(id));
        grid->addWidget(check, line, 1, Qt::AlignHCenter);
        auto* count = new QLabel(QString::number(categories.rows[i].assignments), this);
        count->setObjectName(QString::number(id + 1));
        grid->addWidget(count, line, 2);
        m_checks.push_back(check);
    }
    layout->addLayout(grid);
    if (!m_checks.empty())
        m_checks.front()->setFocus();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::vector<bool> CGBExportCategories::ExportFlags() const
{
    std::vector<bool> flags;
    flags.reserve(m_checks.size());
    for (const QCheckBox* check : m_checks)
        flags.push_back(check->isChecked());
    return flags;
}
