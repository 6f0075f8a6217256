/*
 * Asks for a new category's name and its number of assignments, and leaves creating the category
 * to the caller, who reads Name and Assignments after OK.
 */
#include "document/ui/CGBDialogAddCategory.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

CGBDialogAddCategory::CGBDialogAddCategory(QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_assignments(new QSpinBox(this))
{
    setObjectName(QStringLiteral("4155"));
    setWindowTitle(QStringLiteral("Add Category"));
    m_name->setObjectName(QStringLiteral("1049"));
    m_name->setMaxLength(30);
    m_assignments->setObjectName(QStringLiteral("1047"));
    // The spin box holds its value within this range, so Assignments needs no check of its own.
    m_assignments->setRange(1, 99);
    m_assignments->setValue(10);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Category Name:"), m_name);
    form->addRow(QStringLiteral("Number of Assignments:"), m_assignments);
    QDialogButtonBox* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Gives the text as typed: it may be empty or have spaces at the ends.
QString CGBDialogAddCategory::Name() const
{
    return m_name->text();
}

int CGBDialogAddCategory::Assignments() const
{
    return m_assignments->value();
}
