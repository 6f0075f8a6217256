/*
 * Asks for an arrangement's name on the shared one-line form, keeping an empty name after OK
 * distinct from Cancel.
 */
#include "seating/ui/CGBDialogNewSeatArragement.h"
#include "shell/DialogRunner.h"

#include <QLineEdit>

CGBDialogNewSeatArragement::CGBDialogNewSeatArragement(QWidget* parent)
    : CGBDialogSeatingEntry(QStringLiteral("Name Seating Arrangement"),
          QStringLiteral("Enter the name that will appear in the Seat Arrangement menu."), 4028, QString(), parent)
{
    // The field itself stops input at the limit, so Name needs no length check.
    Edit()->setMaxLength(kMaxNameLength);
}

QString CGBDialogNewSeatArragement::Name() const
{
    return Edit()->text();
}

std::optional<QString> CGBDialogNewSeatArragement::Ask(QWidget* parent)
{
    CGBDialogNewSeatArragement dialog(parent);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Name();
}
