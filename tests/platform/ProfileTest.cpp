#include "platform/EnglishDate.h"
#include "platform/Profile.h"
#include "support/ChildPrograms.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProgramLock.h"
#include "support/ReadOnlyFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the event loop until `done`, for ten seconds at most; whether it is done.
bool WaitUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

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

// Every setting keeps the section and key that profiles written by earlier builds hold, and
// reads as its default when missing.
// The user's profile is the file QSettings keeps for the program, the one earlier builds wrote.
TEST(Profile, TheUsersProfileIsTheFileQSettingsNames)
{
    EXPECT_EQ(Profile::DefaultFileName(),
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QuorvelSoftware"), QStringLiteral("G"))
            .fileName());
}

TEST(Profile, SettingsKeepTheirPlacesAndDefaults)
{
    struct Case {
        ProfileKey key;
        const char* arg;
        const char* section;
        const char* name;
        const char* missing; // what a missing value reads as
    };
    const Case cases[] = {
        {ProfileKey::AttendanceCodes, "", "Attendance", "AttendanceCodes", ""},
        {ProfileKey::BackupFolder, "", "BackupString", "Path", "0"},
        {ProfileKey::StandardComment, "34", "comments", "34", "0"},
        {ProfileKey::CommentsApplyToAll, "", "comments", "ApplyToAll", "0"},
        {ProfileKey::LastClassFolder, "", "Settings", "MRUD", ""},
        {ProfileKey::DontAskShortcut, "", "Preferences", "Don'tShowDialogShortcut", "0"},
        {ProfileKey::DropWarningShown, "", "Settings", "DLS", "0"},
        {ProfileKey::LetterScale, "", "Grades", "GradeScale", ""},
        {ProfileKey::RubricScale, "", "Grades", "GradeScaleR", ""},
        {ProfileKey::GpaThreshold, "3", "GPA", "GPA3", ""},
        {ProfileKey::MissingCountsAsZero, "", "Version", "HS", "0"},
        {ProfileKey::GradebookColors, "", "color", "setting", "1"},
        {ProfileKey::Colour, "Late", "Colors", "Late", "0"},
        {ProfileKey::WebId, "", "scty", "webID", ""},
        {ProfileKey::SchoolName, "", "scty", "file3", ""},
        {ProfileKey::TeacherName, "", "TeacherName", "Name", ""},
        {ProfileKey::PasswordMode, "", "scty", "file", "30"},
        {ProfileKey::Password, "", "scty", "file2", ""},
        {ProfileKey::RecentFile, "2", "Recent File List", "File2", ""},
        {ProfileKey::ToolbarLayoutVersion, "RebarState", "RebarState", "Version", "-1"},
        {ProfileKey::ToolbarsLocked, "RebarState", "RebarState", "Locked", "0"},
        {ProfileKey::ToolbarBands, "RebarState", "RebarState", "BandStateInfo", ""},
        {ProfileKey::HideSeatScores, "", "Parameters", "hide_scores", "0"},
        {ProfileKey::ReportFont, "font", "ReportFont", "font", "Arial"},
        {ProfileKey::ReportFont, "height", "ReportFont", "height", "0"},
        {ProfileKey::ReportCategoryAverages, "", "Preferences", "Display Report Category Ave", "0"},
        {ProfileKey::ReportAssignmentAverages, "", "Preferences", "Display Report Assign Ave", "0"},
        {ProfileKey::DontAskCustomizeReport, "", "Preferences", "Don't Display Customize Report Dialog", "0"},
        {ProfileKey::ReportStudentAverage, "", "Preferences", "Display Student Ave", "1"},
        {ProfileKey::ReportLetterGrade, "", "Preferences", "Display Letter", "1"},
        {ProfileKey::ReportSaveFolder, "", "Settings", "Default File", ""},
    };
    QTemporaryDir dir;
    Profile p(dir.filePath(QStringLiteral("p.ini")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString arg = QString::fromLatin1(c.arg);
        const QString missing = QString::fromLatin1(c.missing);
        bool numeric = false;
        const int number = missing.toInt(&numeric);
        if (numeric)
            EXPECT_EQ(p.Int(c.key, arg), number);
        else
            EXPECT_EQ(p.Text(c.key, arg), missing);
        p.Set(c.key, QStringLiteral("7 set"), arg);
        EXPECT_EQ(p.GetString(QString::fromLatin1(c.section), QString::fromLatin1(c.name)), QStringLiteral("7 set"));
        EXPECT_EQ(p.Int(c.key, arg), 7);
        p.Remove(c.key, arg);
        EXPECT_FALSE(p.Contains(QString::fromLatin1(c.section), QString::fromLatin1(c.name)));
    }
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

// Writes held (while a class opens) reach the file only when released, or when the profile
// ends (the program quits meanwhile): not when the program is next idle. The file is made
// to its owner alone either way.
TEST(Profile, HeldWritesWaitForTheReleaseOrTheEndOfTheProfile)
{
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QString section = QStringLiteral("Recent File List");
    const QString key = QStringLiteral("File1");
    const QString file = QStringLiteral("/c/c.mkb");
    QTemporaryDir dir;
    for (const bool release : {true, false}) {
        const QString path = dir.filePath(release ? QStringLiteral("released.ini") : QStringLiteral("ended.ini"));
        {
            Profile profile(path);
            profile.HoldWrites();
            profile.WriteString(section, key, file);
            // The write QSettings asks for once the program is idle.
            QCoreApplication::sendPostedEvents();
            EXPECT_FALSE(QFileInfo::exists(path));
            EXPECT_EQ(profile.GetString(section, key), file);
            if (release) {
                profile.ReleaseWrites();
                EXPECT_TRUE(WaitUntil([&] { return Profile(path).GetString(section, key) == file; }));
            }
        }
        EXPECT_EQ(Profile(path).GetString(section, key), file);
        EXPECT_EQ(QFileInfo(path).permissions() & kOthers, QFileDevice::Permissions());
    }
}

// Writes released after an open are written on the writer's thread: the program's thread
// goes on at once, even while another program holds the profile's lock, and the write is
// made once the lock is let go, before the later changes a Sync writes, which waits for it.
TEST(Profile, ReleasedWritesWaitForTheLockOffTheProgramsThread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        Profile p(path);
        p.WriteString(QStringLiteral("Settings"), QStringLiteral("MRUD"), QStringLiteral("old"));
        ASSERT_TRUE(p.Sync());
    }
    QLockFile other(path + QStringLiteral(".saving"));
    ASSERT_TRUE(other.lock());
    Profile profile(path);
    profile.HoldWrites();
    profile.WriteString(QStringLiteral("Recent File List"), QStringLiteral("File1"), QStringLiteral("/c/c.mkb"));
    profile.ReleaseWrites();
    EXPECT_FALSE(FileBytes(path).contains("c.mkb")) << "written under another program's lock";
    EXPECT_EQ(profile.GetString(QStringLiteral("Recent File List"), QStringLiteral("File1")), QStringLiteral("/c/c.mkb"));
    other.unlock();
    profile.WriteString(QStringLiteral("Settings"), QStringLiteral("MRUD"), QStringLiteral("new"));
    ASSERT_TRUE(profile.Sync()) << profile.SyncError().toStdString();
    const Profile written(path);
    EXPECT_EQ(written.GetString(QStringLiteral("Recent File List"), QStringLiteral("File1")), QStringLiteral("/c/c.mkb"));
    EXPECT_EQ(written.GetString(QStringLiteral("Settings"), QStringLiteral("MRUD")), QStringLiteral("new"));
}

// A fresh read (a dialog opening) while the writer's thread saves does not wait for that
// save, and the changes made meanwhile show over what another program wrote since; they are
// written as the end of that save has them written, not only when the profile ends.
TEST(Profile, AFreshReadDuringASaveKeepsAndWritesTheChangesMadeMeanwhile)
{
    // The program's event loop, which takes the end of a save.
    int argc = 1;
    char name[] = "profile";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    const QString section = QStringLiteral("Settings");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    QLockFile other(path + QStringLiteral(".saving"));
    ASSERT_TRUE(other.lock());
    Profile profile(path);
    // The first save waits for the other program's lock on the writer's thread; the second
    // is asked for meanwhile.
    for (const auto& [key, value] : {std::pair{"First", "1"}, std::pair{"Second", "2"}}) {
        profile.HoldWrites();
        profile.WriteString(section, QLatin1String(key), QLatin1String(value));
        profile.ReleaseWrites();
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nTheirs=3\n");
    }
    other.unlock();
    profile.ReadAfresh();
    for (const auto& [key, value] : {std::pair{"First", "1"}, std::pair{"Second", "2"}, std::pair{"Theirs", "3"}})
        EXPECT_EQ(profile.GetString(section, QLatin1String(key)), QLatin1String(value)) << key;
    EXPECT_TRUE(WaitUntil([&] { return Profile(path).GetString(section, QStringLiteral("Second")) == QStringLiteral("2"); }))
        << FileBytes(path).constData();
    // What was read from the profile stands while a fresh read finds nothing new.
    const std::uint64_t changes = profile.Changes();
    profile.ReadAfresh();
    EXPECT_EQ(profile.Changes(), changes);
    const Profile written(path);
    EXPECT_EQ(written.GetString(section, QStringLiteral("First")), QStringLiteral("1"));
    EXPECT_EQ(written.GetString(section, QStringLiteral("Theirs")), QStringLiteral("3"));
}

// A profile in a folder the program may not write (another user's home, a read-only mount)
// is read as it is, every setting; a write is refused naming the lock it could not take, and
// leaves the file and the folder as they were.
TEST(Profile, AProfileInAReadOnlyFolderIsReadAndAWriteSaysItCannotBeMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        Profile p(path);
        p.Set(ProfileKey::TeacherName, QStringLiteral("Ms. Ortiz"));
        p.WriteString(QStringLiteral("Settings"), QStringLiteral("Host"), QStringLiteral("mail.school.org"));
        p.WriteInt(QStringLiteral("Settings"), QStringLiteral("Port"), 587);
        ASSERT_TRUE(p.Sync());
    }
    const QByteArray bytes = FileBytes(path);
    const ReadOnlyFolder readOnly(dir.path());
    if (readOnly.Writable())
        GTEST_SKIP() << "this system lets the test write any folder";
    Profile p(path);
    EXPECT_EQ(p.Text(ProfileKey::TeacherName), QStringLiteral("Ms. Ortiz"));
    EXPECT_EQ(p.GetString(QStringLiteral("Settings"), QStringLiteral("Host")), QStringLiteral("mail.school.org"));
    EXPECT_EQ(p.GetInt(QStringLiteral("Settings"), QStringLiteral("Port"), 25), 587);
    p.Set(ProfileKey::TeacherName, QStringLiteral("Mr. Lee"));
    EXPECT_FALSE(p.Sync());
    EXPECT_TRUE(p.SyncError().contains(path + QStringLiteral(".saving"))) << p.SyncError().toStdString();
    EXPECT_EQ(p.Text(ProfileKey::TeacherName), QStringLiteral("Ms. Ortiz"));
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("p.ini")});
}

