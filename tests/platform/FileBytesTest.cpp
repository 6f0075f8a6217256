/*
 * Checks that FileBytes::Read gives a file's whole content whatever its size, and that a failed
 * read returns false with the reason QFile reports. Both tests write files into a temporary folder
 * through one helper and read each path with a fresh FileBytes.
 */
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Buffered bytes reach the file when the local QFile is destroyed on return, so callers can read
// the path at once.
QString WriteFileBytesFixture(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(FileBytesTest, GivesTheBytesOfEveryKindOfFile)
{
    QTemporaryDir dir;
    QByteArray large(5 * (1 << 20) + 17, 'x'); // on huge pages, with a tail on small ones
    large[0] = 'a';
    large[large.size() - 1] = 'z';
    // 12288 + 17 + 3 = 12308 bytes, so the end falls inside a 4096-byte page.
    const QByteArray small = QByteArray(3 * 4096 + 17, 'y') + "end";
    struct Case {
        const char* name;
        QString path;
        QByteArray bytes; // null: any bytes but none missing
    } cases[] = {
        {"a file of several huge pages", WriteFileBytesFixture(dir, "large.mkb", large), large},
        {"a small file", WriteFileBytesFixture(dir, "small.mkb", small), small},
        {"an empty file", WriteFileBytesFixture(dir, "empty.mkb", {}), QByteArray("")},
        // The system gives no size for it: read to its end.
        {"a file of unknown size", QStringLiteral("/proc/self/status"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileBytes file;
        QString error;
        ASSERT_TRUE(file.Read(c.path, &error)) << error.toStdString();
        // The empty file expects bytes that are empty but not null, so it is still compared
        // exactly.
        if (c.bytes.isNull())
            EXPECT_TRUE(file.Bytes().contains("Name:"));
        else
            EXPECT_EQ(file.Bytes(), c.bytes);
    }
}

TEST(FileBytesTest, AFileThatCannotBeOpenedGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString path = WriteFileBytesFixture(dir, "locked.mkb", "bytes");
    QFile::setPermissions(path, QFileDevice::Permissions());
    for (const QString& name : {dir.filePath(QStringLiteral("missing.mkb")), path}) {
        QFile plain(name);
        // This failed open also supplies the error text expected below.
        if (plain.open(QIODevice::ReadOnly))
            continue; // run as a user who may read anything
        FileBytes file;
        QString error;
        EXPECT_FALSE(file.Read(name, &error));
        EXPECT_EQ(error, plain.errorString());
    }
}

} // namespace
