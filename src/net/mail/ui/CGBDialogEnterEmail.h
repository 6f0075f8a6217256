#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a parent address when the student has none that looks like an e-mail address.
class CGBDialogEnterEmail : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEnterEmail(QWidget* parent = nullptr);

    QString Email() const;

private:
    QLineEdit* m_email;
};
