#include "net/web/ui/CGBDialogWebChangeUploadAddress.h"

#include "net/web/ui/WebForm.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CGBDialogWebChangeUploadAddress::CGBDialogWebChangeUploadAddress(
    const QString& address, const QString& caFile, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Change Upload Address"));
    WebForm form(this);
    form.Text(QStringLiteral("WARNING: Do not change the upload address unless asked to by Quorvel Software."));
    m_address = form.Edit(QStringLiteral("New Web Upload Address"), 1028, address);
    m_address->setMinimumWidth(420);
    m_caFile = form.Edit(QStringLiteral("Certificate authority file (empty: the system's certificates)"), 1029, caFile);
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setObjectName(QStringLiteral("1030"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(browse);
    form.Layout()->addLayout(row);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Certificate Authority"),
            m_caFile->text(), QStringLiteral("Certificates (*.pem *.crt);;All Files (*)"));
        if (!chosen.isEmpty())
            m_caFile->setText(chosen);
    });
    form.Finish();
}

QString CGBDialogWebChangeUploadAddress::Address() const
{
    return m_address->text().trimmed();
}

QString CGBDialogWebChangeUploadAddress::CaFile() const
{
    return m_caFile->text().trimmed();
}
