/*
 * Small helpers that give the set-up dialogs uniform buttons and numbered edits. The parent widget
 * owns each edit.
 */
#include "setup/ui/SetupButtons.h"

#include "widgets/DialogButtons.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLineEdit>

QDialogButtonBox* SetupButtons::Add(QDialog& dialog, QBoxLayout& layout, const QString& ok, const QString& cancel)
{
    QDialogButtonBox* box = DialogButtons::Named(&dialog, ok, cancel);
    layout.addWidget(box);
    return box;
}

QLineEdit* SetupButtons::Edit(QWidget& parent, int id, int maxLength)
{
    auto* edit = new QLineEdit(&parent);
    edit->setObjectName(QString::number(id));
    // Zero or less keeps QLineEdit's own default limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
