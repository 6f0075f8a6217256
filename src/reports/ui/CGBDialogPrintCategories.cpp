/*
 * Asks which categories print and how students are shown. The constructor copies the given choice,
 * builds the switches and has CategoryCheckGrid add one check per category. Result then lays the
 * widgets' states over that copy, with row order as the link between checks and categories.
 */
#include "reports/ui/CGBDialogPrintCategories.h"

#include "reports/ui/CategoryCheckGrid.h"
#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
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
    // Radio buttons sharing a parent exclude each other, so Result can tell names from numbers by
    // this one alone.
    m_numbers = new QRadioButton(QStringLiteral("Print Student Numbers"), this);
    m_numbers->setObjectName(QStringLiteral("1047"));
    m_emptyColumns = new QCheckBox(QStringLiteral("Print Empty Columns"), this);
    m_emptyColumns->setObjectName(QStringLiteral("1048"));
    layout->addWidget(names);
    layout->addWidget(m_numbers);
    layout->addWidget(m_emptyColumns);

    m_checks = CategoryCheckGrid::Add(*layout, choice, QStringLiteral("Print"), this);
    auto* buttons = DialogButtons::OkCancel(this);
    layout->addWidget(buttons);
}

PrintCategoriesChoice CGBDialogPrintCategories::Result() const
{
    // Starting from the copy keeps what the dialog can't edit, such as each row's name and
    // assignment count.
    PrintCategoriesChoice result = m_choice;
    result.printNumbers = m_numbers->isChecked();
    result.printEmptyColumns = m_emptyColumns->isChecked();
    const std::vector<bool> checked = CategoryCheckGrid::Checked(m_checks);
    for (std::size_t i = 0; i < checked.size(); ++i)
        result.rows[i].print = checked[i];
    return result;
}
