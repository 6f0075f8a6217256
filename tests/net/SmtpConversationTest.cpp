/*
 * Runs the SMTP client against a scripted server on loopback and checks both the errors it reports
 * and the lines it sent. A test writes the server's half of the dialogue, starts the server, then
 * connects and perhaps sends a message. The connection is destroyed before the received lines are
 * compared, because QUIT goes out only then. One helper turns exceptions into numbers and keeps
 * the last one, so that its text can be checked afterwards.
 */
#include "MailTestFile.h"
#include "ScriptedSmtpServer.h"

#include "net/mail/CQubSMTPConnection.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/CQubSMTPMessage.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

using Security = CQubSMTPConnection::Security;

const QByteArray kGreeting = "220 mail.test ready\r\n";
// Offers neither STARTTLS, AUTH nor DSN, so it also serves as the server that lacks the extension
// under test. Adding one here would change what several tests expect.
const QByteArray kEhlo = "250-mail.test\r\n250 8BITMIME\r\n";

// A connection to a scripted server on loopback, with short time-outs.
class SmtpConversationTest : public ::testing::Test
{
protected:
    SmtpConversationTest()
    {
        message.m_from = CQubSMTPAddress(QString(), QStringLiteral("teacher@school.test"));
        message.m_to = {CQubSMTPAddress(QString(), QStringLiteral("parent@home.test"))};
        message.SetTextBody(QStringLiteral("Hello"));
    }

    // Only prepares the connection; nothing goes over the network until Connect. Tests for silence
    // shorten the limit so that it expires before the server's pause ends.
    std::unique_ptr<CQubSMTPConnection> Connection(int timeoutMs = 2000)
    {
        auto connection = std::make_unique<CQubSMTPConnection>(env.clock());
        connection->SetHeloName(QStringLiteral("client.test"));
        connection->SetResponseTimeout(timeoutMs);
        return connection;
    }

    // Connects; the error code, or 0 on success.
    std::uint32_t Connect(CQubSMTPConnection& connection, int auth = CQubSMTPConnection::AUTH_NONE,
                          const QString& user = QString())
    {
        return Code([&] {
            connection.Connect(QStringLiteral("127.0.0.1"), auth, user, QStringLiteral("pw"), server.Port(),
                               Security::Opportunistic);
        });
    }

    // Returns 0 when nothing is thrown. The exception is copied to lastError, which a later
    // success does not clear, so read it right after the call that failed. Other exception types
    // pass through and fail the test.
    std::uint32_t Code(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CQubSMTPException& error) {
            lastError = error;
            return error.CodeValue();
        }
        return 0;
    }

    // Appends the server's side of one accepted message with a single recipient: replies to MAIL,
    // RCPT and DATA, then the message text, then the final reply. The greeting and the EHLO reply
    // must already be in the script.
    ScriptedSmtpServer& Transaction(ScriptedSmtpServer& script)
    {
        return script.Reply("250 ok\r\n").Reply("250 ok\r\n").Reply("354 go\r\n").ReadData().Send("250 queued\r\n");
    }

    // Has to stay above the message, whose initializer takes the clock from it; members are built
    // in this order.
    TestEnvironment env;
    ScriptedSmtpServer server;
    CQubSMTPMessage message{env.clock()};
    std::optional<CQubSMTPException> lastError;
};

} // namespace

TEST_F(SmtpConversationTest, AcceptsASplitGreetingAndABareReply)
{
    // The 150 ms gap leaves the client with a finished line but an unfinished reply, as the hyphen
    // after 220 promises more. The EHLO reply is then a code with no text at all.
    server.Send("220-mail.test\r\n").Pause(150).Send("220 ready\r\n").Reply("250\r\n");
    server.Start();
    {
        auto connection = Connection();
        EXPECT_EQ(Connect(*connection), 0u);
        EXPECT_TRUE(connection->IsConnected());
        EXPECT_EQ(connection->GetLastCommandResponse(), QStringLiteral("250\r\n"));
    }
    EXPECT_EQ(server.Received(), QByteArrayList({"EHLO client.test", "QUIT"}));
}

// A 502 to EHLO is not fatal here because the test asks for neither sign-in nor compulsory TLS,
// which both need EHLO's list of extensions.
TEST_F(SmtpConversationTest, FallsBackToHeloWhenEhloIsUnknownAndNothingNeedsExtensions)
{
    server.Send(kGreeting).Reply("502 unknown\r\n").Reply("250 hello\r\n");
    server.Start();
    {
        auto connection = Connection();
        EXPECT_EQ(Connect(*connection), 0u);
    }
    EXPECT_EQ(server.Received(), QByteArrayList({"EHLO client.test", "HELO client.test", "QUIT"}));
}

