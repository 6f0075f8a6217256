/*
 * Tests the SMTP client end to end against a separate server program that records the commands and
 * messages it gets. A test starts that server with chosen TLS, certificate and extension options,
 * connects with matching or deliberately different settings, sends, and then reads the records
 * back. Sign-in and certificate refusals run as parameterized tests on the same fixture. Messages
 * are read after the connection has gone out of scope, so that the dialogue is over by then.
 */
#include "support/RecordingSmtpServer.h"

#include "net/mail/CQubSMTPConnection.h"
#include "MailTestFile.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/CQubSMTPMessage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using Security = CQubSMTPConnection::Security;
using Tls = RecordingSmtpServer::Tls;

// Sends through the recording server with this client, verifying the server against
// the test CA.
class SmtpServerTest : public ::testing::Test
{
protected:
    SmtpServerTest()
    {
        message.m_from = CQubSMTPAddress(QStringLiteral("Ann Lee"), QStringLiteral("teacher@school.test"));
        message.m_to = {CQubSMTPAddress(QString(), QStringLiteral("parent@home.test"))};
        message.m_subject = QStringLiteral("Report");
        message.SetTextBody(QStringLiteral("Hello"));
    }

    // Creates, configures and signs in within one step and lets the exception through, so tests
    // that expect a failure wrap the call in ErrorOf. The TLS mode is what the client asks for,
    // which need not be what the server was started with.
    std::unique_ptr<CQubSMTPConnection> Connect(const RecordingSmtpServer& server, Tls tls, int auth,
                                                const QString& host = QStringLiteral("127.0.0.1"),
                                                const QString& caFile = RecordingSmtpServer::CaFile())
    {
        auto connection = std::make_unique<CQubSMTPConnection>(env.clock());
        connection->SetCaFile(caFile);
        // The recording server is a Python program that parses and records each message
        // before it answers: on a loaded machine (a parallel test run under the sanitizers)
        // that takes seconds. Only a failing test waits this long.
        connection->SetResponseTimeout(30000);
        // Tls::None becomes Opportunistic, which is not a ban on encryption: the client still
        // upgrades if the server offers STARTTLS.
        const Security security = tls == Tls::Implicit ? Security::Implicit
                                  : tls == Tls::StartTls ? Security::StartTls
                                                         : Security::Opportunistic;
        connection->Connect(host, auth, QString::fromLatin1(RecordingSmtpServer::kUser),
                            QString::fromLatin1(RecordingSmtpServer::kPassword), server.Port(), security);
        return connection;
    }

    // The error of `action`, or null.
    std::optional<CQubSMTPException> ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CQubSMTPException& error) {
            return error;
        }
        return std::nullopt;
    }

    QString File(const QString& name, const QByteArray& content)
    {
        return WriteMailTestFile(env.dir(), name, content);
    }

    TestEnvironment env;
    CQubSMTPMessage message{env.clock()};
};

struct SignInCase {
    Tls tls;
    int auth;
    // The name expected in the server's record. For AUTH_AUTO it is the mechanism the client
    // should pick by itself.
    const char* mechanism;
};

// Names the case in test listings instead of printing its bytes.
void PrintTo(const SignInCase& c, std::ostream* out)
{
    *out << (c.tls == Tls::Implicit ? "implicit TLS, " : "STARTTLS, ") << c.mechanism;
}

// The parameter comes in through WithParamInterface, because TestWithParam would bring in the Test
// base class a second time.
class SignInTest : public SmtpServerTest, public ::testing::WithParamInterface<SignInCase>
{
};

} // namespace

TEST_P(SignInTest, SignsInOverTlsAndDelivers)
{
    const SignInCase& c = GetParam();
    RecordingSmtpServer server(RecordingSmtpServer::Options::With(c.tls));
    ASSERT_NE(server.Port(), 0);
    {
        auto connection = Connect(server, c.tls, c.auth);
        connection->SendMessage(message);
    }
    const QList<QJsonObject> messages = server.Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].value(QStringLiteral("mechanism")).toString(), QString::fromLatin1(c.mechanism));
    EXPECT_EQ(messages[0].value(QStringLiteral("rcpt_tos")).toArray().first().toString(), QStringLiteral("parent@home.test"));

    // Only the greeting and STARTTLS itself went in clear.
    QStringList clear;
    // Records without a tls field, such as the one holding the server name, are passed over. With
    // STARTTLS two lines may be in clear, the first EHLO and STARTTLS itself; with implicit TLS
    // none may, so a sign-in command sent in clear would make the count wrong.
    for (const QJsonValue& record : server.Records()) {
        if (record.toObject().contains(QStringLiteral("tls")) && !record.toObject().value(QStringLiteral("tls")).toBool())
            clear << record.toObject().value(QStringLiteral("line")).toString();
    }
    const QStringList expected = c.tls == Tls::StartTls ? QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS")} : QStringList{};
    ASSERT_EQ(clear.size(), expected.size()) << clear.join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < clear.size(); ++i)
        EXPECT_TRUE(clear[i].startsWith(expected[i]));
}

