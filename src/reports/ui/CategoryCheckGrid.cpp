/*
 * Builds the grid of categories shared by dialogs and reads its checks back. Add returns the check
 * boxes in row order, and the caller keeps them and passes them to Checked, so flag i stands for
 * the choice's row i.
 */
#include "reports/ui/CategoryCheckGrid.h"

#include "widgets/LongText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

std::vector<QCheckBox*> CategoryCheckGrid::Add(
    QBoxLayout& layout, const PrintCategoriesChoice& choice, const QString& checkHeading, QWidget* owner)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Assignment Category"), owner), 0, 0);
    grid->addWidget(new QLabel(checkHeading, owner), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number\nAssignments"), owner), 0, 2);
    std::vector<QCheckBox*> checks;
    for (std::size_t i = 0; i < choice.rows.size(); ++i) {
        const int id = 5000 + 2 * int(i);
        const int line = int(i) + 1;
        auto* name = LongText::Line(choice.rows[i].name, owner);
        name->setObjectName(QStringLiteral("6000"));
        grid->addWidget(name, line, 0);
        auto* check = new QCheckBox(owner);
        check->setObjectName(QString::number(id));
        check->setChecked(choice.rows[i].print);
        grid->addWidget(check, line, 1, Qt::AlignHCenter);
        auto* count = new QLabel(QString::number(choice.rows[i].assignments), owner);
        count->setObjectName(QString::number(id + 1));
        grid->addWidget(count, line, 2);
        checks.push_back(check);
    }
    layout.addLayout(grid);
    // A choice without categories leaves only the headings, and calling front on an empty vector
    // is undefined.
    if (!checks.empty())
        checks.front()->setFocus();
    return checks;
}

std::vector<bool> CategoryCheckGrid::Checked(const std::vector<QCheckBox*>& checks)
{
    std::vector<bool> flags;
    flags.reserve(checks.size());
    for (const QCheckBox* check : checks)
        flags.push_back(check->isChecked());
    return flags;
}