TEST_F(SmtpConversationTest, BrokenRepliesEndTheConnectionAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedSmtpServer&)> script;
        std::uint32_t code;
    };
    // In the first case the third character is the letter O, not a zero. The last case sends 6000
    // lines of 13 bytes, 78000 in all, each with a hyphen, so the reply never finishes and a size
    // limit has to stop it.
    const Case cases[] = {
        {"malformed code", [](ScriptedSmtpServer& s) { s.Send(kGreeting).Reply("25O ok\r\n"); },
         CQubSMTPException::MalformedReply},
        {"html", [](ScriptedSmtpServer& s) { s.Send("<html>\r\n"); }, CQubSMTPException::MalformedReply},
        {"codes differ", [](ScriptedSmtpServer& s) { s.Send(kGreeting).Reply("250-a\r\n550 b\r\n"); },
         CQubSMTPException::MalformedReply},
        {"closed mid-reply", [](ScriptedSmtpServer& s) { s.Send(kGreeting).Reply("250-mail.test\r\n").Close(); },
         CQubSMTPException::ConnectionClosed},
        {"too long", [](ScriptedSmtpServer& s) { s.Send(kGreeting).Reply(QByteArray("250-padding\r\n").repeated(6000)); },
         CQubSMTPException::ReplyTooLong},
    };
    for (const Case& c : cases) {
        ScriptedSmtpServer scripted;
        c.script(scripted);
        scripted.Start();
        // The reply limit of 5 seconds lies well above the 2 seconds allowed below, so passing
        // shows that the bad reply itself ended the attempt and not a time-out.
        auto connection = Connection(5000);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(Code([&] {
                      connection->Connect(QStringLiteral("127.0.0.1"), CQubSMTPConnection::AUTH_NONE, QString(), QString(),
                                          scripted.Port(), Security::Opportunistic);
                  }),
                  c.code)
            << c.name;
        EXPECT_LT(timer.elapsed(), 2000) << c.name;
        EXPECT_FALSE(connection->IsConnected());
        // Destroyed first so that a QUIT sent on destruction would show up in the list. After a
        // broken reply none may be sent, since the two sides may no longer agree on where the
        // dialogue stands.
        connection.reset();
        EXPECT_FALSE(scripted.Received().contains("QUIT")) << c.name;
    }
}

TEST_F(SmtpConversationTest, SilenceTimesOutWithTheStepsCodeAndThePartialReply)
{
    // After one continuation line the server is silent for 1500 ms, five times the client's limit.
    // The time-out is reported under the code of the step it interrupted, here the greeting, and
    // the error keeps the unfinished reply.
    server.Send("220-mail.test\r\n").Pause(1500);
    server.Start();
    auto connection = Connection(300);
    EXPECT_EQ(Connect(*connection), std::uint32_t(CQubSMTPException::GreetingRefused));
    EXPECT_EQ(lastError->m_lastResponse, QStringLiteral("220-mail.test\r\n"));
    EXPECT_TRUE(lastError->GetErrorText().contains(QStringLiteral("300 ms")));
}

TEST_F(SmtpConversationTest, AutomaticSignInFindsAuthOnAnyLineInAnyForm)
{
    // The third server lists NTLM last, yet it is tried first: the client's own order decides. The
    // trailing space in the expected text shows that something follows NTLM on the same line.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"250-mail.test\r\n250 AUTH CRAM-MD5\r\n", "AUTH CRAM-MD5"},
        {"250-mail.test\r\n250-auth=cram-md5\r\n250 OK\r\n", "AUTH CRAM-MD5"},
        {"250-mail.test\r\n250-AUTH LOGIN CRAM-MD5 NTLM\r\n250 OK\r\n", "AUTH NTLM "},
    };
    for (const auto& [ehlo, command] : cases) {
        ScriptedSmtpServer scripted;
        // The 504 makes the sign-in fail on purpose: only the first AUTH command matters here, so
        // no mechanism has to be played through.
        scripted.Send(kGreeting).Reply(ehlo).Reply("504 not today\r\n");
        scripted.Start();
        auto connection = Connection();
        EXPECT_NE(Code([&] {
                      connection->Connect(QStringLiteral("127.0.0.1"), CQubSMTPConnection::AUTH_AUTO, QStringLiteral("ann"),
                                          QStringLiteral("pw"), scripted.Port(), Security::Opportunistic);
                  }),
                  0u);
        connection.reset();
        const QByteArrayList received = scripted.Received();
        ASSERT_GE(received.size(), 2) << ehlo.constData();
        EXPECT_TRUE(received[1].startsWith(command)) << received[1].constData();
    }
}