std::string SignInName(const ::testing::TestParamInfo<SignInCase>& info)
{
    // GoogleTest accepts only letters, digits and underscores here and wants each name once. So
    // CRAM-MD5 over STARTTLS becomes StartTls_CRAM_MD5, and the automatic case is called Auto
    // because it would otherwise share Implicit_NTLM with the explicit one.
    std::string name = std::string(info.param.tls == Tls::Implicit ? "Implicit" : "StartTls") + "_"
                       + (info.param.auth == CQubSMTPConnection::AUTH_AUTO ? "Auto" : info.param.mechanism);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The server's LOGIN prompts read "User Name" and "Password": the client does not depend
// on their wording.
INSTANTIATE_TEST_SUITE_P(
    Mechanisms, SignInTest,
    ::testing::Values(SignInCase{Tls::Implicit, CQubSMTPConnection::AUTH_PLAIN, "PLAIN"},
                      SignInCase{Tls::Implicit, CQubSMTPConnection::AUTH_LOGIN, "LOGIN"},
                      SignInCase{Tls::Implicit, CQubSMTPConnection::AUTH_CRAM_MD5, "CRAM-MD5"},
                      SignInCase{Tls::Implicit, CQubSMTPConnection::AUTH_NTLM, "NTLM"},
                      SignInCase{Tls::Implicit, CQubSMTPConnection::AUTH_AUTO, "NTLM"},
                      SignInCase{Tls::StartTls, CQubSMTPConnection::AUTH_PLAIN, "PLAIN"},
                      SignInCase{Tls::StartTls, CQubSMTPConnection::AUTH_LOGIN, "LOGIN"},
                      SignInCase{Tls::StartTls, CQubSMTPConnection::AUTH_CRAM_MD5, "CRAM-MD5"},
                      SignInCase{Tls::StartTls, CQubSMTPConnection::AUTH_NTLM, "NTLM"},
                      SignInCase{Tls::StartTls, CQubSMTPConnection::AUTH_AUTO, "NTLM"}),
    SignInName);

TEST_F(SmtpServerTest, APlainConnectionIsUpgradedWhenTheServerOffersStartTls)
{
    RecordingSmtpServer server(RecordingSmtpServer::Options::With(Tls::StartTls));
    {
        // Does not insist on TLS, yet must end up encrypted. The host is given as a name because
        // the server name sent in a TLS handshake may not be an IP address.
        auto connection = Connect(server, Tls::None, CQubSMTPConnection::AUTH_AUTO, QStringLiteral("localhost"));
        EXPECT_TRUE(connection->IsEncrypted());
        connection->SendMessage(message);
    }
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_TRUE(server.Messages()[0].value(QStringLiteral("tls")).toBool());
    // The server's name went out with the handshake.
    EXPECT_TRUE(server.Records().contains(QJsonObject{{QStringLiteral("sni"), QStringLiteral("localhost")}}));
}

TEST_F(SmtpServerTest, AutomaticChoiceFollowsTheOrderOfPreference)
{
    auto options = RecordingSmtpServer::Options::With(Tls::Implicit);
    // With the two preferred mechanisms withheld, LOGIN and PLAIN remain, and LOGIN has to win.
    options.exclude = QStringList{QStringLiteral("NTLM"), QStringLiteral("CRAM-MD5")};
    RecordingSmtpServer server(options);
    {
        auto connection = Connect(server, Tls::Implicit, CQubSMTPConnection::AUTH_AUTO);
        connection->SendMessage(message);
    }
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_EQ(server.Messages()[0].value(QStringLiteral("mechanism")).toString(), QStringLiteral("LOGIN"));
}

TEST_F(SmtpServerTest, ATextAndAttachmentsArriveIntact)
{
    QByteArray big(512 * 1024, '\0');
    // Bits 24 to 31 of the product give bytes that jump about: 00, 9E and 3C for i = 0, 1 and 2.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 2654435761u >> 24);
    // The line with a single dot would end the message in SMTP if the client did not double it.
    // The two accented letters fit Latin-1, which is why that character set is expected below,
    // with one byte for each.
    message.SetTextBody(QStringLiteral("Gr\u00fc\u00dfe\n.\nfrom class 7B"));
    for (const auto& [name, content] : {std::pair{QStringLiteral("report.htm"), QByteArray("<p>A</p>")},
                                        std::pair{QStringLiteral("class.mkb"), big}}) {
        CQubSMTPBodyPart part;
        part.SetFilename(File(name, content));
        message.AddBodyPart(part);
    }
    RecordingSmtpServer server(RecordingSmtpServer::Options::With(Tls::Implicit));
    {
        auto connection = Connect(server, Tls::Implicit, CQubSMTPConnection::AUTH_AUTO, QStringLiteral("localhost"));
        connection->SendMessage(message);
    }
    ASSERT_EQ(server.Messages().size(), 1);
    const QJsonArray parts = server.Messages()[0].value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 3);
    const auto payload = [&](int i) { return QByteArray::fromBase64(parts[i].toObject().value(QStringLiteral("payload")).toString().toLatin1()); };
    // In the expected text below the literal is split after the DF escape, as the following e is
    // also a hex digit and would be read as part of it. The bare line feeds of the text arrive as
    // CRLF.
    EXPECT_EQ(parts[0].toObject().value(QStringLiteral("charset")).toString(), QStringLiteral("iso-8859-1"));
    // The line end before the next part's boundary belongs to the text.
    EXPECT_EQ(payload(0), QByteArray("Gr\xFC\xDF" "e\r\n.\r\nfrom class 7B\r\n"));
    EXPECT_EQ(parts[1].toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("report.htm"));
    EXPECT_EQ(payload(1), QByteArray("<p>A</p>"));
    EXPECT_EQ(parts[2].toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("class.mkb"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing half a megabyte.
    EXPECT_TRUE(payload(2) == big);
}

TEST_F(SmtpServerTest, ARefusedRecipientIsFollowedByAMessageThatArrives)
{
    RecordingSmtpServer server(RecordingSmtpServer::Options::With(Tls::StartTls));
    std::optional<CQubSMTPException> refused;
    {
        auto connection = Connect(server, Tls::StartTls, CQubSMTPConnection::AUTH_AUTO);
        CQubSMTPMessage first = message;
        first.m_to = {CQubSMTPAddress(QString(), QStringLiteral("refused@home.test"))};
        refused = ErrorOf([&] { connection->SendMessage(first); });
        // Reuses the same connection, so the failed transaction must have been reset for this send
        // to pass. An exception here is not caught and would fail the test.
        connection->SendMessage(message);
    }
    ASSERT_TRUE(refused);
    // Compares the whole text meant for the user, letter for letter, so a change of wording in the
    // client has to be made here too. It holds the full error value in hexadecimal and the
    // server's own reply in brackets.
    EXPECT_EQ(refused->UserMessage(), QStringLiteral("An error occured sending the message, Error:8004020C\n"
                                                     "Description:The server refused a recipient (550 5.1.1 No such user here)"));
    const QList<QJsonObject> messages = server.Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].value(QStringLiteral("rcpt_tos")).toArray().first().toString(), QStringLiteral("parent@home.test"));
    EXPECT_TRUE(server.Lines().contains(QStringLiteral("RSET")));
}

