#include "net/mail/ui/CGBDialogEnterEmail.h"

#include "net/web/ui/WebForm.h"

#include <QLineEdit>

CGBDialogEnterEmail::CGBDialogEnterEmail(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    WebForm form(this);
    m_email = form.Edit(
        QStringLiteral("No E-Mail address has been entered for this student.\n Please enter an E-Mail address below."), 1075,
        QString());
    form.Finish();
}

QString CGBDialogEnterEmail::Email() const
{
    return m_email->text();
}
