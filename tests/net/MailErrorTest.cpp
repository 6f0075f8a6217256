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
