/*
 * Builds the form for the service's address and its optional certificate authority file, and
 * returns both trimmed, so that blanks pasted around them do not become part of an address or a
 * path.
 */
#include "net/web/ui/CGBDialogWebChangeUploadAddress.h"

#include "widgets/CertificateFileButton.h"
#include "widgets/DialogForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogWebChangeUploadAddress::CGBDialogWebChangeUploadAddress(
    const QString& address, const QString& caFile, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Change Upload Address"));
    DialogForm form(this);
    form.Text(QStringLiteral("WARNING: Do not change the upload address unless asked to by Quorvel Software."));
    m_address = form.Edit(QStringLiteral("New Web Upload Address"), 1028, address);
    m_address->setMinimumWidth(420);
    m_caFile = form.Edit(QStringLiteral("Certificate authority file (empty: the system's certificates)"), 1029, caFile);
    auto* row = new QHBoxLayout;
    // The stretch takes the spare width, which pushes the button to the end of the row.
    row->addStretch(1);
    // The button works on the file's edit box, so that box must be made first.
    row->addWidget(new CertificateFileButton(m_caFile, 1030, this));
    form.Layout()->addLayout(row);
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
