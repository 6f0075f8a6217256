/*
 * Checks the byte scrambling used for text in the profile, then the startup password built on it.
 * The password tests load a StartupPassword from a fresh profile, apply a dialog answer or store
 * it, and compare mode and text, so a wrong scramble also shows up as a wrong password.
 */
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"
#include "shell/StartupPassword.h"
#include "support/TestEnvironment.h"

#include "platform/AnsiCodec.h"

#include <gtest/gtest.h>

TEST(ProfileScramble, StoresEachByteAsItsComplementPlusThree)
{
    // 'a' is 0x61, its complement 0x9e, and plus three gives 0xa1.
    EXPECT_EQ(AnsiCodec::Encode(ScrambleText(QStringLiteral("abc"))), QByteArray::fromHex("a1a09f"));
    for (const QString& text : {QStringLiteral("Secret 1"), QStringLiteral("caf\u00e9 \u20ac"), QString()})
        EXPECT_EQ(UnscrambleText(ScrambleText(text)), text);
}

TEST(ProfileScramble, ATextEndsWhereAByteBecomesZero)
{
    // Code 2 has the complement 0xfd, and plus three wraps to 0x00, which ends the text. The
    // literal is split because "\x02cd" would read c and d as further hex digits.
    EXPECT_EQ(UnscrambleText(ScrambleText(QStringLiteral("ab\x02" "cd"))), QStringLiteral("ab"));
}

TEST(StartupPassword, AnEmptyProfileAsksNothing)
{
    TestEnvironment env;
    StartupPassword password;
    password.Load(env.profile());
    EXPECT_EQ(password.Mode(), PASSWORD_NONE);
    EXPECT_TRUE(password.Password().isEmpty());
    EXPECT_FALSE(password.AskedAtStartup());
    EXPECT_FALSE(password.AskedBeforeChange());
}

TEST(StartupPassword, TheProtectionDialogsAnswerSetsPasswordAndMode)
{
    struct Case {
        QString typed;
        StartupPassword::Choice choice;
        bool changes;
        PasswordMode mode;
        QString password;
    };
    // An empty entry changes nothing unless protection is removed, which also clears the password.
    // A typed one is always taken, but asks only with AddProtection.
    const Case cases[] = {
        {"new", StartupPassword::AddProtection, true, PASSWORD_ASK, "new"},
        {"new", StartupPassword::RemoveProtection, true, PASSWORD_NONE, "new"},
        {"new", StartupPassword::NoChoice, true, PASSWORD_NONE, "new"},
        {"", StartupPassword::AddProtection, false, PASSWORD_ASK, "old"},
        {"", StartupPassword::NoChoice, false, PASSWORD_ASK, "old"},
        {"", StartupPassword::RemoveProtection, true, PASSWORD_NONE, ""},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        // Starting from "old" and PASSWORD_ASK lets a refused answer show as both left unchanged.
        env.profile().WriteInt("scty", "file", PASSWORD_ASK);
        env.profile().WriteString("scty", "file2", ScrambleText("old"));
        StartupPassword password;
        password.Load(env.profile());
        EXPECT_EQ(password.Apply(c.typed, c.choice), c.changes) << c.typed.toStdString() << c.choice;
        EXPECT_EQ(password.Mode(), c.mode);
        EXPECT_EQ(password.Password(), c.password);
    }
}

TEST(StartupPassword, IsStoredScrambledAndCutBeforeACharacterOfCodeTwo)
{
    TestEnvironment env;
    StartupPassword password;
    password.Apply(QStringLiteral("Pa\x02ss"), StartupPassword::AddProtection);
    password.Store(env.profile());
    EXPECT_EQ(env.profile().GetInt("scty", "file", 0), PASSWORD_ASK);
    EXPECT_EQ(env.profile().GetString("scty", "file2"), ScrambleText("Pa"));
    // A second object reads the profile, so the cut password comes from storage and not from
    // memory.
    StartupPassword again;
    again.Load(env.profile());
    EXPECT_EQ(again.Password(), QStringLiteral("Pa"));
    EXPECT_TRUE(again.Matches("Pa"));
    EXPECT_FALSE(again.Matches("pa"));
}
