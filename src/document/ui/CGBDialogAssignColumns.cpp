/*
 * Builds the dialogs for adding and for deleting assignment columns from one class, with the Kind
 * choosing the texts, the object name and the starting place. The category list and the buttons
 * come from CGBDialogListChoice; this class puts its own rows into Extras.
 */
#include "document/ui/CGBDialogAssignColumns.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct KindTexts {
    const char* title;
    const char* atEnd;
    const char* atSelection;
    bool endChosen;
};

KindTexts TextsOf(CGBDialogAssignColumns::Kind kind)
{
    if (kind == CGBDialogAssignColumns::Kind::Add)
        return {"Add Assignments", "Add at end.", "Add before selection.", false};
    return {"Delete Assignments", "Remove from end.", "Remove selection.", true};
}

} // namespace

CGBDialogAssignColumns::CGBDialogAssignColumns(Kind kind, const QStringList& categories, QWidget* parent)
    : CGBDialogListChoice(QString::fromLatin1(TextsOf(kind).title), QStringLiteral("Category:"), categories, parent)
    , m_count(new QSpinBox(this))
    , m_atEnd(new QRadioButton(QString::fromLatin1(TextsOf(kind).atEnd), this))
{
    const KindTexts texts = TextsOf(kind);
    setObjectName(kind == Kind::Add ? QStringLiteral("4152") : QStringLiteral("4153"));
    m_count->setObjectName(QStringLiteral("1045"));
    m_count->setRange(1, 99);
    m_count->setValue(1);
    m_atEnd->setObjectName(QStringLiteral("1044"));
    auto* atSelection = new QRadioButton(QString::fromLatin1(texts.atSelection), this);
    atSelection->setObjectName(QStringLiteral("1046"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_atEnd);
    group->addButton(atSelection);
    // When adding, this leaves both buttons unchecked, and Choice then reports atEnd as false, the
    // same as for the selection button.
    m_atEnd->setChecked(texts.endChosen);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Number of assignments:"), m_count);
    Extras()->addLayout(form);
    Extras()->addWidget(m_atEnd);
    Extras()->addWidget(atSelection);
}

// Turns the list row into a 1-based category: row 0 gives 1. With nothing selected, Selected is -1
// and the category becomes 0.
AssignmentColumnsChoice CGBDialogAssignColumns::Choice() const
{
    return {Selected() + 1, m_count->value(), m_atEnd->isChecked()};
}
