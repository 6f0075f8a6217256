#pragma once

#include <QPushButton>

class QLineEdit;

// "Browse..." beside the edit of a certificate authority file: the file the teacher chooses
// when the prompt asks for one replaces the edit's path. The web and the mail settings name such a file for a
// school whose own authority signed its servers' certificates.
class CertificateFileButton : public QPushButton
{
    Q_OBJECT
public:
    CertificateFileButton(QLineEdit* path, int id, QWidget* parent);
};
