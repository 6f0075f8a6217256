/*
 * Shows a list of texts with OK and Cancel and returns the picked row as an index into the
 * caller's entries, or nothing.
 */
#include "seating/ui/CGBDialogAssignSelector.h"

#include "shell/DialogRunner.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

CGBDialogAssignSelector::CGBDialogAssignSelector(const QStringList& entries, QWidget* parent)
    : QDialog(parent)
    , m_list(new QListWidget)
{
    m_list->setObjectName(QStringLiteral("6000"));
    m_list->addItems(entries);
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

std::optional<int> CGBDialogAssignSelector::Ask(const QStringList& entries, QWidget* parent)
{
    CGBDialogAssignSelector dialog(entries, parent);
    // An empty list has no row 0 to select, so OK leaves the current row at -1 and the answer is
    // empty.
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || dialog.List()->currentRow() < 0)
        return std::nullopt;
    return dialog.List()->currentRow();
}
