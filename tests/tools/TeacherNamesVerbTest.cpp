#include "MarklowToolFixture.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"
#include "support/FileBytes.h"
#include "support/OtherProgramLock.h"
#include "support/ReadOnlyFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The names go into the profile's keys (the school's scrambled byte by byte) and every report
// written afterwards carries them; a name a class page cannot hold is refused.
TEST_F(MarklowToolTest, NamesAreKeptInTheProfileAndCarriedByTheReports)
{
    Run run = Tool({QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("Ms. Ortiz"),
        QStringLiteral("--school"), QStringLiteral("Hillside")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, QByteArray("teacher Ms. Ortiz\nschool Hillside\n"));
    {
        const Profile stored(Path(QStringLiteral("config/QuorvelSoftware/G.conf")));
        EXPECT_EQ(stored.GetString(QStringLiteral("TeacherName"), QStringLiteral("Name")), QStringLiteral("Ms. Ortiz"));
        // Each byte b stored as (NOT b) + 3: "H" 0x48 becomes 0xBA, "i" 0x69 becomes 0x99.
        const QString school = stored.GetString(QStringLiteral("scty"), QStringLiteral("file3"));
        ASSERT_EQ(school.size(), 8);
        EXPECT_EQ(school[0], QChar(0x00BA));
        EXPECT_EQ(school[1], QChar(0x2122)); // 0x99 in Windows-1252
        EXPECT_EQ(UnscrambleText(school), QStringLiteral("Hillside"));
    }
    EXPECT_EQ(Tool({QStringLiteral("names")}).out, QByteArray("teacher Ms. Ortiz\nschool Hillside\n"));

    const QString in = SavedClass(QStringLiteral("class.mkb"));
    const QString page = Path(QStringLiteral("attendance.html"));
    run = Tool({QStringLiteral("page"), QStringLiteral("attendance"), in, page, QStringLiteral("--student"), QStringLiteral("1"),
        QStringLiteral("--from"), QStringLiteral("2024-09-02"), QStringLiteral("--to"), QStringLiteral("2024-09-06")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(FileBytes(page).contains("Ms. Ortiz")) << FileBytes(page).constData();

    run = Tool({QStringLiteral("names"), QStringLiteral("--school"), QString::fromUtf8("Sch\u014Dl")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("School Name")) << run.err.constData();
    EXPECT_EQ(Tool({QStringLiteral("names")}).out, QByteArray("teacher Ms. Ortiz\nschool Hillside\n"));
    EXPECT_EQ(Tool({QStringLiteral("names"), QStringLiteral("extra")}).exitCode, 2);
}

// File > New's form may name them too; without them the profile's stay.
TEST_F(MarklowToolTest, TheNewClassFormSetsTheNames)
{
    const QString form = WriteTestFile(QStringLiteral("setup.json"),
        R"({"class": "Art", "email": "t@school.org", "students": 3, "teacher": "Mr. Lee", "school": "Elm School",
            "subjects": [{"name": "Art", "categories": [{"name": "Work", "assignments": 2}]}]})");
    ASSERT_EQ(Tool({QStringLiteral("new"), form, Path(QStringLiteral("a.mkb"))}).exitCode, 0);
    EXPECT_EQ(Tool({QStringLiteral("names")}).out, QByteArray("teacher Mr. Lee\nschool Elm School\n"));
    const QString without = WriteTestFile(QStringLiteral("plain.json"),
        R"({"class": "Art", "email": "t@school.org", "students": 3,
            "subjects": [{"name": "Art", "categories": [{"name": "Work", "assignments": 2}]}]})");
    ASSERT_EQ(Tool({QStringLiteral("new"), without, Path(QStringLiteral("b.mkb"))}).exitCode, 0);
    EXPECT_EQ(Tool({QStringLiteral("names")}).out, QByteArray("teacher Mr. Lee\nschool Elm School\n"));
}

// A lock beside the profile that cannot be a lock (a folder in its place) stops the names at
// once, with the lock's name; the profile keeps the names it had, also after the tool ends.
TEST_F(MarklowToolTest, NamesThatCannotBeLockedInAreNotStored)
{
    ASSERT_EQ(Tool({QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("Old")}).exitCode, 0);
    const QString lock = Path(QStringLiteral("config/QuorvelSoftware/G.conf.saving"));
    ASSERT_TRUE(QDir().mkpath(lock));
    const Run run = Tool({QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("New")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("the names are not stored")) << run.err.constData();
    EXPECT_TRUE(run.err.contains(lock.toUtf8())) << run.err.constData();
    ASSERT_TRUE(QDir().rmdir(lock));
    EXPECT_EQ(Tool({QStringLiteral("names")}).out, QByteArray("teacher Old\nschool \n"));
}

// A profile in a folder the tool may not write (another user's home, a read-only mount) is
// read as it is; names given are refused, saying the profile cannot be written, and the
// folder keeps only what it held.
TEST_F(MarklowToolTest, NamesOfAProfileInAReadOnlyFolderAreReadAndNotStored)
{
    ASSERT_EQ(Tool({QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("Ms. Ortiz"),
                  QStringLiteral("--school"), QStringLiteral("Hillside")}).exitCode, 0);
    const QString folder = Path(QStringLiteral("config/QuorvelSoftware"));
    const QByteArray stored = FileBytes(folder + QStringLiteral("/G.conf"));
    const ReadOnlyFolder readOnly(folder);
    if (readOnly.Writable())
        GTEST_SKIP() << "this system lets the test write any folder";
    EXPECT_EQ(Tool({QStringLiteral("names")}).out, QByteArray("teacher Ms. Ortiz\nschool Hillside\n"));
    const Run run = Tool({QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("Mr. Lee")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot be written; the names are not stored")) << run.err.constData();
    EXPECT_EQ(FileBytes(folder + QStringLiteral("/G.conf")), stored);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("G.conf")});
}

// Two tools setting the names at the same time, one the teacher's and one the school's: each
// writes only the name it was given, so neither puts back the other's name as it read it at
// its start.
TEST_F(MarklowToolTest, NamesSetAtTheSameTimeByTwoToolsAreBothKept)
{
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        const QString teacher = QStringLiteral("Teacher %1").arg(round);
        const QString school = QStringLiteral("School %1").arg(round);
        const std::unique_ptr<QProcess> teachers = StartBuiltProgram(QStringLiteral("../src/tools/marklow-tool"),
            {QStringLiteral("names"), QStringLiteral("--teacher"), teacher}, env.dir());
        const std::unique_ptr<QProcess> schools = StartBuiltProgram(QStringLiteral("../src/tools/marklow-tool"),
            {QStringLiteral("names"), QStringLiteral("--school"), school}, env.dir());
        for (QProcess* tool : {teachers.get(), schools.get()})
            ASSERT_TRUE(tool->waitForFinished(60000) && tool->exitCode() == 0) << round << tool->readAllStandardError().constData();
        EXPECT_EQ(Tool({QStringLiteral("names")}).out, QStringLiteral("teacher %1\nschool %2\n").arg(teacher, school).toUtf8())
            << "round " << round;
    }
}

// Another program takes the profile's lock just after the verb has written the names: the
// tool, whose output waits meanwhile in a full pipe, is done (exit 0) as the file holds the
// names, without waiting for the lock to write them a second time.
TEST_F(MarklowToolTest, NamesWrittenAreDoneThoughAnotherProgramTakesTheLockAfterTheirWrite)
{
    const QString profile = Path(QStringLiteral("config/QuorvelSoftware/G.conf"));
    const QString fifo = Path(QStringLiteral("out.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int filler = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_GE(filler, 0);
    ::fcntl(filler, F_SETPIPE_SZ, 4096);
    const QByteArray filling(4096, 'x');
    qsizetype filled = 0;
    for (qsizetype wrote = 0; (wrote = ::write(filler, filling.constData(), std::size_t(filling.size()))) > 0;)
        filled += wrote;
    ::close(filler);

    const std::unique_ptr<QProcess> tool = StartBuiltProgram(QStringLiteral("../src/tools/marklow-tool"),
        {QStringLiteral("names"), QStringLiteral("--teacher"), QStringLiteral("Zed")}, env.dir(), {}, fifo);
    ASSERT_TRUE(tool->waitForStarted(60000));
    QElapsedTimer waited;
    waited.start();
    while (Profile(profile).GetString(QStringLiteral("TeacherName"), QStringLiteral("Name")) != QLatin1String("Zed")
        && waited.elapsed() < 60000)
        QThread::msleep(10);
    OtherProgramLock other(profile + QStringLiteral(".saving"));
    ASSERT_TRUE(other.Held());

    QByteArray out;
    const auto drain = [&out, reader] {
        char bytes[4096];
        for (ssize_t read = 0; (read = ::read(reader, bytes, sizeof bytes)) > 0;)
            out.append(bytes, read);
    };
    waited.restart();
    while (tool->state() != QProcess::NotRunning && waited.elapsed() < 60000) {
        drain();
        tool->waitForFinished(20);
    }
    drain();
    ::close(reader);
    EXPECT_EQ(tool->exitCode(), 0) << tool->readAllStandardError().constData();
    EXPECT_EQ(out.mid(filled), QByteArray("teacher Zed\nschool \n"));
    EXPECT_EQ(Profile(profile).GetString(QStringLiteral("TeacherName"), QStringLiteral("Name")), QStringLiteral("Zed"));
}