TEST_F(SmtpConversationTest, CredentialsAreNeverSentInClearNorWithoutACommonMechanism)
{
    struct Case {
        QByteArray ehlo;
        int auth;
        std::uint32_t code;
    };
    // LOGIN and PLAIN merely encode the password in base64, so without TLS they are refused,
    // whether asked for by name or found by automatic choice. GSSAPI alone and no AUTH line at all
    // both leave automatic choice with nothing to use.
    const Case cases[] = {
        {"250-mail.test\r\n250 AUTH LOGIN PLAIN\r\n", CQubSMTPConnection::AUTH_AUTO, CQubSMTPException::CredentialsInClear},
        {"250-mail.test\r\n250 AUTH LOGIN PLAIN\r\n", CQubSMTPConnection::AUTH_PLAIN, CQubSMTPException::CredentialsInClear},
        {"250-mail.test\r\n250 AUTH LOGIN PLAIN\r\n", CQubSMTPConnection::AUTH_LOGIN, CQubSMTPException::CredentialsInClear},
        {"250-mail.test\r\n250 AUTH GSSAPI\r\n", CQubSMTPConnection::AUTH_AUTO, CQubSMTPException::NoCommonMechanism},
        {kEhlo, CQubSMTPConnection::AUTH_AUTO, CQubSMTPException::NoCommonMechanism},
    };
    for (const Case& c : cases) {
        ScriptedSmtpServer scripted;
        scripted.Send(kGreeting).Reply(c.ehlo);
        scripted.Start();
        auto connection = Connection();
        EXPECT_EQ(Code([&] {
                      connection->Connect(QStringLiteral("127.0.0.1"), c.auth, QStringLiteral("ann"), QStringLiteral("pw"),
                                          scripted.Port(), Security::Opportunistic);
                  }),
                  c.code)
            << c.ehlo.constData();
        connection.reset();
        EXPECT_EQ(scripted.Received(), QByteArrayList({"EHLO client.test", "QUIT"})) << c.ehlo.constData();
    }
}

TEST_F(SmtpConversationTest, ATransactionThatFailedIsResetBeforeTheNextMessage)
{
    // The 250 reset answers RSET, without which the server would still have the first MAIL open.
    // In the second transaction RCPT gets 251, which has to count as accepted just like 250.
    server.Send(kGreeting).Reply(kEhlo).Reply("250 ok\r\n").Reply("550 no such user\r\n").Reply("250 reset\r\n");
    server.Reply("250 ok\r\n").Reply("251 will forward\r\n").Reply("354 go\r\n").ReadData().Send("250 queued\r\n");
    server.Start();
    {
        auto connection = Connection();
        ASSERT_EQ(Connect(*connection), 0u);
        CQubSMTPMessage refused = message;
        refused.m_to = {CQubSMTPAddress(QString(), QStringLiteral("nobody@home.test"))};
        EXPECT_EQ(Code([&] { connection->SendMessage(refused); }), std::uint32_t(CQubSMTPException::RcptRefused));
        EXPECT_TRUE(lastError->GetErrorText().contains(QStringLiteral("550 no such user")));
        EXPECT_EQ(Code([&] { connection->SendMessage(message); }), 0u);
    }
    const QByteArrayList received = server.Received();
    // EHLO, MAIL, RCPT, RSET, MAIL, RCPT, DATA, the message and QUIT make nine, as a whole message
    // counts as one entry.
    ASSERT_EQ(received.size(), 9);
    EXPECT_EQ(received.mid(1, 4), QByteArrayList({"MAIL FROM:<teacher@school.test>", "RCPT TO:<nobody@home.test>", "RSET",
                                                  "MAIL FROM:<teacher@school.test>"}));
    EXPECT_EQ(received.last(), "QUIT");
}

