#include "widgets/CertificateFileButton.h"

#include <QFileDialog>
#include <QLineEdit>

CertificateFileButton::CertificateFileButton(QLineEdit* path, int id, QWidget* parent)
    : QPushButton(QStringLiteral("Browse..."), parent)
{
    setObjectName(QString::number(id));
    connect(this, &QPushButton::clicked, this, [this, path] {
        const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Certificate Authority"), path->text(),
            QStringLiteral("Certificates (*.pem *.crt);;All Files (*)"));
        if (!chosen.isEmpty())
            path->setText(chosen);
    });
}