TEST(EnglishDate, NamesDoNotFollowTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(EnglishDate::LongDate(QDate(2024, 3, 5)), QStringLiteral("March 05, 2024"));
    EXPECT_EQ(EnglishDate::DayName(QDate(2024, 3, 5).dayOfWeek()), QStringLiteral("Tuesday"));
    QLocale::setDefault(saved);
}

// A disk that fills up while the profile is written: the file is replaced whole or not at
// all, and the failure is told.
TEST(Profile, AWriteTheDiskCannotHoldKeepsTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    const QString comment = QString(2000, QLatin1Char('x'));
    {
        Profile p(path);
        p.WriteString(QStringLiteral("comments"), QStringLiteral("0"), comment);
        p.WriteInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 3);
        ASSERT_TRUE(p.Sync());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    file.close();

    {
        const FileSizeLimit full(512);
        Profile p(path);
        p.WriteInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 4);
        EXPECT_FALSE(p.Sync());
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.ini")});
    Profile again(path);
    EXPECT_EQ(again.GetString(QStringLiteral("comments"), QStringLiteral("0")), comment);
}

namespace {

// One program writing its own settings into the profile again and again, each write synced
// at once, every value as long as the one before; the exit code counts the writes reported
// failed.
int WriteSettingsInRounds(const QString& path, int writer, int keys, int rounds)
{
    Profile p(path);
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int key = 0; key < keys; ++key) {
            p.WriteString(QStringLiteral("Writer%1").arg(writer), QString::number(key),
                QStringLiteral("%1").arg(round, 3, 10, QLatin1Char('0')));
            failed += p.Sync() ? 0 : 1;
        }
    }
    return std::min(failed, 100);
}

} // namespace

