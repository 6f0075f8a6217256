#pragma once

#include <QDialog>

class QLineEdit;

// "Teacher Information": the account of a new teacher, or the changes of Update Teacher Web
// Information under its heading: the e-mail address and the password typed twice.
class CGBDialogTeacherWebSignUp : public QDialog
{
    Q_OBJECT
public:
    CGBDialogTeacherWebSignUp(const QString& heading, const QString& email, QWidget* parent = nullptr);

    QString Email() const;
    QString Password() const;
    QString PasswordAgain() const;

private:
    QLineEdit* m_email;
    QLineEdit* m_password;
    QLineEdit* m_passwordAgain;
};
