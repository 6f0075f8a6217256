#pragma once

#include "shell/StartupPassword.h"

#include <QDialog>

class QButtonGroup;
class PasswordEdit;

// "Password Protection": a new password and whether protection is added or removed.
class CGBDialogEnterPassword : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEnterPassword(QWidget* parent = nullptr);

    QString Password() const;
    // The radio button chosen; none at first.
    StartupPassword::Choice Choice() const;

protected:
    // Closes with OK only when the password can be stored.
    void accept() override;

private:
    PasswordEdit* m_password;
    QButtonGroup* m_choice;
};
