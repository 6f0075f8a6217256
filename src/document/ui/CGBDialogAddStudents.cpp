/*
 * Asks how many students to add and at which place, and leaves the adding to the caller, who reads
 * Count and AboveSelection after OK.
 */
#include "document/ui/CGBDialogAddStudents.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

CGBDialogAddStudents::CGBDialogAddStudents(QWidget* parent)
    : QDialog(parent)
    , m_count(new QSpinBox(this))
    , m_above(new QRadioButton(QStringLiteral("Above Selection"), this))
{
    setObjectName(QStringLiteral("4143"));
    setWindowTitle(QStringLiteral("Add Students"));
    m_count->setObjectName(QStringLiteral("1028"));
    m_count->setRange(1, 99);
    m_count->setValue(1);
    m_above->setObjectName(QStringLiteral("1029"));
    // Needs no member: radio buttons with the same parent exclude each other, so an unchecked
    // m_above means the end of the list. Checking this one at the start keeps the choice from ever
    // being empty.
    auto* atEnd = new QRadioButton(QStringLiteral("To end of list"), this);
    atEnd->setObjectName(QStringLiteral("1030"));
    atEnd->setChecked(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Number of students:"), m_count);
    QDialogButtonBox* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_above);
    layout->addWidget(atEnd);
    layout->addWidget(buttons);
}

int CGBDialogAddStudents::Count() const
{
    return m_count->value();
}

bool CGBDialogAddStudents::AboveSelection() const
{
    return m_above->isChecked();
}