TEST_F(SmtpConversationTest, AConnectionInAnUnknownStateIsEndedWithoutQuit)
{
    // The server takes the whole message and then stays silent for 1500 ms against a limit of 500.
    // The client cannot tell whether the mail was accepted, so it must drop the connection rather
    // than reuse it, and the next send fails with NotConnected.
    server.Send(kGreeting).Reply(kEhlo).Reply("250 ok\r\n").Reply("250 ok\r\n").Reply("354 go\r\n").ReadData().Pause(1500);
    server.Start();
    {
        auto connection = Connection(500);
        ASSERT_EQ(Connect(*connection), 0u);
        EXPECT_EQ(Code([&] { connection->SendMessage(message); }), std::uint32_t(CQubSMTPException::EndOfDataRefused));
        EXPECT_FALSE(connection->IsConnected());
        EXPECT_EQ(Code([&] { connection->SendMessage(message); }), std::uint32_t(CQubSMTPException::NotConnected));
    }
    EXPECT_EQ(server.Received().size(), 5); // EHLO, MAIL, RCPT, DATA, the message; no QUIT
}

TEST_F(SmtpConversationTest, DeliveryNotificationsOnlyWhenTheServerOffersThem)
{
    struct Case {
        QByteArray ehlo;
        int notify;
        bool returnFull;
        QString mailFrom;
        QByteArray rcpt;
    };
    // With DSN offered, a mask of 0 still adds NOTIFY=NEVER, while success and delay together give
    // SUCCESS,DELAY. Without DSN the requested notification is left out and both commands stay
    // plain.
    const Case cases[] = {
        {"250-mail.test\r\n250 DSN\r\n", 0, true, QStringLiteral("^MAIL FROM:<teacher@school.test> RET=FULL ENVID=[0-9A-F]{32}$"),
         "RCPT TO:<parent@home.test> NOTIFY=NEVER"},
        {"250-mail.test\r\n250 DSN\r\n", CQubSMTPMessage::DSN_SUCCESS | CQubSMTPMessage::DSN_DELAY, false,
         QStringLiteral("^MAIL FROM:<teacher@school.test> RET=HDRS ENVID=[0-9A-F]{32}$"),
         "RCPT TO:<parent@home.test> NOTIFY=SUCCESS,DELAY"},
        {kEhlo, CQubSMTPMessage::DSN_FAILURE, true, QStringLiteral("^MAIL FROM:<teacher@school.test>$"),
         "RCPT TO:<parent@home.test>"},
    };
    for (const Case& c : cases) {
        ScriptedSmtpServer scripted;
        Transaction(scripted.Send(kGreeting).Reply(c.ehlo));
        scripted.Start();
        CQubSMTPMessage dsn = message;
        dsn.m_dsnNotify = c.notify;
        dsn.m_dsnReturnFull = c.returnFull;
        {
            auto connection = Connection();
            connection->Connect(QStringLiteral("127.0.0.1"), 0, QString(), QString(), scripted.Port(), Security::Opportunistic);
            connection->SendMessage(dsn);
        }
        const QByteArrayList received = scripted.Received();
        ASSERT_GE(received.size(), 3);
        EXPECT_TRUE(QRegularExpression(c.mailFrom).match(QString::fromLatin1(received[1])).hasMatch()) << received[1].constData();
        EXPECT_EQ(received[2], c.rcpt);
        if (c.ehlo.contains("DSN")) {
            EXPECT_TRUE(received[1].endsWith(dsn.m_dsnEnvelopeId.toLatin1()));
        }
    }
}

TEST_F(SmtpConversationTest, AnAttachmentThatCannotBeReadFailsBeforeMailFrom)
{
    server.Send(kGreeting).Reply(kEhlo);
    server.Start();
    CQubSMTPBodyPart missing;
    missing.SetFilename(QDir(env.dir()).filePath(QStringLiteral("missing.htm")));
    message.AddBodyPart(missing);
    {
        auto connection = Connection();
        ASSERT_EQ(Connect(*connection), 0u);
        // The missing file is system error 2. The full value 80070002 holds facility 7 in its
        // upper half and that 2 in its lower half, and only the 2 comes back here. No mail command
        // has been sent yet, so the connection stays usable.
        EXPECT_EQ(Code([&] { connection->SendMessage(message); }), 2u);
        EXPECT_EQ(std::uint32_t(lastError->m_hr), 0x80070002u);
        EXPECT_TRUE(connection->IsConnected());
    }
    EXPECT_EQ(server.Received(), QByteArrayList({"EHLO client.test", "QUIT"}));
}

