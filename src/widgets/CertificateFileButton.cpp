/*
 * A click asks the program-wide prompt for a file, starting from the edit's current path, and
 * writes the answer back to that edit.
 */
#include "widgets/CertificateFileButton.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"

#include <QLineEdit>

CertificateFileButton::CertificateFileButton(QLineEdit* path, int id, QWidget* parent)
    : QPushButton(QStringLiteral("Browse..."), parent)
{
    setObjectName(QString::number(id));
    connect(this, &QPushButton::clicked, this, [path] {
        Prompt* prompt = AppState::Global().prompt;
        if (!prompt)
            return;
        Prompt::FileRequest request;
        request.title = QStringLiteral("Certificate Authority");
        request.filter = QStringLiteral("Certificates (*.pem *.crt);;All Files (*)");
        request.defaultName = path->text();
        const std::optional<QString> chosen = prompt->AskFileName(request);
        // A cancelled or empty answer keeps the old path.
        if (chosen && !chosen->isEmpty())
            path->setText(*chosen);
    });
}