// Programs that write the same profile at the same time (the program and the tool, or two
// tools): every setting each of them was told is saved is in the file afterwards, as last
// written.
TEST(Profile, WritesOfProgramsAtTheSameTimeAreAllKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    constexpr int kWriters = 3;
    constexpr int kKeys = 5;
    constexpr int kRounds = 8;
    const std::vector<int> failed = RunInChildPrograms(kWriters,
        [&](int writer) { return WriteSettingsInRounds(path, writer, kKeys, kRounds); });
    EXPECT_EQ(failed, std::vector<int>(kWriters, 0)) << "writes reported failed";
    const Profile written(path);
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int key = 0; key < kKeys; ++key)
            EXPECT_EQ(written.GetInt(QStringLiteral("Writer%1").arg(writer), QString::number(key), -1), kRounds - 1)
                << "writer " << writer << ", setting " << key;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.ini")});
}

// A program that writes the profile while another one is writing it waits for that write to
// end (the lock file beside the profile), so that neither puts back a file older than the
// other's.
TEST(Profile, AWriteWaitsWhileAnotherProgramWritesTheProfile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        Profile p(path);
        p.WriteInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 1);
        ASSERT_TRUE(p.Sync());
    }
    QLockFile other(path + QStringLiteral(".saving"));
    ASSERT_TRUE(other.lock());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Profile p(path);
        p.WriteInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 2);
        _exit(p.Sync() ? 0 : 1);
    }
    QThread::msleep(500);
    EXPECT_TRUE(FileBytes(path).contains("MRUD=1")) << "written while another program was writing: " << FileBytes(path).constData();
    other.unlock();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(FileBytes(path).contains("MRUD=2")) << FileBytes(path).constData();
}

