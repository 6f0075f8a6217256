/*
 * Runs a Python web service for one test and gives the test ways to reach it, steer it and read
 * its database. The constructor turns the options into command-line arguments and starts the
 * process; Serve then points a web session at its address and certificate authority. The temporary
 * folder is shared with the process: the fault rate is passed through a file in it. Queries go
 * over the process's own question channel, not over HTTPS, so they work whatever fault the service
 * plays.
 */
#include "support/WebTestService.h"

#include "net/web/WebSession.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The build has to define MARKLOW_TESTS_DIR as a string literal, since it is joined to the rest of
// the path at compile time.
QString ScriptPath()
{
    return QStringLiteral(MARKLOW_TESTS_DIR "/net/web_service.py");
}

} // namespace

QString WebTestService::CaFile()
{
    return TestCertificates::CaFile();
}

WebTestService::WebTestService()
    : WebTestService(Options())
{
}

WebTestService::WebTestService(const Options& options)
{
    // Indexed by the value of Fault, so the names must stay in the order of that enum:
    // Fault::Refuse is 6 and picks "refuse". A fault added in one place only shifts the names or
    // reads past the end.
    static const char* const kFaults[] = {"none", "fail", "slow", "drop", "bad-token", "long-token", "refuse",
                                         "lose-answer", "stall", "mixed"};
    const QString certificate = options.untrusted ? QStringLiteral("untrusted") : QStringLiteral("server");
    const QStringList arguments = {ScriptPath(),
                                   QStringLiteral("--folder"), m_dir.path(),
                                   QStringLiteral("--cert"), TestCertificates::File(certificate + QStringLiteral(".pem")),
                                   QStringLiteral("--key"), TestCertificates::File(certificate + QStringLiteral(".key")),
                                   QStringLiteral("--fault"), QString::fromLatin1(kFaults[int(options.fault)]),
                                   QStringLiteral("--delay"), QString::number(options.delaySeconds),
                                   QStringLiteral("--fault-ops"), options.faultOps.join(QLatin1Char(',')),
                                   QStringLiteral("--fault-except"), options.exceptOps.join(QLatin1Char(',')),
                                   QStringLiteral("--refuse-code"), QString::number(options.refuseCode),
                                   QStringLiteral("--protocol"), QString::number(options.protocol),
                                   QStringLiteral("--seed"), QString::number(options.seed),
                                   QStringLiteral("--stdin-queries")};
    m_server = std::make_unique<PythonServer>(arguments, "the test web service");
}

// Members go in reverse order of declaration: m_server is destroyed before m_dir, so the folder
// outlasts the server object that was given its path.
WebTestService::~WebTestService() = default;

QString WebTestService::Address() const
{
    return QStringLiteral("https://127.0.0.1:%1/members/processor.ashx").arg(Port());
}

QJsonArray WebTestService::Query(const QString& sql) const
{
    // The service answers on its own connection to its database, once no request is being acted on.
    const QByteArray line = QJsonDocument(QJsonArray{sql}).toJson(QJsonDocument::Compact);
    // A JSON array of one string, less its brackets, is that string quoted and escaped: ["SELECT
    // 1"] is sent as "SELECT 1" with its quotes. Line breaks in the SQL are escaped too, so a
    // question stays on one line.
    const QJsonDocument answer = QJsonDocument::fromJson(m_server->Ask(line.mid(1, line.size() - 2)));
    if (!answer.isArray()) {
        ADD_FAILURE() << "query failed: " << sql.toStdString() << " " << answer.toJson().toStdString();
        return {};
    }
    return answer.array();
}

int WebTestService::RequestCount() const
{
    // The answer is one row of one value, such as [[7]]. After a failed query the array is empty
    // and this chain gives 0, with the failure already recorded by Query.
    return Query(QStringLiteral("SELECT count(*) FROM requests")).at(0).toArray().at(0).toInt();
}

void WebTestService::SetFaultRate(double rate) const
{
    QFile file(m_dir.filePath(QStringLiteral("fault-rate")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(rate)) < 0)
        ADD_FAILURE() << "the fault rate was not written";
}

void WebTestService::Serve(WebSession& session, PasswordStore* passwords) const
{
    // Reset comes first so that it cannot undo the settings made below.
    session.Reset();
    session.address = Address();
    session.caFile = CaFile();
    session.timeoutMs = 10000;
    session.passwords = passwords;
}
