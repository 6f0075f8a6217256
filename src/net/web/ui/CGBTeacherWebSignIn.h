#pragma once

#include <QDialog>

class QLineEdit;

// "Web Sign-In": the teacher's web ID (an e-mail address) and web password.
class CGBTeacherWebSignIn : public QDialog
{
    Q_OBJECT
public:
    CGBTeacherWebSignIn(const QString& email, const QString& password, QWidget* parent = nullptr);

    QString Email() const;
    QString Password() const;

private:
    QLineEdit* m_email;
    QLineEdit* m_password;
};
