#pragma once

#include "shell/StartupPassword.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;

// "Password Protection": a new password and whether protection is added or removed.
class CGBDialogEnterPassword : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEnterPassword(QWidget* parent = nullptr);

    QString Password() const;
    // The radio button chosen; none at first.
    StartupPassword::Choice Choice() const;

private:
    QLineEdit* m_password;
    QButtonGroup* m_choice;
};
