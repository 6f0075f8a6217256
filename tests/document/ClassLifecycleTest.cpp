/*
 * Takes a class document through its life on real files: generated or newly filled, saved, opened
 * again, closed with a rotating backup, and offered a desktop shortcut. The tests steer the code
 * under test through state they set first: profile settings, document fields and queued prompt
 * answers, which must be in place before the call that reads them. They then judge the outcome
 * from return values, document fields, recorded prompt messages and the files left on disk. The
 * last test counts the process's threads and mapped stacks around repeated opens.
 */
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "document/ClassBackup.h"
#include "document/DesktopShortcut.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// Gives each test its own TestEnvironment and points the backup setting at a folder below it, so
// that closing a class writes its copy there and not in the default backup folder.
class ClassLifecycleTest : public ::testing::Test
{
protected:
    ClassLifecycleTest()
    {
        // The body runs once env is built, although env is declared last, so BackupFolder() can
        // already use env.dir().
        env.profile().WriteString(QStringLiteral("BackupString"), QStringLiteral("Path"), BackupFolder());
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }
    // Only computes the path and creates nothing. The tests rely on that: one expects the folder
    // to be absent when no backup was written, another puts a plain file in its place.
    QString BackupFolder() const { return Path(QStringLiteral("backup")); }

    // A generated class saved as "<name>".
    std::unique_ptr<CGDoc> SavedClass(const QString& name, int students = 3)
    {
        auto doc = ClassGenerator::Generate({.students = students, .categories = 2, .assignments = 3});
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A failed save is reported but the test goes on.
        EXPECT_TRUE(doc->DoSave(Path(name)));
        return doc;
    }

    TestEnvironment env;
};

} // namespace

TEST_F(ClassLifecycleTest, SavedClassOpensAgainUnmodifiedWithItsTitle)
{
    auto doc = SavedClass(QStringLiteral("Math.mkb"));
    EXPECT_FALSE(doc->IsModified());
    CGDoc opened{AppState::Global()};
    ASSERT_TRUE(opened.OnOpenDocument(Path(QStringLiteral("Math.mkb"))));
    EXPECT_EQ(opened.GetPathName(), Path(QStringLiteral("Math.mkb")));
    EXPECT_EQ(opened.GetTitle(), QStringLiteral("Generated 1 Fall"));
    EXPECT_FALSE(opened.IsModified());
    // The stored folder uses native separators and ends with one, so the expected text is built
    // the same way.
    const QString folder = QDir::toNativeSeparators(env.dir()) + QDir::separator();
    EXPECT_EQ(env.profile().GetString(QStringLiteral("Settings"), QStringLiteral("MRUD")), folder);

    // A class named from the current folder (a command line) keeps that folder, not an empty one.
    env.profile().WriteString(QStringLiteral("Settings"), QStringLiteral("MRUD"), QString());
    const QString current = QDir::currentPath();
    // The current folder belongs to the whole process. The result of the open is kept in a
    // variable and checked only after the folder is put back, because a failing ASSERT would leave
    // the test before that.
    ASSERT_TRUE(QDir::setCurrent(env.dir()));
    CGDoc relative{AppState::Global()};
    const bool opened2 = relative.OnOpenDocument(QStringLiteral("Math.mkb"));
    QDir::setCurrent(current);
    ASSERT_TRUE(opened2);
    EXPECT_EQ(env.profile().GetString(QStringLiteral("Settings"), QStringLiteral("MRUD")), folder);
}

