#pragma once

#include <QDialog>

class QLineEdit;

// The address the class file is mailed to, proposed from the last time.
class CGBDialogEmailClassFile : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEmailClassFile(const QString& address, QWidget* parent = nullptr);

    QString Address() const;

private:
    QLineEdit* m_address;
};
