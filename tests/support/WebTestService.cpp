#include "support/WebTestService.h"

#include "net/web/WebSession.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QString ScriptPath()
{
    return QStringLiteral(MARKLOW_TESTS_DIR "/net/web_service.py");
}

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

// The folder with ca.pem, server.pem/key and untrusted.pem/key, made on first use.
const QTemporaryDir& Certificates()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const auto path = [](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        const QString san = QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost");
        QFile ext(path("server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write(san.toLatin1() + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        ext.close();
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
    EXPECT_TRUE(made) << "the test certificates were not made";
    return dir;
}

} // namespace

QString WebTestService::CaFile()
{
    return Certificates().filePath(QStringLiteral("ca.pem"));
}

WebTestService::WebTestService()
    : WebTestService(Options())
{
}

WebTestService::WebTestService(const Options& options)
{
    static const char* const kFaults[] = {"none", "fail", "slow", "drop", "bad-token"};
    const QString certificate = options.untrusted ? QStringLiteral("untrusted") : QStringLiteral("server");
    const QTemporaryDir& certificates = Certificates();
    const QStringList arguments = {ScriptPath(),
                                   QStringLiteral("--folder"), m_dir.path(),
                                   QStringLiteral("--cert"), certificates.filePath(certificate + QStringLiteral(".pem")),
                                   QStringLiteral("--key"), certificates.filePath(certificate + QStringLiteral(".key")),
                                   QStringLiteral("--fault"), QString::fromLatin1(kFaults[int(options.fault)]),
                                   QStringLiteral("--delay"), QString::number(options.delaySeconds),
                                   QStringLiteral("--fault-ops"), options.faultOps.join(QLatin1Char(','))};
    m_server = std::make_unique<PythonServer>(arguments, "the test web service");
}

WebTestService::~WebTestService() = default;

QString WebTestService::Address() const
{
    return QStringLiteral("https://127.0.0.1:%1/members/processor.ashx").arg(Port());
}

QJsonArray WebTestService::Query(const QString& sql) const
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json, sqlite3, sys\n"
                        "rows = sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchall()\n"
                        "print(json.dumps([[v if not isinstance(v, bytes) else '' for v in r] for r in rows]))"),
         m_dir.filePath(QStringLiteral("service.sqlite")), sql});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        ADD_FAILURE() << "query failed: " << sql.toStdString() << process.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

int WebTestService::RequestCount() const
{
    return Query(QStringLiteral("SELECT count(*) FROM requests")).at(0).toArray().at(0).toInt();
}

void WebTestService::Serve(WebSession& session, PasswordStore* passwords) const
{
    session.Reset();
    session.address = Address();
    session.caFile = CaFile();
    session.timeoutMs = 10000;
    session.passwords = passwords;
}
