#pragma once

#include <QDialog>

class QLineEdit;

// "Change Upload Address": the data web address of the web service and, for a service whose
// certificate the system does not know, the certificate authority file to trust.
class CGBDialogWebChangeUploadAddress : public QDialog
{
    Q_OBJECT
public:
    CGBDialogWebChangeUploadAddress(const QString& address, const QString& caFile, QWidget* parent = nullptr);

    QString Address() const;
    QString CaFile() const;

private:
    QLineEdit* m_address;
    QLineEdit* m_caFile;
};
