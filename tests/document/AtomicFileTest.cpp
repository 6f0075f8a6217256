#include "platform/AtomicFile.h"
#include "platform/Archive.h"
#include "platform/ArchiveException.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Numbers and texts, one of them longer than the smaller pieces below.
void WriteSample(Archive& ar)
{
    for (std::uint32_t i = 0; i < 2000; ++i) {
        ar.WriteDword(i * 2654435761u);
        ar.WriteText(QString::number(i));
    }
    ar.WriteText(QString(5000, QLatin1Char('x')));
    ar.WriteByte(0xAB);
}

QByteArray SampleBytes()
{
    Archive ar;
    WriteSample(ar);
    return ar.TakeBytes();
}

// Writes the sample in pieces of pieceBytes.
std::function<void(ArchiveSink&)> SampleInPieces(qsizetype pieceBytes)
{
    return [pieceBytes](ArchiveSink& sink) {
        Archive ar(sink, pieceBytes);
        WriteSample(ar);
        ar.Finish();
        EXPECT_EQ(ar.Written(), SampleBytes().size());
    };
}

class AtomicFileTest : public ::testing::Test
{
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("class.mkb")); }
    void WriteOld() { ASSERT_TRUE(AtomicFile::Write(Path(), kOld, &m_error)); }
    // The earlier file is left whole, and no temporary file beside it.
    void ExpectOldFileAlone() const
    {
        EXPECT_EQ(FileBytes(Path()), kOld);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("class.mkb")});
    }

    const QByteArray kOld = QByteArrayLiteral("the class as it was");
    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace

TEST_F(AtomicFileTest, PiecesMakeTheSameFileAsTheWholeBytes)
{
    // One byte a piece makes the stream wait for the writer again and again.
    for (const qsizetype pieceBytes : {1, 7, 4096, 1 << 20}) {
        SCOPED_TRACE(pieceBytes);
        ASSERT_TRUE(AtomicFile::Write(Path(), SampleInPieces(pieceBytes), &m_error)) << m_error.toStdString();
        EXPECT_EQ(FileBytes(Path()), SampleBytes());
    }
}

TEST_F(AtomicFileTest, FailedPieceKeepsTheEarlierFile)
{
    WriteOld();
    {
        // The disk fills up in the third piece; the stream goes on to its end.
        FileSizeLimit limit(10000);
        EXPECT_FALSE(AtomicFile::Write(Path(), SampleInPieces(4096), &m_error));
    }
    EXPECT_EQ(m_error.toStdString(), qt_error_string(EFBIG).toStdString());
    ExpectOldFileAlone();
}

TEST_F(AtomicFileTest, StreamThatThrowsKeepsTheEarlierFile)
{
    WriteOld();
    const auto failing = [](ArchiveSink& sink) {
        Archive ar(sink, 16);
        WriteSample(ar); // several pieces reach the temporary file first
        Archive::Fail("too many objects in one stream");
    };
    EXPECT_THROW(AtomicFile::Write(Path(), failing, &m_error), ArchiveException);
    ExpectOldFileAlone();
}

TEST_F(AtomicFileTest, AnOwnerOnlyFileIsNeverWiderAndAFailedOneKeepsTheEarlier)
{
    WriteOld();
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(AtomicFile::Write(Path(), QByteArrayLiteral("secret"), &m_error, AtomicFile::Access::OwnerOnly));
    EXPECT_EQ(QFile::permissions(Path()) & 0x0fff, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(FileBytes(Path()), QByteArrayLiteral("secret"));

    WriteOld();
    {
        const FileSizeLimit full(4);
        EXPECT_FALSE(AtomicFile::Write(Path(), SampleBytes(), &m_error, AtomicFile::Access::OwnerOnly));
    }
    EXPECT_FALSE(m_error.isEmpty());
    ExpectOldFileAlone();
}
