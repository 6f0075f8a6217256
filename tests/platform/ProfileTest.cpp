#include "platform/EnglishDate.h"
#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>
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

TEST(Profile, OnlyItsOwnerMayReadTheFile)
{
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("made/p.ini"));
    const QString existing = dir.filePath(QStringLiteral("existing.ini"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_TRUE(old.setPermissions(old.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    for (const QString& path : {made, existing}) {
        Profile p(path);
        p.WriteString(QStringLiteral("scty"), QStringLiteral("file2"), QStringLiteral("secret"));
        p.Sync();
        const QFileInfo file(path);
        ASSERT_TRUE(file.exists()) << path.toStdString();
        EXPECT_EQ(file.permissions() & kOthers, QFileDevice::Permissions()) << path.toStdString();
        EXPECT_EQ(Profile(path).GetString(QStringLiteral("scty"), QStringLiteral("file2")), QStringLiteral("secret"));
    }
}

TEST(EnglishDate, NamesDoNotFollowTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(EnglishDate::LongDate(QDate(2024, 3, 5)), QStringLiteral("March 05, 2024"));
    EXPECT_EQ(EnglishDate::DayName(QDate(2024, 3, 5).dayOfWeek()), QStringLiteral("Tuesday"));
    QLocale::setDefault(saved);
}
