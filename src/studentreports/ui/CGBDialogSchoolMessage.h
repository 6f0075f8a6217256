#pragma once

#include <QDialog>

class QPlainTextEdit;

// The school message of report card #2: a text of several lines, OK or "No Message". The
// callers keep at most 120 characters of it.
class CGBDialogSchoolMessage : public QDialog
{
public:
    explicit CGBDialogSchoolMessage(const QString& message, QWidget* parent = nullptr);

    QString Message() const;

private:
    QPlainTextEdit* m_message;
};
