#pragma once

#include <QDialog>

class QLineEdit;

// "Enter Password": asks for the start-up password, typed characters masked.
class CGBDialogEnterPassword1 : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEnterPassword1(QWidget* parent = nullptr);

    QString Password() const;

private:
    QLineEdit* m_password;
};
