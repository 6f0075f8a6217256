/*
 * Asks for the address a class file goes to, starting from the proposed one.
 */
#include "net/mail/ui/CGBDialogEmailClassFile.h"

#include "widgets/DialogForm.h"

#include <QLineEdit>

CGBDialogEmailClassFile::CGBDialogEmailClassFile(const QString& address, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    DialogForm form(this);
    m_address = form.Edit(QStringLiteral("Your class file will be emailed to the following address:"), 1028, address);
    form.Finish();
}

QString CGBDialogEmailClassFile::Address() const
{
    // Spaces around a pasted address are dropped; a blank field gives an empty string.
    return m_address->text().trimmed();
}
