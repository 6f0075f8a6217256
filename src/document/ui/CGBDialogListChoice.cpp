/*
 * Gives a list dialog that works as it stands or as a base class, with Selected telling the chosen
 * row after OK.
 */
#include "document/ui/CGBDialogListChoice.h"

#include "grid/ui/GridStyle.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CGBDialogListChoice::CGBDialogListChoice(
    const QString& title, const QString& prompt, const QStringList& entries, QWidget* parent)
    : QDialog(parent)
    , m_list(new QListWidget(this))
    , m_extras(new QVBoxLayout)
{
    setWindowTitle(title);
    m_list->setObjectName(QStringLiteral("6000"));
    m_list->setFont(GridStyle::GridFont());
    m_list->addItems(entries);
    // An empty list has no row to select, so Selected then returns -1 and callers must allow for
    // it.
    if (!entries.isEmpty())
        m_list->setCurrentRow(0);
    m_list->setMinimumSize(220, 75);
    // A double-click chooses the entry as OK does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    QDialogButtonBox* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    layout->addWidget(m_list, 1);
    // The layout goes in while still empty. A derived constructor runs after this one and can
    // still fill it, and its rows appear above the buttons.
    layout->addLayout(m_extras);
    layout->addWidget(buttons);
}

int CGBDialogListChoice::Selected() const
{
    return m_list->currentRow();
}
