/*
 * Checks on which idle calls the saver acts, making the calls by hand instead of running an event
 * loop. Each IdleCall counts once and runs the check only when the count says it is due; the check
 * then saves the modified class, or warns and switches auto save off. The tests read the outcome
 * from the fake document's save counter, the recorded messages and the global AppState.
 */
#include "FakeDocuments.h"
#include "platform/AppState.h"
#include "shell/IdleAutoSave.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An idle saver over fake documents whose File > Auto Save only flips the switch.
class IdleAutoSaveTest : public ::testing::Test
{
protected:
    // Both callbacks reach into the fixture, so idle is declared last: documents and switches are
    // built before it and outlive it.
    IdleAutoSaveTest()
        : idle([this] { return &documents; }, [this] {
            ++switches;
            AppState::Global().autoSave = !AppState::Global().autoSave;
        })
    {
        // The switch is global and several tests leave it off, so each starts by setting it.
        AppState::Global().autoSave = true;
    }

    FakeDocument& OpenClass(bool writable)
    {
        const QString path = dir.filePath(QStringLiteral("class.mkb"));
        // An empty file is enough: it only has to exist, with or without write permission.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.close();
        if (!writable)
            file.setPermissions(QFile::ReadOwner);
        documents.classFiles.insert(path);
        documents.OpenDocumentFile(path);
        return *documents.active;
    }

    // One idle call with its check, as the program's idle watcher runs them.
    void IdleCall()
    {
        if (idle.Count() == IdleAutoSave::Tick::CheckDue)
            idle.Check();
    }

    // The numbers of the idle calls, counted from 1, on which the class was saved.
    std::vector<int> SavingCalls(int calls)
    {
        std::vector<int> saved;
        for (int call = 1; call <= calls; ++call) {
            const int before = documents.active->saves;
            // Set before every call, so that an earlier save cannot leave a later check with
            // nothing to do.
            documents.active->modified = true;
            IdleCall();
            if (documents.active->saves > before)
                saved.push_back(call);
        }
        return saved;
    }

    TestEnvironment env;
    QTemporaryDir dir;
    FakeDocuments documents;
    int switches = 0;
    IdleAutoSave idle;
};

} // namespace

TEST_F(IdleAutoSaveTest, AModifiedClassIsSavedOnThe52ndIdleCallAndThenEvery51st)
{
    OpenClass(true);
    // 52 + 51 = 103 and 103 + 51 = 154; the next would be 205, past the 160 calls.
    EXPECT_EQ(SavingCalls(160), (std::vector<int>{52, 103, 154}));
    EXPECT_TRUE(env.prompt().Messages().empty());
}

TEST_F(IdleAutoSaveTest, NothingIsSavedWhenTheClassIsUnchangedOrAutoSaveIsOff)
{
    FakeDocument& document = OpenClass(true);
    for (int call = 0; call < 52; ++call)
        IdleCall();
    EXPECT_EQ(document.saves, 0);

    AppState::Global().autoSave = false;
    // 110 calls span two periods of 51, long enough for a save to show if the switch were ignored.
    EXPECT_TRUE(SavingCalls(110).empty());
}

TEST_F(IdleAutoSaveTest, TheFirstIdleCallAfterANewClassSwitchesAutoSaveOffAndCountsNothing)
{
    FakeDocument& document = OpenClass(true);
    AppState::Global().newClassStarted = true;
    EXPECT_EQ(idle.Count(), IdleAutoSave::Tick::NewClassHandled);
    EXPECT_FALSE(AppState::Global().autoSave);
    EXPECT_FALSE(AppState::Global().newClassStarted);
    EXPECT_EQ(idle.IdleCount(), 0);
    // The switch went off without the File > Auto Save callback, which would have raised this
    // count.
    EXPECT_EQ(switches, 0);
    document.modified = true;
    for (int call = 0; call < 120; ++call)
        IdleCall();
    EXPECT_EQ(document.saves, 0);
}

TEST_F(IdleAutoSaveTest, WithoutAClassTheNewClassFlagIsClearedAndTheCallCounts)
{
    AppState::Global().newClassStarted = true;
    EXPECT_EQ(idle.Count(), IdleAutoSave::Tick::Counted);
    EXPECT_TRUE(AppState::Global().autoSave);
    EXPECT_FALSE(AppState::Global().newClassStarted);
    EXPECT_EQ(idle.IdleCount(), 1);
}

TEST_F(IdleAutoSaveTest, AReadOnlyClassFileIsWarnedAboutOnceAndAutoSaveGoesOff)
{
    FakeDocument& document = OpenClass(false);
    // The check on call 52 warns and switches off; the other 108 calls must add no second message.
    EXPECT_TRUE(SavingCalls(160).empty());
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    const ScriptedPrompt::Shown& shown = env.prompt().Messages().front();
    EXPECT_EQ(shown.title, QStringLiteral("AutoSave Problem"));
    EXPECT_EQ(shown.text,
        QStringLiteral("Your class file is marked \"Read Only\"and can't AutoSave can't save it.\r"
                       "Try closing Marklow, right clicking on your class file, and selecting\r"
                       "Properties from the pop-up menu. Uncheck the Read Only box"));
    EXPECT_EQ(shown.icon, Prompt::Icon::Warning);
    // The callback flips the switch, so a second run would turn auto save on again.
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(AppState::Global().autoSave);
    EXPECT_EQ(document.saves, 0);
}

TEST_F(IdleAutoSaveTest, AClassWithoutAFileOrWhoseFileIsGoneCountsAsReadOnly)
{
    for (const QString& path : {QString(), dir.filePath(QStringLiteral("gone.mkb"))}) {
        AppState::Global().autoSave = true;
        documents.active = std::make_unique<FakeDocument>();
        documents.active->path = path;
        documents.active->modified = true;
        // The count carries over between passes: checks fall on call 52 and 51 calls later, one in
        // each pass.
        for (int call = 0; call < 52; ++call)
            IdleCall();
        EXPECT_EQ(documents.active->saves, 0);
        EXPECT_FALSE(AppState::Global().autoSave);
    }
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
}
