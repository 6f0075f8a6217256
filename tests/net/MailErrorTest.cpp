#include "net/mail/CQubSMTPException.h"

#include <gtest/gtest.h>

TEST(CQubSMTPExceptionTest, CodesAndTheMessageTheTeacherSees)
{
    const CQubSMTPException refused(519, 4, QStringLiteral("553 5.7.1 Sender refused\r\n"));
    EXPECT_EQ(std::uint32_t(refused.m_hr), 0x80040207u);
    EXPECT_EQ(refused.UserMessage(), QStringLiteral("An error occured sending the message, Error:80040207\n"
                                                    "Description:The server refused the sender (553 5.7.1 Sender refused)"));

    const CQubSMTPException socket = CQubSMTPException::System(111);
    EXPECT_EQ(std::uint32_t(socket.m_hr), 0x8007006Fu);
    EXPECT_EQ(socket.UserMessage(), QStringLiteral("An error occured sending the message, Error:8007006F\n"
                                                   "Description:Connection refused, Response:"));
    EXPECT_EQ(std::uint32_t(CQubSMTPException(10061, 7, QString()).m_hr), 0x8007274Du);
}

// A password refused a clear connection keeps its code and says in words what to do.
TEST(CQubSMTPExceptionTest, APasswordWithoutEncryptionSaysWhatToDo)
{
    const QString advice = QStringLiteral(
        "\n\nThe password is only sent over an encrypted connection. Tick SSL in Configure Email (its port becomes 465), "
        "or ask the school which port its mail server offers for encrypted connections.");
    const CQubSMTPException noStartTls =
        CQubSMTPException::Protocol(CQubSMTPException::StartTlsRefused, QStringLiteral("250-localhost\r\n250 SIZE 33554432"));
    EXPECT_EQ(noStartTls.UserMessage(), QStringLiteral("An error occured sending the message, Error:8004022D\n"
                                                       "Description:The server does not offer STARTTLS (250-localhost\r\n250 SIZE 33554432)")
                                            + advice);
    EXPECT_TRUE(CQubSMTPException::Protocol(CQubSMTPException::CredentialsInClear, QString()).UserMessage().endsWith(advice));
    EXPECT_FALSE(CQubSMTPException::Protocol(CQubSMTPException::RcptRefused, QString()).UserMessage().contains(QStringLiteral("SSL")));
}
