#pragma once

#include <QDialog>

class PasswordEdit;

// "Enter Password": asks for the start-up password, typed characters masked.
class CGBDialogEnterPassword1 : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEnterPassword1(QWidget* parent = nullptr);

    QString Password() const;

protected:
    // Closes with OK only when the password can be stored.
    void accept() override;

private:
    PasswordEdit* m_password;
};