// A write killed or failed halfway leaves the names the file was read and written under (an
// earlier build: the earlier file under a second name); the next write clears them away,
// but not what a program still running reads the file under.
TEST(Profile, AWriteClearsWhatKilledWritesLeftBeside)
{
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    const QString dead = QStringLiteral("p.ini.check-%1-").arg(ended);
    const QString running = QStringLiteral("p.ini.check-%1-1").arg(getppid());
    for (const QString& name : {QStringLiteral("p.ini.kept"), dead + QStringLiteral("1"), dead + QStringLiteral("2.lock"),
             running, QStringLiteral("other.ini.kept")}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nMRUD=1\n");
    }

    Profile p(path);
    p.WriteInt(QStringLiteral("Settings"), QStringLiteral("MRUD"), 2);
    ASSERT_TRUE(p.Sync());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{QStringLiteral("other.ini.kept"), QStringLiteral("p.ini"), running}));
}

namespace {

// The file's modification time to the nanosecond.
timespec ModificationTime(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mtim;
}

} // namespace

// Another program's write of the same size within the same tick of the file's clock (a file
// system of one-second times, or two writes in one millisecond) is read before the next
// write, not written over with the value read at the start.
TEST(Profile, AWriteKeepsAnotherProgramsWriteOfTheSameSizeAndTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    Profile p(path);
    p.WriteInt(QStringLiteral("Settings"), QStringLiteral("Mine"), 1);
    p.WriteInt(QStringLiteral("Settings"), QStringLiteral("Theirs"), 1);
    ASSERT_TRUE(p.Sync());
    const timespec before = ModificationTime(path);
    const qint64 size = QFileInfo(path).size();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Profile other(path);
        other.WriteInt(QStringLiteral("Settings"), QStringLiteral("Theirs"), 2);
        _exit(other.Sync() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's write reported failed";
    ASSERT_EQ(QFileInfo(path).size(), size);
    const timespec times[2] = {{0, UTIME_OMIT}, before};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    p.WriteInt(QStringLiteral("Settings"), QStringLiteral("Mine"), 2);
    ASSERT_TRUE(p.Sync());
    const Profile written(path);
    EXPECT_EQ(written.GetInt(QStringLiteral("Settings"), QStringLiteral("Mine"), -1), 2);
    EXPECT_EQ(written.GetInt(QStringLiteral("Settings"), QStringLiteral("Theirs"), -1), 2);
}

// A lock beside the profile that no program holds, or that cannot be a lock: an empty lock
// file (a writer killed before it filled it) is taken over at once; a folder or a link in its
// place is told with its name, and the write reported failed is made neither then nor when
// the profile goes.
TEST(Profile, ALockThatCannotBeTakenIsToldAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        bool written;
    };
    const std::vector<Case> cases = {
        {"an empty lock file", [](const QString& lock) { return QFile(lock).open(QIODevice::WriteOnly); }, true},
        {"a folder", [](const QString& lock) { return QDir().mkdir(lock); }, false},
        {"a dangling link",
            [](const QString& lock) { return QFile::link(lock + QStringLiteral(".gone"), lock); }, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        {
            Profile p(path);
            p.WriteString(QStringLiteral("Teacher"), QStringLiteral("Name"), QStringLiteral("Old"));
            ASSERT_TRUE(p.Sync());
        }
        const QString lock = path + QStringLiteral(".saving");
        ASSERT_TRUE(c.make(lock)) << c.what;
        QElapsedTimer timer;
        timer.start();
        {
            Profile p(path);
            p.WriteString(QStringLiteral("Teacher"), QStringLiteral("Name"), QStringLiteral("New"));
            EXPECT_EQ(p.Sync(), c.written) << c.what;
            EXPECT_EQ(p.SyncError().contains(lock), !c.written) << c.what << ": " << p.SyncError().toStdString();
        }
        EXPECT_LT(timer.elapsed(), 5000) << c.what;
        const Profile after(path);
        EXPECT_EQ(after.GetString(QStringLiteral("Teacher"), QStringLiteral("Name")),
            c.written ? QStringLiteral("New") : QStringLiteral("Old"))
            << c.what;
    }
}

// The program's changes waiting for a stalled program's lock and another program's write
// waiting for the same lock: once the lock goes, both are in the file, in whichever order
// they came, and the program reads the other program's setting afresh.
TEST(Profile, ChangesWaitingForAStalledLockKeepAnotherProgramsWrite)
{
    // The program's event loop, which makes the write again.
    int argc = 1;
    char name[] = "profile";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    Profile mine(path, 10);
    std::optional<OtherProgramLock> stalled(std::in_place, path + QStringLiteral(".saving"));
    ASSERT_TRUE(stalled->Held());
    // The other program is forked before this one's writer thread starts: a copy of a
    // program forked while another of its threads allocates may wait forever on the
    // allocator's lock.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        Profile theirs(path);
        theirs.WriteString(QStringLiteral("Settings"), QStringLiteral("Theirs"), QStringLiteral("2"));
        _exit(theirs.Sync() ? 0 : 1);
    }
    mine.WriteString(QStringLiteral("Settings"), QStringLiteral("Mine"), QStringLiteral("1"));
    QCoreApplication::processEvents();
    QThread::msleep(20);
    stalled.reset();
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(WaitUntil([&] { return Profile(path).GetString(QStringLiteral("Settings"), QStringLiteral("Mine")) == "1"; }));
    mine.ReadAfresh();
    EXPECT_EQ(mine.GetString(QStringLiteral("Settings"), QStringLiteral("Theirs")), QStringLiteral("2"));
    EXPECT_EQ(Profile(path).GetString(QStringLiteral("Settings"), QStringLiteral("Theirs")), QStringLiteral("2"));
}

