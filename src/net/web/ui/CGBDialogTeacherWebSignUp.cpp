/*
 * Builds the teacher's account form and hands back what was typed. The dialog does not compare the
 * two passwords itself; it gives out both, so the comparison is left to the caller.
 */
#include "net/web/ui/CGBDialogTeacherWebSignUp.h"

#include "widgets/DialogForm.h"

#include <QLineEdit>

CGBDialogTeacherWebSignUp::CGBDialogTeacherWebSignUp(const QString& heading, const QString& email, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Teacher Information"));
    DialogForm form(this);
    // A new account has no heading: no empty box stands above its fields.
    if (!heading.isEmpty())
        form.Shown(1136, heading);
    m_email = form.Edit(QStringLiteral("Enter your email address."), 1218, email);
    m_password = form.Edit(QStringLiteral("Enter a password"), 1216, QString(), true);
    m_passwordAgain = form.Edit(QStringLiteral("Re-enter your password."), 1217, QString(), true);
    form.Finish();
}

QString CGBDialogTeacherWebSignUp::Email() const
{
    return m_email->text().trimmed();
}

// Unlike the address, the password is not trimmed, since a space at either end can be part of it.
QString CGBDialogTeacherWebSignUp::Password() const
{
    return m_password->text();
}

QString CGBDialogTeacherWebSignUp::PasswordAgain() const
{
    return m_passwordAgain->text();
}
