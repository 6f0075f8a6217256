/*
 * Feeds byte strings to two static parsers used for SMTP and compares the results with tables of
 * cases. One decides whether the bytes received so far hold a complete, unfinished, invalid or
 * oversized reply; the other reads the server's extensions out of an EHLO reply.
 */
#include "net/mail/SmtpCapabilities.h"
#include "net/mail/SmtpReplyParser.h"

#include <gtest/gtest.h>

using Status = SmtpReplyParser::Status;

TEST(SmtpReplyParserTest, ReplyShapes)
{
    struct Case {
        QByteArray received;
        Status status;
        int code;
        qsizetype length;
    };
    // Code and length stay 0 unless the reply is complete. The length counts line ends but not
    // surplus bytes: 11 for the first line and 12 for the second give 23, leaving out "extra". A
    // wrong byte is reported at once, without waiting for the line end.
    const Case cases[] = {
        {"250 OK\r\n", Status::Complete, 250, 8},
        {"250\r\n", Status::Complete, 250, 5},
        {"250\n", Status::Complete, 250, 4},
        {"220-first\r\n220 second\r\nextra", Status::Complete, 220, 23},
        {"220-first\r\n", Status::Incomplete, 0, 0},
        {"220-first\r\n22", Status::Incomplete, 0, 0},
        {"250 OK", Status::Incomplete, 0, 0},
        {"", Status::Incomplete, 0, 0},
        {"25O OK\r\n", Status::Malformed, 0, 0},
        {"2", Status::Incomplete, 0, 0},
        {"x", Status::Malformed, 0, 0},
        {"250xOK", Status::Malformed, 0, 0},
        {"25\r\n", Status::Malformed, 0, 0},
        {"\r\n", Status::Malformed, 0, 0},
        {"250-a\r\n550 b\r\n", Status::Malformed, 0, 0},
        {"<html>", Status::Malformed, 0, 0},
    };
    for (const Case& c : cases) {
        const SmtpReplyParser::Result result = SmtpReplyParser::Parse(c.received);
        EXPECT_EQ(result.status, c.status) << c.received.constData();
        EXPECT_EQ(result.code, c.code) << c.received.constData();
        EXPECT_EQ(result.length, c.length) << c.received.constData();
    }
    // Both inputs begin with 78000 bytes of continuation lines; a proper last line does not rescue
    // an oversized reply.
    EXPECT_EQ(SmtpReplyParser::Parse(QByteArray("250-xxxxxxx\r\n").repeated(6000)).status, Status::TooLong);
    EXPECT_EQ(SmtpReplyParser::Parse(QByteArray("250-xxxxxxx\r\n").repeated(6000) + "250 end\r\n").status, Status::TooLong);
}

TEST(SmtpCapabilitiesTest, AuthOnAnyLineInEitherFormAndAnyCase)
{
    struct Case {
        QByteArray reply;
        QStringList mechanisms;
    };
    // Names come back in upper case, in order of first appearance and without duplicates. The
    // first line names the server, so AUTH there is ignored.
    const Case cases[] = {
        {"250-mail\r\n250-AUTH LOGIN PLAIN\r\n250 HELP\r\n", {"LOGIN", "PLAIN"}},
        {"250-mail\r\n250 AUTH CRAM-MD5\r\n", {"CRAM-MD5"}},
        {"250-mail\r\n250-AUTH=LOGIN\r\n250 OK\r\n", {"LOGIN"}},
        {"250-mail\r\n250-auth ntlm  login\r\n250-AUTH=LOGIN\r\n250 OK\r\n", {"NTLM", "LOGIN"}},
        {"250-mail\r\n250-AUTHX LOGIN\r\n250 OK\r\n", {}},
        {"250 mail AUTH LOGIN\r\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmtpCapabilities::Parse(c.reply).mechanisms, c.mechanisms) << c.reply.constData();
    const SmtpCapabilities capabilities = SmtpCapabilities::Parse("250-mail\r\n250-STARTTLS\r\n250-dsn\r\n250 8BITMIME\r\n");
    EXPECT_TRUE(capabilities.startTls);
    EXPECT_TRUE(capabilities.dsn);
    EXPECT_FALSE(SmtpCapabilities::Parse("250-mail\r\n250 SIZE 100\r\n").dsn);
}