// A setting the program stores is written whatever another program stored or removed since
// the program last wrote it: the program's own value is no proof of what the file holds. Only
// a value a fresh read showed (a dialog writing back what it showed) is no change, so what
// another program stored after that read stays.
TEST(Profile, AStoreAfterAnotherProgramsChangeIsWrittenUnlessItWritesBackWhatWasRead)
{
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("k");
    struct Case {
        const char* name;
        bool removedElsewhere;
        bool readBetween; // the program reads the file afresh after its write
        std::optional<QString> kept;
    };
    const Case cases[] = {
        {"stored elsewhere", false, false, QStringLiteral("a")},
        {"removed elsewhere", true, false, QStringLiteral("a")},
        {"stored elsewhere after a fresh read", false, true, QStringLiteral("b")},
        {"removed elsewhere after a fresh read", true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        Profile mine(path);
        mine.WriteString(section, key, QStringLiteral("a"));
        ASSERT_TRUE(mine.Sync());
        if (c.readBetween)
            mine.ReadAfresh();
        {
            Profile other(path);
            if (c.removedElsewhere)
                other.Remove(section, key);
            else
                other.WriteString(section, key, QStringLiteral("b"));
            ASSERT_TRUE(other.Sync());
        }
        mine.WriteString(section, key, QStringLiteral("a"));
        ASSERT_TRUE(mine.Sync());
        const Profile stored(path);
        EXPECT_EQ(stored.Contains(section, key) ? std::optional(stored.GetString(section, key)) : std::nullopt, c.kept);
    }
}

// With nothing unwritten (nothing changed, or all written already) a write of the program's
// end or of the tool takes no lock and touches nothing: it succeeds at once while another
// program holds the lock.
TEST(Profile, NothingUnwrittenTakesNoLockAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    const auto store = [](Profile& profile) { profile.WriteString(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("a")); };
    // One run wrote the setting; another sets it to the value it read.
    Profile mine(path);
    store(mine);
    ASSERT_TRUE(mine.Sync());
    Profile again(path);
    store(again);
    const QByteArray stored = FileBytes(path);
    const auto inode = [&path] {
        struct stat file {};
        return ::stat(QFile::encodeName(path).constData(), &file) == 0 ? file.st_ino : 0;
    };
    const ino_t before = inode();
    OtherProgramLock other(path + QStringLiteral(".saving"));
    ASSERT_TRUE(other.Held());
    QElapsedTimer held;
    held.start();
    for (Profile* profile : {&mine, &again}) {
        EXPECT_TRUE(profile->SyncNow()) << profile->SyncError().toStdString();
        EXPECT_TRUE(profile->Sync()) << profile->SyncError().toStdString();
        EXPECT_TRUE(profile->SyncError().isEmpty());
    }
    EXPECT_LT(held.elapsed(), 1000);
    EXPECT_EQ(FileBytes(path), stored);
    EXPECT_EQ(inode(), before);
}
