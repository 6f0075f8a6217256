/*
 * Four child programs each write 25 passwords to one file through an OwnerOnlyFileSecrets of their
 * own, and the parent then opens the same path and reads back all 100 names. The writers' failure
 * counts, the names found and the directory's content are checked in turn.
 */
#include "net/secrets/OwnerOnlyFileSecrets.h"
#include "support/ChildPrograms.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// Programs that store passwords in the same file at the same time: each one stored is
// there afterwards, and nothing but the file is left beside it.
TEST(OwnerOnlyFileSecrets, PasswordsStoredByProgramsAtTheSameTimeAreAllKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secrets.json"));
    constexpr int kWriters = 4;
    constexpr int kNames = 25;
    const std::vector<int> failed = RunInChildPrograms(kWriters, [&](int writer) {
        OwnerOnlyFileSecrets secrets(path);
        int notStored = 0;
        // The writer's number is part of the name, so w0-3 and w1-3 are separate entries and no
        // program replaces another's.
        for (int name = 0; name < kNames; ++name)
            notStored += secrets.Write(QStringLiteral("w%1-%2").arg(writer).arg(name), QStringLiteral("secret"))
                    == SecretBackend::Result::Done
                ? 0
                : 1;
        return notStored;
    });
    EXPECT_EQ(failed, std::vector<int>(kWriters, 0)) << "passwords reported not stored";
    OwnerOnlyFileSecrets secrets(path);
    int lost = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int name = 0; name < kNames; ++name) {
            SecretBackend::Result result{};
            lost += secrets.Read(QStringLiteral("w%1-%2").arg(writer).arg(name), result) ? 0 : 1;
        }
    }
    EXPECT_EQ(lost, 0);
    // Hidden files are listed too, so a leftover whose name starts with a dot also fails the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("secrets.json")});
}