TEST_F(SmtpConversationTest, ALargeMessageArrivesWhole)
{
    QByteArray content(6 * 1024 * 1024, '\0');
    // The sequence repeats after 2048 bytes and holds each of the 256 byte values eight times in
    // that span, including zero, CR and LF.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 131) >> 3);
    CQubSMTPBodyPart attachment;
    attachment.SetFilename(WriteMailTestFile(env.dir(), QStringLiteral("big.bin"), content));
    message.AddBodyPart(attachment);

    Transaction(server.Send(kGreeting).Reply(kEhlo));
    server.Start();
    {
        auto connection = Connection();
        ASSERT_EQ(Connect(*connection), 0u);
        EXPECT_EQ(Code([&] { connection->SendMessage(message); }), 0u);
    }
    const QByteArrayList received = server.Received();
    ASSERT_EQ(received.size(), 6);
    EXPECT_EQ(received[4], message.GetData());
}

TEST_F(SmtpConversationTest, AServerThatRefusesTheConnectionIsASystemError)
{
    // A port that was just free on loopback: nothing listens there.
    int port = 0;
    {
        ScriptedSmtpServer closed;
        port = closed.Port();
    }
    auto connection = Connection();
    EXPECT_EQ(Code([&] {
                  connection->Connect(QStringLiteral("127.0.0.1"), 0, QString(), QString(), port, Security::Opportunistic);
              }),
              std::uint32_t(ECONNREFUSED));
    // System errors carry the Win32 facility even though the code is the platform's errno value.
    EXPECT_EQ(lastError->Facility(), CQubSMTPException::kFacilityWin32);
    EXPECT_TRUE(lastError->UserMessage().contains(QStringLiteral("Connection refused")));
    EXPECT_TRUE(lastError->UserMessage().contains(QStringLiteral("Check the host name and the port number in Configure Email")))
        << lastError->UserMessage().toStdString();
    EXPECT_FALSE(connection->IsConnected());
}

TEST_F(SmtpConversationTest, ConnectsFromTheBoundLocalAddress)
{
    server.Send(kGreeting).Reply(kEhlo);
    server.Start();
    auto bound = Connection();
    bound->SetBoundAddress(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Connect(*bound), 0u);

    auto unusable = Connection();
    unusable->SetBoundAddress(QStringLiteral("not an address"));
    EXPECT_NE(Connect(*unusable), 0u);
    EXPECT_EQ(lastError->Facility(), CQubSMTPException::kFacilityWin32);
    EXPECT_TRUE(lastError->GetErrorText().contains(QStringLiteral("not an address")));
}

TEST_F(SmtpConversationTest, ADrippingServerCannotHoldTheClientPastItsDeadlines)
{
    // A continuation line every 100 ms: each read is quick, the reply never ends.
    server.Send("220-mail.test\r\n");
    // Thirty pauses of 100 ms make about 3 seconds. A limit that started anew with each read would
    // never reach 500 ms, so ending within 2 seconds shows that it covers the reply as a whole.
    for (int line = 0; line < 30; ++line)
        server.Pause(100).Send("220-still here\r\n");
    server.Start();
    auto connection = Connection(500);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Connect(*connection), std::uint32_t(CQubSMTPException::GreetingRefused));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(lastError->GetErrorText().contains(QStringLiteral("500 ms")));
    server.Received();

    // Each reply in time, the whole message not: it ends at the message's deadline.
    ScriptedSmtpServer slow;
    slow.Send(kGreeting).Reply(kEhlo);
    // Steps 0 to 2 answer MAIL, RCPT and DATA after 300 ms each. No reply reaches its own limit of
    // 1000 ms, but the three together take 900 ms, so the 700 ms for the message run out while the
    // client waits for the answer to DATA.
    for (int step = 0; step < 4; ++step)
        slow.ReadLine().Pause(300).Send(step == 2 ? "354 go\r\n" : "250 ok\r\n");
    slow.Start();
    auto patient = std::make_unique<CQubSMTPConnection>(env.clock());
    patient->SetResponseTimeout(1000);
    patient->SetMessageTimeout(700);
    ASSERT_EQ(Code([&] {
        patient->Connect(QStringLiteral("127.0.0.1"), CQubSMTPConnection::AUTH_NONE, QString(), QString(), slow.Port(),
                         Security::Opportunistic);
    }), 0u);
    EXPECT_NE(Code([&] { patient->SendMessage(message); }), 0u);
    EXPECT_TRUE(lastError->GetErrorText().contains(QStringLiteral("700 ms"))) << lastError->GetErrorText().toStdString();
    EXPECT_FALSE(patient->IsConnected());
}