TEST_F(SmtpServerTest, DeliveryNotificationsOnlyWhenAdvertised)
{
    message.m_dsnNotify = CQubSMTPMessage::DSN_SUCCESS | CQubSMTPMessage::DSN_FAILURE;
    for (const bool dsn : {true, false}) {
        auto options = RecordingSmtpServer::Options::With(Tls::Implicit);
        options.dsn = dsn;
        RecordingSmtpServer server(options);
        {
            auto connection = Connect(server, Tls::Implicit, CQubSMTPConnection::AUTH_NTLM);
            connection->SendMessage(message);
        }
        EXPECT_EQ(server.Messages().size(), 1);
        // Whole lines are compared, so the plain RCPT command is not found within the one that
        // carries NOTIFY. In each round exactly one of the two forms has to be present.
        const QStringList lines = server.Lines();
        EXPECT_EQ(lines.contains(QStringLiteral("RCPT TO:<parent@home.test> NOTIFY=SUCCESS,FAILURE")), dsn);
        EXPECT_EQ(lines.contains(QStringLiteral("RCPT TO:<parent@home.test>")), !dsn);
    }
}

struct CertificateCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores
    // and must differ from the others.
    const char* name;
    Tls tls;
    const char* certificate;
    // False passes an empty path instead of the test CA's file, so the issuer of the server's
    // certificate is expected to be unknown.
    bool trustTestCa;
    // Looked for within the technical error text, while the advice is looked for in the message
    // meant for the user.
    const char* reason;
    const char* advice; // what the teacher is told to do
};