TEST_F(ClassLifecycleTest, TitleIsClassNameAndTerm)
{
    CGDoc doc{AppState::Global()};
    doc.m_info.className = QStringLiteral("Algebra");
    doc.m_info.termName = QStringLiteral("Fall");
    // The argument is only a fallback. Class name and term are joined with a space, a missing term
    // leaves no trailing space, and with both empty the file name becomes the title.
    doc.SetTitle(QStringLiteral("file.mkb"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Algebra Fall"));
    doc.m_info.termName.clear();
    doc.SetTitle(QStringLiteral("file.mkb"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Algebra"));
    doc.m_info.className.clear();
    doc.SetTitle(QStringLiteral("file.mkb"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("file.mkb"));
}

TEST_F(ClassLifecycleTest, FilesThatDoNotOpenLeaveNoClass)
{
    QFile garbage(Path(QStringLiteral("garbage.mkb")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a class file at all");
    garbage.close();
    // One name fails because there is no file, the other because the content is not a class. Both
    // must give an error text and leave the document without subjects or path.
    for (const QString& name : {QStringLiteral("missing.mkb"), QStringLiteral("garbage.mkb")}) {
        CGDoc doc{AppState::Global()};
        EXPECT_FALSE(doc.OnOpenDocument(Path(name)));
        EXPECT_FALSE(doc.LastError().isEmpty());
        EXPECT_TRUE(doc.m_subjects.empty());
        EXPECT_TRUE(doc.GetPathName().isEmpty());
    }
}

TEST_F(ClassLifecycleTest, PortalMarkAsksBeforeOpening)
{
    auto doc = ClassGenerator::Generate({.students = 2});
    doc->m_info.postedToPortal = 1;
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("posted.mkb"))));

    env.prompt().QueueAnswer(Prompt::Answer::No);
    CGDoc declined{AppState::Global()};
    EXPECT_FALSE(declined.OnOpenDocument(Path(QStringLiteral("posted.mkb"))));
    // Declining is not a failure: the open returns false as it does for a bad file, but LastError
    // stays empty, which is how a caller can tell the two apart.
    EXPECT_TRUE(declined.LastError().isEmpty());
    EXPECT_TRUE(declined.m_subjects.empty());
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text,
        QStringLiteral("This class has been uploaded to the FERRULE web site. That file may be more recent.\n\n"
                       "Do you wish to continue opening this version?"));

    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    CGDoc accepted{AppState::Global()};
    EXPECT_TRUE(accepted.OnOpenDocument(Path(QStringLiteral("posted.mkb"))));
}

TEST_F(ClassLifecycleTest, CommentsForAllClassesReplaceTheFilesComments)
{
    SavedClass(QStringLiteral("c.mkb"));
    env.profile().WriteInt(QStringLiteral("comments"), QStringLiteral("ApplyToAll"), 1);
    // The key is the index in the comment list, so "3" fills standardComments[3]. Index 4 has no
    // profile entry and comes out empty, and the list still has 35 places.
    env.profile().WriteString(QStringLiteral("comments"), QStringLiteral("3"), QStringLiteral("Great effort."));
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(Path(QStringLiteral("c.mkb"))));
    ASSERT_EQ(doc.m_reports.standardComments.size(), 35);
    EXPECT_EQ(doc.m_reports.standardComments[3], QStringLiteral("Great effort."));
    EXPECT_TRUE(doc.m_reports.standardComments[4].isEmpty());
}

TEST_F(ClassLifecycleTest, FailedWriteKeepsTheOldFileAndTheModifiedClass)
{
    // A small class fits Qt's write buffer and is written only when the file is committed.
    for (const int students : {2, 60}) {
        SCOPED_TRACE(students);
        const QString name = QStringLiteral("class%1.mkb").arg(students);
        auto doc = SavedClass(name, students);
        const QByteArray before = FileBytes(Path(name));
        doc->m_info.className = QStringLiteral("Renamed");
        // Assigning m_info directly is a plain field write, so the flag is set by hand to give the
        // failed save something to preserve.
        doc->SetModified(true, false);
        // A successful save moves the slot on, as the closing test shows with 3 becoming 0. A
        // failed one must not use up a slot.
        const int slot = doc->m_file.backupSlot;
        {
            // Half the old size is too little for the renamed class, which is about as large as
            // before. The block ends the limit's life before the checks run.
            FileSizeLimit limit(rlim_t(before.size() / 2));
            EXPECT_FALSE(doc->OnSaveDocument(Path(name)));
        }
        EXPECT_EQ(doc->LastError().toStdString(), qt_error_string(EFBIG).toStdString());
        EXPECT_EQ(FileBytes(Path(name)), before);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->m_file.backupSlot, slot);
        // filter() keeps names that contain the class file's name, so a leftover temporary file
        // named after it would raise the count to 2.
        EXPECT_EQ(QDir(env.dir()).entryList(QDir::Files).filter(name).size(), 1);
    }
}

TEST_F(ClassLifecycleTest, BackupFileNamesUseTheLastDot)
{
    // Slots 0 to 3 add _A to _D before the last dot of the file name: "Math.v2.mkb" with slot 3
    // gives "Math.v2_D.mkb". A dot in a folder name does not count, so "/my.classes/Math" gets its
    // letter at the end. Slot 4 has no letter and leaves the name as it is.
    const struct {
        const char* path;
        int slot;
        const char* name;
    } cases[] = {
        {"/classes/Math.mkb", 0, "Math_A.mkb"},
        {"/classes/Math.v2.mkb", 3, "Math.v2_D.mkb"},
        {"/my.classes/Math", 1, "Math_B"},
        {"/classes/Math.mkb", 4, "Math.mkb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassBackup::FileName(QString::fromLatin1(c.path), c.slot), QString::fromLatin1(c.name)) << c.path;
}

TEST_F(ClassLifecycleTest, BackupFolderSetting)
{
    // Removes the path the fixture stored, so that Folder() has to work out the default and write
    // it back to the profile.
    env.profile().Remove(QStringLiteral("BackupString"), QStringLiteral("Path"));
    const QString folder = ClassBackup::Folder(env.profile());
    EXPECT_TRUE(folder.endsWith(QStringLiteral("Marklow Rudodiruv/Marklow Backup")));
    EXPECT_EQ(env.profile().GetString(QStringLiteral("BackupString"), QStringLiteral("Path")), folder);
    // A stored "0" counts as no setting, just like a missing entry, and gives the default folder
    // again.
    env.profile().WriteString(QStringLiteral("BackupString"), QStringLiteral("Path"), QStringLiteral("0"));
    EXPECT_EQ(ClassBackup::Folder(env.profile()), folder);
    // An emptied location means the default folder, never the root of the file system.
    env.profile().WriteString(QStringLiteral("BackupString"), QStringLiteral("Path"), QString());
    EXPECT_EQ(ClassBackup::Path(QStringLiteral("/c/Math.mkb"), 0, env.profile()), folder + QStringLiteral("/Math_A.mkb"));
}

TEST_F(ClassLifecycleTest, ClosingWritesTheRotatingBackupCopy)
{
    auto doc = SavedClass(QStringLiteral("Math.mkb"));
    // Set after the save, because saving moves the slot itself. Closing names the copy by the
    // current slot, 2 giving _C, while the copy's content already carries the next one, 3.
    doc->m_file.backupSlot = 2;
    doc->OnCloseDocument();
    const QString copy = QDir(BackupFolder()).filePath(QStringLiteral("Math_C.mkb"));
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(copy)) << reopened.LastError().toStdString();
    EXPECT_EQ(reopened.m_file.backupSlot, 3);
    // Closing empties the document but does not destroy it; the test's pointer still owns it.
    EXPECT_TRUE(doc->m_subjects.empty());

    // Saving the reopened class (slot 3) stores slot 0, the next close writes "_A".
    ASSERT_TRUE(reopened.DoSave(Path(QStringLiteral("Math.mkb"))));
    reopened.OnCloseDocument();
    EXPECT_TRUE(QFile::exists(QDir(BackupFolder()).filePath(QStringLiteral("Math_A.mkb"))));
}

TEST_F(ClassLifecycleTest, NoBackupWithoutAFileOrWithAutoBackupOff)
{
    auto unsaved = ClassGenerator::Generate({.students = 1});
    unsaved->OnCloseDocument();
    auto switchedOff = SavedClass(QStringLiteral("Off.mkb"));
    switchedOff->m_file.autoBackup = 0;
    switchedOff->OnCloseDocument();
    // Checks the folder itself and not just its files: neither close may get as far as creating
    // it. The skipped backup is also silent, so no message is expected.
    EXPECT_FALSE(QDir(BackupFolder()).exists());
    EXPECT_TRUE(env.prompt().Messages().empty());
}

TEST_F(ClassLifecycleTest, FailedBackupIsReportedAndTheWindowStillCloses)
{
    auto doc = SavedClass(QStringLiteral("Math.mkb"));
    QFile blocker(BackupFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    doc->OnCloseDocument();
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("G"));
    // The contents are released even though the backup failed, so the error message does not hold
    // up the close.
    EXPECT_TRUE(doc->m_subjects.empty());
}

TEST_F(ClassLifecycleTest, AutoBackupSwitchAsksBeforeSuspending)
{
    CGDoc doc{AppState::Global()};
    env.prompt().QueueAnswer(Prompt::Answer::No);
    doc.OnFileAutoBackup();
    EXPECT_EQ(doc.m_file.autoBackup, 1);
    EXPECT_FALSE(doc.IsModified());
    doc.OnFileAutoBackup(); // the empty script answers Yes
    EXPECT_EQ(doc.m_file.autoBackup, 0);
    EXPECT_TRUE(doc.IsModified());
    doc.OnFileAutoBackup();
    EXPECT_EQ(doc.m_file.autoBackup, 1);
    // Three calls but two questions: only switching off asks, switching back on does not.
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
}

// Replaces the process-wide shortcut environment with folders below the test's own and a scripted
// dialog, so that a test can read the entries made and count how often the user was asked.
class ShortcutTest : public ClassLifecycleTest
{
protected:
    ShortcutTest()
        : saved(DesktopShortcut::Current())
    {
        DesktopShortcut::Environment& shortcuts = DesktopShortcut::Current();
        // The answer is read when the question comes, so a test may change it between calls. The
        // lambda holds this fixture's address and must not outlive it.
        shortcuts.ask = [this] {
            ++asked;
            return answer;
        };
        shortcuts.desktopFolder = Path(QStringLiteral("Desktop"));
        shortcuts.menuFolder = Path(QStringLiteral("applications"));
        shortcuts.program = QStringLiteral("/usr/bin/marklow");
    }
    // Puts the former environment back, which also drops the lambda that points at this fixture.
    ~ShortcutTest() override { DesktopShortcut::Current() = saved; }

    QStringList Entries(const QString& folder) { return QDir(Path(folder)).entryList(QDir::Files); }

    DesktopShortcut::Environment saved;
    DesktopShortcut::Choice answer;
    int asked = 0;
};

TEST_F(ShortcutTest, BothPlacesGetAnEntryThatOpensTheClass)
{
    CGDoc doc{AppState::Global()};
    doc.m_info.className = QStringLiteral("Algebra");
    doc.SetTitle({});
    answer = {.accepted = true, .desktop = true, .startMenu = true};
    // The path contains a space on purpose: the Exec line must quote program and file separately
    // or the class would be split into two arguments. No file has to exist there.
    doc.CreateDesktopShortcut(QStringLiteral("/home/t/My Classes/Algebra.mkb"));
    EXPECT_EQ(Entries(QStringLiteral("Desktop")), QStringList{QStringLiteral("Algebra.desktop")});
    EXPECT_EQ(Entries(QStringLiteral("applications")), QStringList{QStringLiteral("Algebra.desktop")});
    const QByteArray entry = FileBytes(Path(QStringLiteral("Desktop/Algebra.desktop")));
    EXPECT_TRUE(entry.contains("Exec=\"/usr/bin/marklow\" \"/home/t/My Classes/Algebra.mkb\"")) << entry.constData();
    EXPECT_TRUE(entry.contains("Name=Algebra\n"));
    // The mark is kept in the document, so making a shortcut also makes the class modified.
    EXPECT_EQ(doc.m_file.shortcutMade, 1);
    EXPECT_TRUE(doc.IsModified());
    doc.CreateDesktopShortcut(QStringLiteral("/x.mkb"));
    EXPECT_EQ(asked, 1); // made once, never offered again
}

TEST_F(ShortcutTest, DecliningStopsTheOfferUntilShortcutIcon)
{
    CGDoc doc{AppState::Global()};
    doc.SetPathName(Path(QStringLiteral("Math.mkb")));
    // Even without the don't-ask choice, declining clears offerShortcut, so the second call
    // returns without asking.
    answer = {.accepted = false, .dontAskAgain = false};
    doc.CreateDesktopShortcut(doc.GetPathName());
    doc.CreateDesktopShortcut(doc.GetPathName());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(doc.m_file.offerShortcut, 0);

    answer = {.accepted = true, .desktop = false, .startMenu = false, .dontAskAgain = true};
    // The menu command asks although the offer is switched off. Accepting with neither place
    // chosen makes nothing and does not switch the offer on again.
    doc.OnFileShortcutIcon();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(doc.m_file.offerShortcut, 0); // neither place chosen
    EXPECT_EQ(doc.m_file.shortcutMade, 0);
    // A don't-ask choice made from Shortcut Icon does not last.
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Preferences"), QStringLiteral("Don'tShowDialogShortcut"), 0), 0);
    EXPECT_FALSE(QDir(Path(QStringLiteral("Desktop"))).exists());
}

TEST_F(ShortcutTest, NewClassSaveOffersTheShortcut)
{
    auto doc = ClassGenerator::Generate({.students = 1});
    // DoSave offers the shortcut only while this flag is set. It lives in the global state, not in
    // the document, and is cleared below before the second save, which must not ask.
    AppState::Global().newClassStarted = true;
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("New.mkb"))));
    EXPECT_EQ(asked, 1);
    AppState::Global().newClassStarted = false;
    ASSERT_TRUE(doc->DoSave(Path(QStringLiteral("New.mkb"))));
    EXPECT_EQ(asked, 1);
}

