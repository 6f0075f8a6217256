/*
 * Checks how a mail error becomes a result code and the text shown to the teacher. An error is
 * built from a code, a facility and the server's reply, or through System, Protocol or
 * CertificateRefused. UserMessage then puts the code in hexadecimal before the description and,
 * for some errors, adds advice after a blank line. The tests compare whole sentences, so a change
 * of wording in the class must be made here too.
 */
#include "net/mail/CQubSMTPException.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(CQubSMTPExceptionTest, CodesAndTheMessageTheTeacherSees)
{
    // 519 is 0x207 and the facility 4 goes into the upper half: 0x80000000 + 0x40000 + 0x207 =
    // 0x80040207. The reply's closing CR LF is gone from the message.
    const CQubSMTPException refused(519, 4, QStringLiteral("553 5.7.1 Sender refused\r\n"));
    EXPECT_EQ(std::uint32_t(refused.m_hr), 0x80040207u);
    EXPECT_EQ(refused.UserMessage(), QStringLiteral("An error occured sending the message, Error:80040207\n"
                                                    "Description:The server refused the sender (553 5.7.1 Sender refused)"));

    // System errors carry facility 7, and 111 is 0x6F, which gives 0x8007006F. 111 is ECONNREFUSED
    // on Linux; another platform may number it differently.
    const CQubSMTPException socket = CQubSMTPException::System(111);
    EXPECT_EQ(std::uint32_t(socket.m_hr), 0x8007006Fu);
    // Only the start is compared, because the advice on host name and port follows for this error.
    EXPECT_TRUE(socket.UserMessage().startsWith(QStringLiteral("An error occured sending the message, Error:8007006F\n"
                                                              "Description:Connection refused, Response:\n\n")))
        << socket.UserMessage().toStdString();
    // 10061 is 0x274D, so a code wider than one byte must come through whole in the lower half.
    EXPECT_EQ(std::uint32_t(CQubSMTPException(10061, 7, QString()).m_hr), 0x8007274Du);
}

// A password refused a clear connection keeps its code and says in words what to do.
TEST(CQubSMTPExceptionTest, APasswordWithoutEncryptionSaysWhatToDo)
{
    const QString advice = QStringLiteral(
        "\n\nThe password is only sent over an encrypted connection. Tick SSL in Configure Email (its port becomes 465), "
        "or ask the school which port its mail server offers for encrypted connections.");
    // The reply has two lines; the break between them stays in the message, unlike one at its end.
    const CQubSMTPException noStartTls =
        CQubSMTPException::Protocol(CQubSMTPException::StartTlsRefused, QStringLiteral("250-localhost\r\n250 SIZE 33554432"));
    EXPECT_EQ(noStartTls.UserMessage(), QStringLiteral("An error occured sending the message, Error:8004022D\n"
                                                       "Description:The server does not offer STARTTLS (250-localhost\r\n250 SIZE 33554432)")
                                            + advice);
    EXPECT_TRUE(CQubSMTPException::Protocol(CQubSMTPException::CredentialsInClear, QString()).UserMessage().endsWith(advice));
    // A refused recipient has nothing to do with encryption, so the advice must not appear.
    EXPECT_FALSE(CQubSMTPException::Protocol(CQubSMTPException::RcptRefused, QString()).UserMessage().contains(QStringLiteral("SSL")));
}

// Each error the teacher can act on ends with what to do: a connection that never came about
// with the server's name and port, a certificate of an unknown authority with the school's
// certificate authority file, one made out to another name with the server's name.
TEST(CQubSMTPExceptionTest, AnErrorTheTeacherCanActOnSaysWhatToDo)
{
    const QString serverAndPort = QStringLiteral(
        "\n\nCheck the host name and the port number in Configure Email, or ask the school for the name and port "
        "of its mail server.");
    const QString authority = QStringLiteral(
        "\n\nThis computer does not trust the authority that signed the server's certificate. Choose the school's "
        "certificate authority file in Configure Email, or ask the school for it.");
    // An empty advice marks an error whose message must end without any. The flag given to
    // CertificateRefused, not the reason's wording, tells a wrong name (true) from an unknown
    // authority (false).
    const struct {
        CQubSMTPException error;
        QString advice;
    } cases[] = {
        {CQubSMTPException::System(ECONNREFUSED), serverAndPort},
        {CQubSMTPException::System(EHOSTUNREACH, QStringLiteral("looking up \"mail.school\" failed")), serverAndPort},
        {CQubSMTPException::System(ENETUNREACH), serverAndPort},
        {CQubSMTPException::CertificateRefused(QStringLiteral("self-signed certificate"), false, QString()), authority},
        {CQubSMTPException::CertificateRefused(QStringLiteral("unable to get local issuer certificate"), false, QString()), authority},
        {CQubSMTPException::CertificateRefused(QStringLiteral("hostname mismatch"), true, QString()), serverAndPort},
        {CQubSMTPException::System(EPIPE), QString()},
        {CQubSMTPException::Protocol(CQubSMTPException::TlsHandshake, QString()), QString()},
    };
    for (const auto& c : cases) {
        const QString message = c.error.UserMessage();
        // Advice is set off by a blank line, so the absence of "\n\n" shows that none was added.
        if (c.advice.isEmpty())
            EXPECT_FALSE(message.contains(QStringLiteral("\n\n"))) << message.toStdString();
        else
            EXPECT_TRUE(message.endsWith(c.advice)) << message.toStdString();
    }
    // GetErrorText gives the description alone, without the code line or the advice that
    // UserMessage puts around it.
    EXPECT_EQ(CQubSMTPException::CertificateRefused(QStringLiteral("self-signed certificate"), false, QString()).GetErrorText(),
        QStringLiteral("The secure connection to the server failed: the server's certificate was refused: self-signed certificate"));
}
