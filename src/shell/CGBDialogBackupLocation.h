#pragma once

#include <QDialog>

class QLineEdit;

// "Change Backup Location": the folder of the automatic backup copies, as typed.
class CGBDialogBackupLocation : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogBackupLocation(const QString& path, QWidget* parent = nullptr);

    QString Path() const;

private:
    QLineEdit* m_path;
};
