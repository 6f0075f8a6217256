/*
 * Collects a subject, a body and at most one attached file into the message that the mail steps
 * send. AttachFile keeps the full path in a member and shows only the file name, and Message reads
 * the path from that member, not from the field on screen.
 */
#include "net/mail/ui/CGBDialogEmailMessage.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "widgets/DialogForm.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CGBDialogEmailMessage::CGBDialogEmailMessage(const QString& signature, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Email Message"));
    DialogForm form(this);
    m_subject = form.Edit(QStringLiteral("Subject:"), 1028, QString());
    form.Text(QStringLiteral("Message:"));
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("1080"));
    m_message->setMinimumSize(420, 160);
    form.Layout()->addWidget(m_message, 1);
    form.Shown(1129, signature);
    m_attachment = form.Shown(1154, QString());
    auto* attach = new QPushButton(QStringLiteral("Attach File"), this);
    attach->setObjectName(QStringLiteral("1126"));
    // Keeps Enter from opening the file chooser by way of this button.
    attach->setAutoDefault(false);
    connect(attach, &QPushButton::clicked, this, &CGBDialogEmailMessage::AttachFile);
    form.Layout()->addWidget(attach, 0, Qt::AlignLeft);
    form.Finish();
}

void CGBDialogEmailMessage::AttachFile()
{
    Prompt::FileRequest request;
    request.filter = QStringLiteral("All Files (*)");
    const std::optional<QString> path = AppState::Global().prompt->AskFileName(request);
    // Cancelling the chooser leaves an attachment chosen earlier in place.
    if (!path || path->isEmpty())
        return;
    m_attachmentPath = *path;
    // A path ending in "letters/trip.pdf" is shown as "Attachment: trip.pdf".
    m_attachment->setText(QStringLiteral("Attachment: ") + QFileInfo(*path).fileName());
}

MailSteps::Message CGBDialogEmailMessage::Message() const
{
    // The body gets carriage returns before its line feeds; the path is empty when no file was
    // chosen.
    return {m_subject->text(), m_message->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), m_attachmentPath};
}
