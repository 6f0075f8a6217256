/*
 * Asks for a missing student e-mail address, starting from an empty field.
 */
#include "net/mail/ui/CGBDialogEnterEmail.h"

#include "widgets/DialogForm.h"

#include <QLineEdit>

CGBDialogEnterEmail::CGBDialogEnterEmail(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    DialogForm form(this);
    m_email = form.Edit(
        QStringLiteral("No E-Mail address has been entered for this student.\n Please enter an E-Mail address below."), 1075,
        QString());
    form.Finish();
}

QString CGBDialogEnterEmail::Email() const
{
    // The text is returned exactly as typed, so spaces at either end are still in it.
    return m_email->text();
}
