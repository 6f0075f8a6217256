#pragma once

#include <QDialog>

class QLineEdit;

// "Change Backup Location": the folder of the automatic backup copies, as typed or chosen
// with Browse. The edit is as wide as the path, so none of it is hidden.
class CGBDialogBackupLocation : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogBackupLocation(const QString& path, QWidget* parent = nullptr);

    QString Path() const;
    // The example under the question: a folder of this system's kind.
    static QString ExampleFolder();

private:
    void Browse();
    void FitPath();

    QLineEdit* m_path;
};
