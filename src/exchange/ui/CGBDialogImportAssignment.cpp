/*
 * Shows a list of names and reports the position of the chosen one, so the caller must keep its
 * own list in the same order. Selection is meant to be read after the dialog was accepted, by OK
 * or a double click.
 */
#include "exchange/ui/CGBDialogImportAssignment.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

const QString CGBDialogImportAssignment::kSelectSubject = QStringLiteral("Select a Subject.");
const QString CGBDialogImportAssignment::kSelectCategory = QStringLiteral("Select an Assignment Category.");

CGBDialogImportAssignment::CGBDialogImportAssignment(const QString& prompt, const QStringList& names, QWidget* parent)
    : QDialog(parent)
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Import Assignment"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    m_list->setObjectName(QStringLiteral("6000"));
    m_list->addItems(names);
    // Without names there is no row to select, and Selection gives -1.
    m_list->setCurrentRow(0);
    m_list->setMinimumSize(220, 100);
    layout->addWidget(m_list, 1);
    auto* buttons = DialogButtons::OkCancel(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

int CGBDialogImportAssignment::Selection() const
{
    // The current row can be deselected and still be current, so both are checked.
    return m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentRow() : -1;
}
