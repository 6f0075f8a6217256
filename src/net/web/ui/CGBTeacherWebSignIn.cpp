/*
 * Shows the sign-in form filled with the given e-mail and password, and puts the focus on the
 * e-mail when it is empty, otherwise on the password.
 */
#include "net/web/ui/CGBTeacherWebSignIn.h"

#include "widgets/DialogForm.h"

#include <QLineEdit>

CGBTeacherWebSignIn::CGBTeacherWebSignIn(const QString& email, const QString& password, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Web Sign-In"));
    DialogForm form(this);
    m_email = form.Edit(QStringLiteral("Enter your teacher web ID\n(email address)"), 1220, email);
    m_password = form.Edit(QStringLiteral("Enter your web password.\nIf you haven't created your password yet,\n"
                                          "click OK to set up your account."),
        1140, password, true);
    m_password->setMaxLength(50);
    form.Finish();
    (email.isEmpty() ? m_email : m_password)->setFocus();
}

QString CGBTeacherWebSignIn::Email() const
{
    // Spaces typed or pasted around the address are dropped.
    return m_email->text().trimmed();
}

QString CGBTeacherWebSignIn::Password() const
{
    // Returned untrimmed, since a space can be part of a password.
    return m_password->text();
}
