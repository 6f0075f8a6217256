#include "platform/MappedFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace {

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(MappedFileTest, GivesTheBytesOfEveryKindOfFile)
{
    QTemporaryDir dir;
    const QByteArray pages = QByteArray(3 * 4096 + 17, 'x') + "end";
    struct Case {
        const char* name;
        QString path;
        bool mapped;
        QByteArray bytes; // null: any bytes but none missing
    } cases[] = {
        {"a regular file", WriteFile(dir, "class.mkb", pages), true, pages},
        {"an empty file", WriteFile(dir, "empty.mkb", {}), false, QByteArray("")},
        // The system gives no size for it: read to its end, not mapped.
        {"a file of unknown size", QStringLiteral("/proc/self/status"), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MappedFile file;
        QString error;
        ASSERT_TRUE(file.Open(c.path, &error)) << error.toStdString();
        EXPECT_EQ(file.Mapped(), c.mapped);
        if (c.bytes.isNull())
            EXPECT_TRUE(file.Bytes().contains("Name:"));
        else
            EXPECT_EQ(file.Bytes(), c.bytes);
        EXPECT_FALSE(file.Cut());
    }
}

TEST(MappedFileTest, AFileThatCannotBeOpenedGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "locked.mkb", "bytes");
    QFile::setPermissions(path, QFileDevice::Permissions());
    for (const QString& name : {dir.filePath(QStringLiteral("missing.mkb")), path}) {
        QFile plain(name);
        if (plain.open(QIODevice::ReadOnly))
            continue; // run as a user who may read anything
        MappedFile file;
        QString error;
        EXPECT_FALSE(file.Open(name, &error));
        EXPECT_EQ(error, plain.errorString());
        EXPECT_TRUE(file.Bytes().isEmpty());
    }
}

// Another program cuts the file while it is mapped: the pages past the new end read as
// zeros instead of ending the program, the file is marked as cut, and a copy read again
// holds what the file now holds.
TEST(MappedFileTest, AFileCutWhileMappedReadsAsZerosAndIsMarkedCut)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "class.mkb", QByteArray(4 * 4096, 'x'));
    MappedFile file;
    QString error;
    ASSERT_TRUE(file.Open(path, &error));
    ASSERT_TRUE(file.Mapped());
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 4096), 0);

    const QByteArray& bytes = file.Bytes();
    EXPECT_EQ(bytes.size(), 4 * 4096);
    EXPECT_EQ(bytes[10], 'x');
    EXPECT_EQ(bytes[3 * 4096 + 5], '\0');
    EXPECT_TRUE(file.Cut());

    ASSERT_TRUE(file.ReadCopy(path, &error));
    EXPECT_FALSE(file.Mapped());
    EXPECT_FALSE(file.Cut());
    EXPECT_EQ(file.Bytes(), QByteArray(4096, 'x'));
}

// A bus error that is not on a mapped file's page still ends the program as it did
// (killed by the signal, or by the sanitizer's report in a sanitizer build).
TEST(MappedFileTest, OtherBusErrorsStillEndTheProgram)
{
    QTemporaryDir dir;
    MappedFile file;
    QString error;
    ASSERT_TRUE(file.Open(WriteFile(dir, "class.mkb", "bytes"), &error)); // sets the guard
    EXPECT_DEATH(std::raise(SIGBUS), "");
}

} // namespace
