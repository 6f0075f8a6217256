/*
 * Builds one row per student with an editable web ID and a check box, and hands both back by
 * student row. m_checks and m_edits grow together, with null in both for an empty student row, so
 * index n in either result is student n of the document. Edits stay in the dialog: nothing here
 * writes them back to the student.
 */
#include "net/web/ui/WebRecipientRows.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "widgets/LongText.h"
#include "widgets/PlainText.h"
#include "widgets/ScrollingRows.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

WebRecipientRows::WebRecipientRows(QDialog* dialog, QVBoxLayout* layout, const QString& checkHeading, CGDoc& doc)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setColumnMinimumWidth(0, 160);
    grid->setColumnMinimumWidth(1, 220);
    grid->addWidget(PlainText::Heading(QStringLiteral("Student"), page), 0, 0);
    grid->addWidget(PlainText::Heading(QStringLiteral("Student Email or ID Number"), page), 0, 1);
    auto* heading = PlainText::Heading(checkHeading, page);
    heading->setObjectName(QStringLiteral("1123"));
    grid->addWidget(heading, 0, 2);
    int shown = 0;
    QLineEdit* focus = nullptr;
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        CGBStudentRecord* student = doc.m_students[row].get();
        if (!student) {
            m_checks.push_back(nullptr);
            m_edits.push_back(nullptr);
            continue;
        }
        const QString webId = student->GetWebId();
        auto* edit = new QLineEdit(webId, page);
        edit->setObjectName(QString::number(6000 + row));
        auto* check = new QCheckBox(page);
        check->setObjectName(QString::number(5000 + row));
        // The stored web ID decides only the starting state of the check.
        check->setChecked(!webId.isEmpty());
        if (webId.isEmpty() && !focus)
            focus = edit;
        m_edits.push_back(edit);
        m_checks.push_back(check);
        ++shown;
        grid->addWidget(LongText::Line(student->NameUnmarked(), page), shown, 0);
        grid->addWidget(edit, shown, 1);
        grid->addWidget(check, shown, 2, Qt::AlignHCenter);
    }
    grid->setRowStretch(shown + 1, 1);
    QScrollArea* area = ScrollingRows::Make(dialog, page);
    ScrollingRows::Fit(*area, shown);
    layout->addWidget(area, 1);
    m_toggle = new QPushButton(QStringLiteral("Remove Checks"), dialog);
    m_toggle->setObjectName(QStringLiteral("1126"));
    // A push button in a dialog is otherwise auto-default, and Enter in one of the edits could
    // press it.
    m_toggle->setAutoDefault(false);
    // The lambda keeps this, so the object must stay in place for as long as the button can be
    // clicked.
    QObject::connect(m_toggle, &QPushButton::clicked, dialog, [this] { Toggle(); });
    layout->addWidget(m_toggle, 0, Qt::AlignLeft);
    if (focus)
        focus->setFocus();
}

void WebRecipientRows::Toggle()
{
    // Follows the button's text, not the single boxes. It starts true even if some rows start
    // unchecked, so the first click clears every row and the second checks every row, those
    // without a web ID included.
    m_allChecked = !m_allChecked;
    for (QCheckBox* check : m_checks) {
        if (check)
            check->setChecked(m_allChecked);
    }
    m_toggle->setText(m_allChecked ? QStringLiteral("Remove Checks") : QStringLiteral("Check All"));
}

std::vector<bool> WebRecipientRows::Checked() const
{
    std::vector<bool> checked;
    // An empty student row gives false, so the result keeps one entry per student row.
    for (const QCheckBox* check : m_checks)
        checked.push_back(check && check->isChecked());
    return checked;
}

QStringList WebRecipientRows::WebIds() const
{
    QStringList ids;
    // The text is returned as typed, without trimming.
    for (const QLineEdit* edit : m_edits)
        ids << (edit ? edit->text() : QString());
    return ids;
}
