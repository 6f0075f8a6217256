/*
 * Lays out a one-question dialog whose subclasses supply the wording and read the field.
 */
#include "seating/ui/CGBDialogSeatingEntry.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogSeatingEntry::CGBDialogSeatingEntry(const QString& title, const QString& text, int editId,
    const QString& initial, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(initial))
{
    setWindowTitle(title);
    m_edit->setObjectName(QString::number(editId));
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    auto* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    // Placing the label and field in the layout makes them children of the dialog, which then
    // deletes them.
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}