// Doesn't use ShortcutTest, whose scripted ask would stand in for the function tested here. Though
// the question names both places, Yes selects the desktop alone.
TEST(DesktopShortcutPrompt, AsksWithTheDialogsQuestion)
{
    TestEnvironment env;
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    const DesktopShortcut::Choice choice = DesktopShortcut::AskThroughPrompt(&env.prompt());
    EXPECT_TRUE(choice.accepted);
    EXPECT_TRUE(choice.desktop);
    EXPECT_FALSE(choice.startMenu);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("Shortcut"));
    EXPECT_EQ(env.prompt().Messages()[0].text,
        QStringLiteral("Do you wish to place an icon for this class on your desktop or in the Start menu?"));
}

TEST_F(ClassLifecycleTest, NewClassHasEmptyNumberedRowsAndTheProfilesComments)
{
    env.profile().WriteString(QStringLiteral("comments"), QStringLiteral("0"), QStringLiteral("Excellent work."));
    // A stored "0" stands for no comment, so index 1 must come out empty and not show the digit.
    env.profile().WriteString(QStringLiteral("comments"), QStringLiteral("1"), QStringLiteral("0"));
    CGDoc doc{AppState::Global()};
    // Must be set before NewClassContents(), which makes that many rows. Seats count from 1, so
    // row 0 gets seat 1 and row 24 seat 25.
    doc.m_studentCount = 25;
    doc.NewClassContents();
    ASSERT_EQ(doc.m_students.size(), 25u);
    for (std::size_t row = 0; row < 25; ++row) {
        EXPECT_TRUE(doc.m_students[row]->m_name.isEmpty());
        EXPECT_EQ(doc.m_students[row]->m_seat, int(row + 1));
        EXPECT_EQ(doc.m_students[row]->m_commentFlags, std::vector<std::int16_t>(35, 0));
    }
    ASSERT_EQ(doc.m_reports.standardComments.size(), 35);
    EXPECT_EQ(doc.m_reports.standardComments[0], QStringLiteral("Excellent work."));
    EXPECT_TRUE(doc.m_reports.standardComments[1].isEmpty());
    EXPECT_TRUE(doc.m_reports.standardComments[34].isEmpty());
    EXPECT_TRUE(doc.IsModified());
}

