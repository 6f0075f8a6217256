#include "platform/EnglishDate.h"
#include "platform/Profile.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Profile, MissingValuesReadAsTheDefault)
{
    QTemporaryDir dir;
    Profile p(dir.filePath(QStringLiteral("p.ini")));
    EXPECT_EQ(p.GetInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 7), 7);
    EXPECT_EQ(p.GetString(QStringLiteral("GPA"), QStringLiteral("GPA4"), QStringLiteral("x")), QStringLiteral("x"));
    p.WriteInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 3);
    p.WriteString(QStringLiteral("comments"), QStringLiteral("0"), QStringLiteral("Good work"));
    p.WriteString(QStringLiteral("GPA"), QStringLiteral("GPA4"), QStringLiteral("12abc"));
    p.Sync();

    Profile again(dir.filePath(QStringLiteral("p.ini")));
    EXPECT_EQ(again.GetInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 7), 3);
    EXPECT_EQ(again.GetString(QStringLiteral("comments"), QStringLiteral("0")), QStringLiteral("Good work"));
    EXPECT_EQ(again.GetInt(QStringLiteral("GPA"), QStringLiteral("GPA4"), 0), 12);
}

TEST(EnglishDate, NamesDoNotFollowTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(EnglishDate::LongDate(QDate(2024, 3, 5)), QStringLiteral("March 05, 2024"));
    EXPECT_EQ(EnglishDate::DayName(QDate(2024, 3, 5).dayOfWeek()), QStringLiteral("Tuesday"));
    QLocale::setDefault(saved);
}
