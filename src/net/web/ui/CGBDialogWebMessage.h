#pragma once

#include "widgets/ChoiceButtons.h"

#include <QDialog>

#include <memory>

class QPlainTextEdit;

// "Message": the web page a message goes to (Grades, Assignments, Attendance), the message
// typed over as many lines as the teacher likes, and the signature under it.
class CGBDialogWebMessage : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogWebMessage(const QString& signature, QWidget* parent = nullptr);

    int Page() const { return m_page->Choice(); }
    // The text with each line ending in a carriage return and a line feed.
    QString Text() const;

private:
    std::unique_ptr<ChoiceButtons> m_page;
    QPlainTextEdit* m_text;
};
