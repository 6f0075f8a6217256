/*
 * Shows the category rows in a grid of edits and reads them back. m_rows keeps the widgets in the
 * order of the rows handed in, and Rows() returns one entry for each in that order, so a caller
 * can match them by position. Widths stay text in both directions, and nothing is stored in the
 * class here.
 */
#include "document/ui/CGBDIALOGCHANGCATINFO.h"

#include "widgets/ScrollingRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* MakeEdit(int id, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

} // namespace

CGBDIALOGCHANGCATINFO::CGBDIALOGCHANGCATINFO(
    const std::vector<CategoryInfoRow>& rows, bool standardsBased, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("4154"));
    setWindowTitle(QStringLiteral("Change Categroy Information"));
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Category\nName"), page), 0, 0);
    auto* widthHeading = new QLabel(
        QStringLiteral("Cell Width (Number of characters.\nSet to zero to have Marklow automatcially calculuate widths)."),
        page);
    widthHeading->setWordWrap(true);
    grid->addWidget(widthHeading, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Don't Include\nin Averages"), page), 0, 2);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Three ids per row: the third category (k = 2) gets 5006, 5007 and 5008.
        const int id = 5000 + 3 * int(k);
        RowFields fields{MakeEdit(id, rows[k].name, page), MakeEdit(id + 1, rows[k].widthText, page),
            new QCheckBox(page)};
        // Also cuts a longer name that is already in the edit.
        fields.name->setMaxLength(standardsBased ? 50 : 30);
        // The validator still lets the field be emptied, so Rows() can return an empty width.
        fields.width->setValidator(new QIntValidator(0, 999, fields.width));
        fields.width->setMaximumWidth(60);
        fields.excluded->setObjectName(QString::number(id + 2));
        fields.excluded->setChecked(rows[k].excluded);
        const int row = int(k) + 1;
        grid->addWidget(fields.name, row, 0);
        grid->addWidget(fields.width, row, 1, Qt::AlignLeft);
        grid->addWidget(fields.excluded, row, 2, Qt::AlignHCenter);
        m_rows.push_back(fields);
    }
    // The empty row below takes the spare height and keeps the others together at the top.
    grid->setRowStretch(int(rows.size()) + 1, 1);
    ScrollingRows::Place(this, page);
    if (!m_rows.empty())
        m_rows.front().name->setFocus();
    // Three categories give a height of 236; from 12 on it stays at 520.
    resize(520, std::min(140 + 32 * int(rows.size()), 520));
}

std::vector<CategoryInfoRow> CGBDIALOGCHANGCATINFO::Rows() const
{
    std::vector<CategoryInfoRow> rows;
    for (const RowFields& fields : m_rows)
        rows.push_back({fields.name->text(), fields.width->text(), fields.excluded->isChecked()});
    return rows;
}
