#include "reports/ui/CGBDialogPrintCategories.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CGBDialogPrintCategories::CGBDialogPrintCategories(const PrintCategoriesChoice& choice, QWidget* parent)
    : QDialog(parent)
    , m_choice(choice)
{
    setWindowTitle(QStringLiteral("Print Categories"));
    auto* layout = new QVBoxLayout(this);
    auto* names = new QRadioButton(QStringLiteral("Print Student Names"), this);
    names->setObjectName(QStringLiteral("1046"));
    names->setChecked(true);
    m_numbers = new QRadioButton(QStringLiteral("Print Student Numbers"), this);
    m_numbers->setObjectName(QStringLiteral("1047"));
    m_emptyColumns = new QCheckBox(QStringLiteral("Print Empty Columns"), this);
    m_emptyColumns->setObjectName(QStringLiteral("1048"));
    layout->addWidget(names);
    layout->addWidget(m_numbers);
    layout->addWidget(m_emptyColumns);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Assignment Category"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Print"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number\nAssignments"), this), 0, 2);
    for (std::size_t i = 0; i < choice.rows.size(); ++i) {
        const int id = 5000 + 2 * int(i);
        grid->addWidget(new QLabel(choice.rows[i].name, this), int(i) + 1, 0);
        auto* check = new QCheckBox(this);
        check->setObjectName(QString::number(id));
        check->setChecked(choice.rows[i].print);
        grid->addWidget(check, int(i) + 1, 1, Qt::AlignHCenter);
        auto* count = new QLabel(QString::number(choice.rows[i].assignments), this);
        count->setObjectName(QString::number(id + 1));
        grid->addWidget(count, int(i) + 1, 2);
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

PrintCategoriesChoice CGBDialogPrintCategories::Result() const
{
    PrintCategoriesChoice result = m_choice;
    result.printNumbers = m_numbers->isChecked();
    result.printEmptyColumns = m_emptyColumns->isChecked();
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        result.rows[i].print = m_checks[i]->isChecked();
    return result;
}
