/*
 * Creates a dialog's closing buttons, either standard ones or ones with custom texts, and gives
 * both forms the same object names. Both pass through Connect, so the box's accepted and rejected
 * signals close the dialog alike.
 */
#include "widgets/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* DialogButtons::OkCancel(QDialog* dialog)
{
    return Make(dialog, true);
}

QDialogButtonBox* DialogButtons::Ok(QDialog* dialog)
{
    return Make(dialog, false);
}

QDialogButtonBox* DialogButtons::Make(QDialog* dialog, bool cancel)
{
    auto* buttons = new QDialogButtonBox(
        cancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    // Without Cancel in the box, button() would return null here.
    if (cancel)
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    Connect(buttons, dialog);
    return buttons;
}

QDialogButtonBox* DialogButtons::Named(QDialog* dialog, const QString& ok, const QString& cancel)
{
    auto* buttons = new QDialogButtonBox(dialog);
    // The role, not the text, decides which signal a custom button raises, so any wording still
    // accepts or rejects.
    QPushButton* accept = buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("1"));
    accept->setDefault(true);
    if (!cancel.isEmpty())
        buttons->addButton(cancel, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("2"));
    Connect(buttons, dialog);
    return buttons;
}

void DialogButtons::Connect(QDialogButtonBox* buttons, QDialog* dialog)
{
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}
