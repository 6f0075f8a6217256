#pragma once

#include <QString>

// Certificates made with openssl once per test program, valid for two days: a certificate
// authority of the test's own ("ca"), a server certificate it signed for 127.0.0.1 and
// localhost ("server"), and a self-signed one for the same names that no client trusts
// ("untrusted"), each as NAME.pem with its key NAME.key.
class TestCertificates
{
public:
    static QString Folder();
    static QString File(const QString& name);
    // The authority that signed the server's certificate.
    static QString CaFile() { return File(QStringLiteral("ca.pem")); }
};