namespace {

// While it lives, threads started with the default attributes get a stack of a size that no
// other mapping of the program has, so that their stacks can be counted.
class CountableStacks
{
public:
    // 8 MiB plus 20 times 4096 bytes, 8470528 in all, an odd enough size to recognise in the list
    // of mappings.
    static constexpr std::size_t kBytes = (std::size_t(8) << 20) + 20 * 4096;

    // Starts from the current defaults and changes only the stack size, so other attributes keep
    // their values. Threads already running are not affected, so the object must exist before the
    // threads to be counted.
    CountableStacks()
    {
        pthread_attr_t attributes;
        pthread_getattr_default_np(&attributes);
        pthread_attr_getstacksize(&attributes, &m_before);
        pthread_attr_setstacksize(&attributes, kBytes);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    ~CountableStacks()
    {
        pthread_attr_t attributes;
        pthread_getattr_default_np(&attributes);
        pthread_attr_setstacksize(&attributes, m_before);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    // A copy would put the old stack size back when it died, while the original still counts on
    // the new one.
    CountableStacks(const CountableStacks&) = delete;
    CountableStacks& operator=(const CountableStacks&) = delete;

    // The threads of the program, and the stacks of that size mapped: of threads running,
    // ended but never joined, or joined and kept for reuse.
    static std::pair<int, int> ThreadsAndStacks()
    {
        // Linux lists one folder per live thread here; a thread that has ended no longer shows,
        // which is why stacks are counted as well.
        const int threads = int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        int stacks = 0;
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (maps.open(QIODevice::ReadOnly)) {
            // A stack may be listed with its guard page in the same range or without it, so both
            // sizes are accepted.
            const std::size_t guard = std::size_t(::sysconf(_SC_PAGESIZE));
            for (const QByteArray& line : maps.readAll().split('\n')) {
                const QList<QByteArray> range = line.split(' ').front().split('-');
                // Each line starts with a range in hexadecimal: 7f0000000000-7f0000814000 spans
                // 0x814000, which is kBytes. The empty piece after the last newline has no range
                // and counts as 0 bytes.
                const std::size_t bytes = range.size() == 2 ? range[1].toULongLong(nullptr, 16) - range[0].toULongLong(nullptr, 16) : 0;
                stacks += bytes == kBytes || bytes == kBytes + guard;
            }
        }
        return {threads, stacks};
    }

private:
    std::size_t m_before = 0;
};

} // namespace

// Opening a class, a small one too, leaves no thread behind, running or ended without being
// joined (whose stack stays mapped): twenty opens, each the first of a thread of its own as a
// program's first open is, leave the program's threads and thread stacks as they were.
TEST_F(ClassLifecycleTest, OpensLeaveNoThreadBehind)
{
    SavedClass(QStringLiteral("Small.mkb"), 1);
    // Must come before the first open, or that thread's stack would have the ordinary size and not
    // be counted.
    const CountableStacks stacks;
    const auto open = [this] {
        std::thread([this] {
            CGDoc doc{AppState::Global()};
            EXPECT_TRUE(doc.OnOpenDocument(Path(QStringLiteral("Small.mkb"))));
        }).join();
    };
    // The first open is a warm-up outside the comparison. The thread library may keep a joined
    // thread's stack for reuse, so without this call the stack count could rise from 0 to 1 with
    // nothing leaked.
    open();
    const std::pair<int, int> before = CountableStacks::ThreadsAndStacks();
    // One thread or stack lost per open would add 20 to the count, well clear of any chance
    // difference of one.
    for (int i = 0; i < 20; ++i)
        open();
    const std::pair<int, int> after = CountableStacks::ThreadsAndStacks();
    EXPECT_EQ(after.first, before.first) << "threads";
    EXPECT_EQ(after.second, before.second) << "thread stacks";
}
