/*
 * Drives the mail command of the command-line tool end to end and judges it from outside, by its
 * exit code, its error text and the messages a local SMTP server recorded. Each test takes the
 * shared options from Common, adds its own and hands them to Mail. Exit code 0 stands for a sent
 * message, 1 for an attempt that failed and 2 for a command line the tool does not accept.
 * Googletest builds a new fixture, and with it a new recording server, for each test.
 */
#include "MailTestFile.h"
#include "support/PythonServer.h"
#include "support/RecordingSmtpServer.h"

#include "tools/MarklowToolFixture.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Runs `marklow-tool mail` of this build against the recording server (implicit TLS).
class MailToolTest : public MarklowToolTest
{
protected:
    Run Mail(const QStringList& arguments) { return Tool(QStringList{QStringLiteral("mail")} + arguments); }

    // Port 0 selects the fixture's own server; a test with another peer passes that peer's port.
    // The call also has a side effect: it writes the password, followed by a newline, to a file in
    // the test's folder, because the tool takes a path and not the password itself.
    QStringList Common(const QString& to, int port = 0, int timeoutMs = 5000)
    {
        return {QStringLiteral("--server"), QStringLiteral("localhost"), QStringLiteral("--port"), QString::number(port ? port : server.Port()),
                QStringLiteral("--security"), QStringLiteral("tls"), QStringLiteral("--ca"), RecordingSmtpServer::CaFile(),
                QStringLiteral("--user"), QString::fromLatin1(RecordingSmtpServer::kUser), QStringLiteral("--password-file"),
                WriteMailTestFile(env.dir(), QStringLiteral("password"), QByteArray(RecordingSmtpServer::kPassword) + "\n"),
                QStringLiteral("--from"), QStringLiteral("teacher@school.test"), QStringLiteral("--to"), to,
                QStringLiteral("--timeout-ms"), QString::number(timeoutMs)};
    }

    RecordingSmtpServer server{RecordingSmtpServer::Options::With(RecordingSmtpServer::Tls::Implicit)};
};

} // namespace

TEST_F(MailToolTest, SendsAMessageWithAnAttachment)
{
    const Run run = Mail(Common(QStringLiteral("parent@home.test"))
                         + QStringList{QStringLiteral("--subject"), QStringLiteral("Report"), QStringLiteral("--body-file"),
                                       WriteMailTestFile(env.dir(), QStringLiteral("body.txt"), "Dear parent,\nsee the report."),
                                       QStringLiteral("--attach"),
                                       WriteMailTestFile(env.dir(), QStringLiteral("report.htm"), "<p>A</p>")});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    ASSERT_EQ(server.Messages().size(), 1);
    const QJsonArray parts = server.Messages()[0].value(QStringLiteral("parts")).toArray();
    // The body is the first part and the attachment the second. ASSERT ends the test here if a
    // part is absent, before parts[1] is read.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("report.htm"));
}

TEST_F(MailToolTest, AFailurePrintsTheErrorLineAndExitsOne)
{
    const Run refused = Mail(Common(QStringLiteral("refused@home.test")));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("An error occured sending the message, Error:8004020C Description:The server refused a recipient"))
        << refused.err.constData();

    const Run unreadable = Mail(Common(QStringLiteral("parent@home.test"))
                                + QStringList{QStringLiteral("--attach"), env.dir() + QStringLiteral("/missing.htm")});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.err.contains("Error:80070002")) << unreadable.err.constData();
    // Covers both runs above: neither the refused recipient nor the unreadable attachment may
    // leave a message on the server, not even one without its attachment.
    EXPECT_TRUE(server.Messages().isEmpty());

    // Code 2 keeps a wrong command line apart from a failed send: here options are absent, and
    // below the value of --auth is unknown.
    EXPECT_EQ(Mail({QStringLiteral("--server"), QStringLiteral("localhost")}).exitCode, 2);
    EXPECT_EQ(Mail(Common(QStringLiteral("a@b.test")) + QStringList{QStringLiteral("--auth"), QStringLiteral("kerberos")}).exitCode, 2);
}

// A TLS peer that sends a byte a second, never a whole record: the time-out covers the
// handshake and each record as a whole.
TEST_F(MailToolTest, APeerThatDripsEndsAtTheTimeOut)
{
    for (const char* mode : {"handshake", "record"}) {
        // Built inside the loop, so each mode gets a peer of its own.
        const PythonServer drip({RecordingSmtpServer::DataPath(QStringLiteral("../net/drip_server.py")),
                                    QStringLiteral("--cert"), RecordingSmtpServer::DataPath(QStringLiteral("net/server.pem")),
                                    QStringLiteral("--key"), RecordingSmtpServer::DataPath(QStringLiteral("net/server.key")),
                                    QStringLiteral("--mode"), QLatin1String(mode)},
            "the dripping peer");
        QElapsedTimer timer;
        timer.start();
        const Run run = Mail(Common(QStringLiteral("parent@home.test"), drip.Port(), 3000));
        EXPECT_EQ(run.exitCode, 1) << mode << run.err.constData();
        // With a byte each second, a limit of 3000 ms that restarted at each byte would never run
        // out. Counted over the whole handshake or record it ends the run, and the bound leaves
        // 6000 ms more for starting and stopping the tool.
        EXPECT_LT(timer.elapsed(), 9000) << mode;
    }
}
