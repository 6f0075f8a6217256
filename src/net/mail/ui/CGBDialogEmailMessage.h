#pragma once

#include "net/mail/MailSteps.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// "Email Message": the subject, the text and an optional file of a message to parents,
// above the teacher's signature. Attach File chooses the file (choosing again replaces it).
class CGBDialogEmailMessage : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEmailMessage(const QString& signature, QWidget* parent = nullptr);

    MailSteps::Message Message() const;

private:
    void AttachFile();

    QPlainTextEdit* m_message;
    QLineEdit* m_subject;
    QLineEdit* m_attachment;
    QString m_attachmentPath;
};
