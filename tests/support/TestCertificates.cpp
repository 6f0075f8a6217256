/*
 * Makes short-lived certificates with the openssl program and gives out their paths. The first
 * request for the folder or a file creates a temporary folder and fills it through a chain of
 * openssl runs; later requests reuse it. The folder is removed when the static object that owns it
 * is destroyed at program exit.
 */
#include "support/TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs openssl and waits up to 30 seconds. Its error output is merged with its normal output, so
// the failure added to the running test shows whatever it printed. A program that does not start
// or finish in time, or a nonzero exit code, gives false.
bool Openssl(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "openssl " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                      << process.readAll().toStdString();
        return false;
    }
    return true;
}

// The folder of the certificates, made on first use.
const QTemporaryDir& Certificates()
{
    static QTemporaryDir dir;
    // The initializer runs once, on the first call, and its result is kept; a failed attempt is
    // not repeated.
    static const bool made = [] {
        const auto path = [](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        // Shared by the three runs that make a key: an elliptic curve key, with -nodes leaving it
        // unencrypted so that no passphrase is asked for.
        const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        // Used twice, for the signed server certificate through the extension file and for the
        // untrusted one on the command line, so both cover the same names and differ in who signed
        // them.
        const QString san = QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost");
        QFile ext(path("server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write(san.toLatin1() + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        // Closing flushes the text to disk before openssl reads it in the signing step.
        ext.close();
        // The order matters: the authority's key and certificate must exist before they sign the
        // server's request, and && stops the chain at the first failure. The last certificate is
        // signed with its own key, so ca.pem does not vouch for it.
        return Openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                   + QStringList{QStringLiteral("-keyout"), path("ca.key"), QStringLiteral("-out"), path("ca.pem"),
                                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                 QStringLiteral("/CN=Marklow Test CA"), QStringLiteral("-addext"),
                                 QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                 QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
            && Openssl(QStringList{QStringLiteral("req")} + ec
                + QStringList{QStringLiteral("-keyout"), path("server.key"), QStringLiteral("-out"), path("server.csr"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")})
            && Openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), path("server.csr"),
                        QStringLiteral("-CA"), path("ca.pem"), QStringLiteral("-CAkey"), path("ca.key"),
                        QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), path("server.pem"),
                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), path("server.ext")})
            && Openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                + QStringList{QStringLiteral("-keyout"), path("untrusted.key"), QStringLiteral("-out"),
                              path("untrusted.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), san});
    }();
    // This is checked on each call, so after a failed attempt every test that asks for a
    // certificate fails, not just the first.
    EXPECT_TRUE(made) << "the test certificates were not made";
    return dir;
}

} // namespace

QString TestCertificates::Folder()
{
    return Certificates().path();
}

QString TestCertificates::File(const QString& name)
{
    // Only joins the name to the folder; whether such a file exists is not checked.
    return Certificates().filePath(name);
}
