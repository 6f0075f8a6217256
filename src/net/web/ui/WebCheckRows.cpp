/*
 * Lays out a name and a check box per row in a scrolling page, and reads or sets the checks by row
 * number. m_checks has one entry for each name given, null where the name is null, so the result
 * of Checked() lines up with the caller's list.
 */
#include "net/web/ui/WebCheckRows.h"

#include "widgets/LongText.h"
#include "widgets/PlainText.h"
#include "widgets/ScrollingRows.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

WebCheckRows::WebCheckRows(QDialog* dialog, const QString& nameHeading, QWidget* checkHeading,
    const QStringList& names, bool checked)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setColumnMinimumWidth(0, 200);
    grid->addWidget(PlainText::Heading(nameHeading, page), 0, 0);
    // The layout makes the page the heading's parent, so the page deletes it.
    grid->addWidget(checkHeading, 0, 1);
    int shown = 0;
    for (int row = 0; row < names.size(); ++row) {
        // Only a null name drops the row; an empty but non-null one still gets a check box.
        if (names[row].isNull()) {
            m_checks.push_back(nullptr);
            continue;
        }
        auto* check = new QCheckBox(page);
        check->setObjectName(QString::number(5000 + row));
        check->setChecked(checked);
        m_checks.push_back(check);
        ++shown;
        grid->addWidget(LongText::Line(names[row], page), shown, 0);
        grid->addWidget(check, shown, 1, Qt::AlignHCenter);
    }
    // The empty line below the last row takes the spare height, so that few rows stay together at
    // the top.
    grid->setRowStretch(shown + 1, 1);
    m_area = ScrollingRows::Make(dialog, page);
    ScrollingRows::Fit(*m_area, shown);
    for (QCheckBox* check : m_checks) {
        if (check) {
            check->setFocus();
            break;
        }
    }
}

std::vector<bool> WebCheckRows::Checked() const
{
    std::vector<bool> checked;
    for (const QCheckBox* check : m_checks)
        checked.push_back(check && check->isChecked());
    return checked;
}

void WebCheckRows::CheckAll(bool checked)
{
    for (QCheckBox* check : m_checks) {
        if (check)
            check->setChecked(checked);
    }
}
