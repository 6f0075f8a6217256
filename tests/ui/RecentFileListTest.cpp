/*
 * Checks the order, size limit and menu texts of the recent file list, and that a second list on
 * the same profile reads back what the first one left.
 */
#include "platform/Profile.h"
#include "shell/RecentFileList.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(RecentFileList, HoldsTheFourNewestFilesNewestFirstAndKeepsThemInTheProfile)
{
    TestEnvironment env;
    {
        RecentFileList list(env.profile());
        for (const char* name : {"/c/a.mkb", "/c/b.mkb", "/c/c.mkb", "/c/d.mkb", "/c/e.mkb"})
            list.Add(QString::fromLatin1(name));
        EXPECT_EQ(list.Files(), (QStringList{"/c/e.mkb", "/c/d.mkb", "/c/c.mkb", "/c/b.mkb"}));
        // A file already listed moves to the front instead of appearing twice, so nothing drops
        // off the end.
        list.Add(QStringLiteral("/c/c.mkb"));
        EXPECT_EQ(list.Files(), (QStringList{"/c/c.mkb", "/c/e.mkb", "/c/d.mkb", "/c/b.mkb"}));
        // The index counts from zero: this drops e.mkb, leaving three files and no File4 entry.
        list.Remove(1);
    }
    EXPECT_EQ(env.profile().GetString("Recent File List", "File1"), QStringLiteral("/c/c.mkb"));
    EXPECT_FALSE(env.profile().Contains("Recent File List", "File4"));
    RecentFileList reread(env.profile());
    EXPECT_EQ(reread.Files(), (QStringList{"/c/c.mkb", "/c/d.mkb", "/c/b.mkb"}));
}

TEST(RecentFileList, MenuTextsAreNumberedAndShortened)
{
    TestEnvironment env;
    RecentFileList list(env.profile());
    list.Add(QStringLiteral("/home/teacher/classes/2024 autumn term/period 3/Math & Science.mkb"));
    list.Add(QStringLiteral("/c/a.mkb"));
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /c/a.mkb"));
    // The name's own ampersand is doubled because a single one marks a menu mnemonic.
    EXPECT_EQ(list.MenuText(1), QStringLiteral("&2 /home/.../Math && Science.mkb"));
}