void PrintTo(const CertificateCase& c, std::ostream* out)
{
    *out << c.name;
}

class CertificateTest : public SmtpServerTest, public ::testing::WithParamInterface<CertificateCase>
{
};

TEST_P(CertificateTest, IsRefusedWithItsReasonBeforeAnythingIsSent)
{
    const CertificateCase& c = GetParam();
    auto options = RecordingSmtpServer::Options::With(c.tls);
    options.certificate = QString::fromLatin1(c.certificate);
    RecordingSmtpServer server(options);
    const QString caFile = c.trustTestCa ? RecordingSmtpServer::CaFile() : QString();
    // The exception comes out of Connect itself, so there is never a connection to send with.
    // PLAIN would hand over the password itself if sign-in went ahead with an unverified server.
    const std::optional<CQubSMTPException> error =
        ErrorOf([&] { Connect(server, c.tls, CQubSMTPConnection::AUTH_PLAIN, QStringLiteral("localhost"), caFile); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->CodeValue(), std::uint32_t(CQubSMTPException::TlsHandshake));
    EXPECT_TRUE(error->GetErrorText().contains(QLatin1String(c.reason))) << error->GetErrorText().toStdString();
    EXPECT_TRUE(error->UserMessage().contains(QLatin1String(c.advice))) << error->UserMessage().toStdString();
    // With STARTTLS only EHLO and STARTTLS itself reached the server.
    const QStringList lines = server.Lines();
    // A failed handshake is not followed by QUIT, which would raise the count to 3 or 1.
    EXPECT_EQ(lines.size(), c.tls == Tls::StartTls ? 2 : 0) << lines.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CertificateTest,
    ::testing::Values(CertificateCase{"WrongName", Tls::Implicit, "wrongname", true, "hostname mismatch", "Check the host name"},
                      CertificateCase{"Untrusted", Tls::Implicit, "untrusted", true, "self-signed certificate",
                                      "certificate authority file in Configure Email"},
                      CertificateCase{"NotInTheSystemStore", Tls::Implicit, "server", false,
                                      "unable to get local issuer certificate", "certificate authority file in Configure Email"},
                      CertificateCase{"WrongNameAfterStartTls", Tls::StartTls, "wrongname", true, "hostname mismatch",
                                      "Check the host name"}),
    [](const ::testing::TestParamInfo<CertificateCase>& info) { return std::string(info.param.name); });

TEST_F(SmtpServerTest, StartTlsRequiredButNotOfferedIsRefused)
{
    RecordingSmtpServer server(RecordingSmtpServer::Options::With(Tls::None));
    // CRAM-MD5 may run without encryption, so it is the demand for STARTTLS alone that stops the
    // sign-in.
    const std::optional<CQubSMTPException> error =
        ErrorOf([&] { Connect(server, Tls::StartTls, CQubSMTPConnection::AUTH_CRAM_MD5); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->CodeValue(), std::uint32_t(CQubSMTPException::StartTlsRefused));
    EXPECT_EQ(server.Lines().size(), 2); // EHLO and QUIT
}

TEST_F(SmtpServerTest, ConnectsOverIpv6)
{
    auto options = RecordingSmtpServer::Options::With(Tls::Implicit);
    // Needs an IPv6 loopback address on the test machine. The certificate has to cover ::1 as
    // well, since it is checked against the host given to Connect.
    options.host = QStringLiteral("::1");
    RecordingSmtpServer server(options);
    {
        auto connection = Connect(server, Tls::Implicit, CQubSMTPConnection::AUTH_CRAM_MD5, QStringLiteral("::1"));
        connection->SendMessage(message);
    }
    EXPECT_EQ(server.Messages().size(), 1);
}
