#pragma once

#include <QDialog>

class QLineEdit;

// "Attendance Code": one code to add or to replace the selected one; any text, however
// long, the empty text included.
class CDialogEditAttendanceCode : public QDialog
{
    Q_OBJECT
public:
    explicit CDialogEditAttendanceCode(const QString& code, QWidget* parent = nullptr);

    QString Code() const;

private:
    QLineEdit* m_code;
};
