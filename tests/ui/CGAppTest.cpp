#include "FakeDocuments.h"
#include "IdleLoop.h"
#include "bench/ClassGenerator.h"
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "document/ClassBackup.h"
#include "document/ClassFolder.h"
#include "ScriptedDialogs.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "resources/CommandIds.h"
#include "platform/ProfileKeys.h"
#include "EndProgram.h"
#include "support/ClassBuilder.h"
#include "shell/ClassWindow.h"
#include "reports/ui/CGBReportKindPane.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/CMainToolBar.h"
#include "shell/CommandActions.h"
#include "shell/CSplashWnd.h"
#include "platform/ProfileScramble.h"
#include "shell/RecentFileList.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProgramLock.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"
#include "support/ui/WindowManagerClose.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

class AppTest : public ::testing::Test
{
protected:
    CGApp& App()
    {
        if (!app) {
            app = std::make_unique<CGApp>(CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), &urls});
            app->SetSplashEnabled(false);
        }
        return *app;
    }
    bool Start(const QStringList& arguments = {})
    {
        return App().InitInstance(arguments);
    }
    Profile& profile() { return env.profile(); }

    TestEnvironment env;
    ScriptedDialogs dialogs;
    RecordingUrlOpener urls;
    std::unique_ptr<CGApp> app;
};

// Types a text into the dialog's edit of that name and presses OK.
std::function<void(QDialog*)> TypeAndAccept(const QString& edit, const QString& text)
{
    return [edit, text](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(edit)->setText(text);
        dialog->accept();
    };
}

// A class of three students stored as "algebra.mkb" in `dir`; its path.
QString SavedClass(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("algebra.mkb"));
    auto saved = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
    saved->m_file.offerShortcut = 0;
    EXPECT_TRUE(saved->DoSave(path));
    return path;
}

// The program opens classes in class windows while this lives.
struct ClassWindows {
    explicit ClassWindows(CGApp& app)
        : documents([&app] { return app.MainFrame(); }, webId)
    {
        app.SetDocumentManager(&documents);
    }
    QString webId;
    ClassWindowManager documents;
};

void SetStartupPassword(Profile& profile, int mode, const QString& password)
{
    profile.WriteInt("scty", "file", mode);
    profile.WriteString("scty", "file2", ScrambleText(password));
}

} // namespace

TEST_F(AppTest, FirstStartWritesTheDefaultCommentsAndTakesTheDefaults)
{
    ASSERT_TRUE(Start());
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(profile().GetString("comments", QString::number(k)), CGApp::kDefaultComments[std::size_t(k)]) << k;
    EXPECT_FALSE(profile().Contains("comments", "11"));
    const AppState& state = AppState::Global();
    EXPECT_TRUE(state.excuseMissingAssignments);
    EXPECT_TRUE(state.gradebookColors);
    EXPECT_TRUE(state.autoSave);
    EXPECT_TRUE(state.autoCalculate);
    EXPECT_EQ(App().Brushes().darkStripe, CGApp::kDarkStripe);
    EXPECT_EQ(App().Brushes().lightStripe, CGApp::kLightStripe);
    EXPECT_EQ(App().Brushes().classroom, CGApp::kClassroom);
    EXPECT_EQ(App().Brushes().seat, CGApp::kSeat);
    ASSERT_NE(App().MainFrame(), nullptr);
    EXPECT_TRUE(App().MainFrame()->isMaximized());
    EXPECT_TRUE(env.prompt().Messages().empty());
}

TEST_F(AppTest, ACommentOfZeroIsReplacedAndAnyOtherTextIsKept)
{
    profile().WriteString("comments", "3", "0");
    profile().WriteString("comments", "4", "Mine");
    ASSERT_TRUE(Start());
    EXPECT_EQ(profile().GetString("comments", "3"), CGApp::kDefaultComments[3]);
    EXPECT_EQ(profile().GetString("comments", "4"), QStringLiteral("Mine"));
}

TEST_F(AppTest, ReadsTheSwitchesAndNamesOfTheProfile)
{
    profile().WriteInt("Version", "HS", 3);
    profile().WriteString("scty", "file3", ScrambleText("Hillside School"));
    profile().WriteString("TeacherName", "Name", "Ms. Ortiz");
    ASSERT_TRUE(Start());
    const AppState& state = AppState::Global();
    EXPECT_FALSE(state.excuseMissingAssignments);
    EXPECT_EQ(state.schoolName, QStringLiteral("Hillside School"));
    EXPECT_EQ(state.teacherName, QStringLiteral("Ms. Ortiz"));
}

TEST_F(AppTest, ProfileColoursOtherThanZeroReplaceTheBuiltInOnes)
{
    profile().WriteInt("Colors", "Dark Stripe", 0x0000FF);
    profile().WriteInt("Colors", "Seat", 0x102030);
    EXPECT_EQ(CGApp::MakeBrushes(profile(), true).darkStripe, QColor(255, 0, 0));
    EXPECT_EQ(CGApp::MakeBrushes(profile(), true).lightStripe, CGApp::kLightStripe);
    EXPECT_EQ(CGApp::MakeBrushes(profile(), true).seat, QColor(0x30, 0x20, 0x10));
    EXPECT_FALSE(CGApp::MakeBrushes(profile(), false).darkStripe.has_value());

    profile().WriteInt("color", "setting", 0);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(AppState::Global().gradebookColors);
    EXPECT_FALSE(App().Brushes().darkStripe.has_value());
    EXPECT_FALSE(App().Brushes().lightStripe.has_value());
}

TEST_F(AppTest, ASetStartupPasswordIsAskedAndOnlyTheExactTextOpensTheProgram)
{
    SetStartupPassword(profile(), PASSWORD_ASK, "Secret");
    dialogs.Answer(TypeAndAccept("1045", "Secret"));
    EXPECT_TRUE(Start());
    EXPECT_EQ(dialogs.Shown(), QStringList{"Enter Password"});
}

TEST_F(AppTest, AWrongOrCancelledStartupPasswordEndsTheProgramSilently)
{
    SetStartupPassword(profile(), PASSWORD_ASK, "Secret");
    for (const std::function<void(QDialog*)>& answer :
        {TypeAndAccept("1045", "secret"), std::function<void(QDialog*)>([](QDialog* d) { d->reject(); })}) {
        app.reset();
        dialogs.Answer(answer);
        EXPECT_FALSE(Start());
        EXPECT_EQ(App().MainFrame(), nullptr);
    }
    EXPECT_TRUE(env.prompt().Messages().empty());
    EXPECT_FALSE(profile().Contains("comments", "0"));
}

// A clock that is set back 30 seconds once it has been read: a time sync as the session
// starts.
class ClockSetBack : public Clock
{
public:
    std::int64_t Now() const override { return Clock::System().Now() - (m_read++ > 0 ? 30 : 0); }

private:
    mutable int m_read = 0;
};

TEST(AppStartTest, AClockSetBackWhileTheSplashWaitsHoldsStartUpNoLongerThanTheWait)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    FakeDocuments documents;
    ClockSetBack clock;
    CGApp app(CGApp::Services{&env.profile(), &env.prompt(), &clock, &urls});
    app.SetDocumentManager(&documents);
    QElapsedTimer started;
    started.start();
    ASSERT_TRUE(app.InitInstance({}));
    // Waiting for the clock would take 32 s.
    EXPECT_LT(started.elapsed(), 15000);
    EXPECT_GE(started.elapsed(), CGApp::kSplashWaitMs);
    CSplashWnd::CloseSplash();
}

// A clock whose seconds pass at every reading: the splash's wait ends at once.
class RushingClock : public Clock
{
public:
    std::int64_t Now() const override { return TestEnvironment::kDefaultNow + m_read++; }

private:
    mutable std::int64_t m_read = 0;
};

// The program as it starts, with class windows, a scripted prompt and a clock whose wait
// for the splash ends at once (or `clock`, when given); a class file of three students at
// `path`.
struct StartingProgram {
    explicit StartingProgram(const Clock* clock = nullptr)
        : app(CGApp::Services {&env.profile(), &env.prompt(), clock ? clock : &rushing, &urls})
    {
        EXPECT_TRUE(ClassGenerator::Generate({.students = 3, .categories = 1, .assignments = 2})->DoSave(path));
        app.SetDocumentManager(&documents);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("math.mkb"));
    TestEnvironment env;
    RecordingUrlOpener urls;
    RushingClock rushing;
    CGApp app;
    QString webId;
    ClassWindowManager documents {[this] { return app.MainFrame(); }, webId};
};

// What the teacher saw of the one message of a start-up with the splash up.
struct StartupMessage {
    QString text;
    bool ownedBySplash = false;
    bool splashOutlivedItsTimer = false;
};

// Starts the program with the splash and the program's own message boxes on the command
// line's file. The first message is met with the splash's timer running out under it;
// then a click on the button answers it.
StartupMessage StartWithSplash(const QString& path, QMessageBox::StandardButton answer, bool* started)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    RushingClock clock;
    CGApp app(CGApp::Services{&env.profile(), nullptr, &clock, &urls});
    QString webId;
    ClassWindowManager documents([&app] { return app.MainFrame(); }, webId);
    app.SetDocumentManager(&documents);
    StartupMessage seen;
    bool timeUp = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        CSplashWnd* splash = CSplashWnd::Instance();
        if (!box || !splash)
            return;
        if (!timeUp) {
            seen.text = box->text();
            seen.ownedBySplash = splash->isAncestorOf(box);
            auto* timer = splash->findChild<QTimer*>();
            ASSERT_NE(timer, nullptr);
            timer->start(0);
            timeUp = true;
            return;
        }
        seen.splashOutlivedItsTimer = true;
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
    watch.start(20);
    *started = app.InitInstance({path});
    watch.stop();
    // Once answered, the splash closes by itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Instance() == nullptr; }));
    CSplashWnd::EnableSplash(false);
    return seen;
}

TEST(AppStartTest, AMessageAtStartUpOutlivesTheSplashAndTheSplashWaitsForItsAnswer)
{
    QTemporaryDir dir;
    const QString posted = dir.filePath(QStringLiteral("posted.mkb"));
    const QString truncated = dir.filePath(QStringLiteral("truncated.mkb"));
    auto doc = ClassGenerator::Generate({.students = 3, .categories = 1, .assignments = 2});
    doc->m_info.postedToPortal = 1;
    ASSERT_TRUE(doc->DoSave(posted));
    QFile::copy(posted, truncated);
    QFile::resize(truncated, QFileInfo(posted).size() / 2);

    const struct {
        QString path;
        QString message;
        QMessageBox::StandardButton answer;
        bool started;
    } cases[] = {
        {posted, QStringLiteral("Do you wish to continue opening this version?"), QMessageBox::Yes, true},
        {posted, QStringLiteral("Do you wish to continue opening this version?"), QMessageBox::No, false},
        {truncated, QStringLiteral("truncated.mkb"), QMessageBox::Ok, false},
        {dir.filePath(QStringLiteral("missing.mkb")), QStringLiteral("missing.mkb"), QMessageBox::Ok, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        bool started = !c.started;
        const StartupMessage seen = StartWithSplash(c.path, c.answer, &started);
        EXPECT_TRUE(seen.text.contains(c.message)) << seen.text.toStdString();
        EXPECT_FALSE(seen.ownedBySplash);
        EXPECT_TRUE(seen.splashOutlivedItsTimer);
        EXPECT_EQ(started, c.started);
    }
}

// The first start opens the new-class wizard: its first page takes the splash's place, and
// a class opened from the command line does the same once it is up.
TEST(AppStartTest, TheFirstDialogOrClassWindowClosesTheSplash)
{
    for (const bool withClass : {false, true}) {
        SCOPED_TRACE(withClass ? "a class on the command line" : "the first start");
        StartingProgram program;
        CGApp& app = program.app;
        const QStringList arguments = withClass ? QStringList{program.path} : QStringList();
        // Every dialog is cancelled; whether the splash was up under the first is kept.
        std::optional<bool> splashUnderFirstDialog;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!splashUnderFirstDialog)
                splashUnderFirstDialog = CSplashWnd::Instance() != nullptr;
            dialog->reject();
        });
        watch.start(20);
        app.InitInstance(arguments);
        watch.stop();
        if (arguments.isEmpty()) {
            ASSERT_TRUE(splashUnderFirstDialog.has_value());
            EXPECT_FALSE(*splashUnderFirstDialog);
        } else {
            ASSERT_EQ(app.MainFrame()->MdiArea()->subWindowList().size(), 1);
            EXPECT_EQ(CSplashWnd::Instance(), nullptr);
        }
        CSplashWnd::CloseSplash();
        CSplashWnd::EnableSplash(false);
    }
}

namespace {

// Counts and cancels each dialog the program shows while this lives.
struct DialogsCancelled {
    DialogsCancelled()
    {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++count;
                dialog->reject();
            }
        });
        watch.start(20);
    }

    int count = 0;
    QTimer watch;
};

// Runs the event loop of a start that the window system closed, as main() does: it ends as
// it begins, with status 0, nothing having been shown (no welcome, no class).
void ExpectEndedAtOnce(CGApp& app, const DialogsCancelled& dialogs)
{
    QTimer hung;
    hung.setSingleShot(true);
    QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    hung.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(app.MainFrame()->isVisible());
    EXPECT_EQ(dialogs.count, 0);
    EXPECT_TRUE(app.MainFrame()->MdiArea()->subWindowList().isEmpty());
    CSplashWnd::CloseSplash();
    CSplashWnd::EnableSplash(false);
}

} // namespace

// The window system closes the main window as soon as it shows, while the splash holds the
// start: the start goes no further and the event loop ends as it begins rather than running
// on with no window.
TEST(AppStartTest, AMainWindowClosedDuringTheSplashEndsTheProgram)
{
    for (const bool withClass : {false, true}) {
        SCOPED_TRACE(withClass ? "a class on the command line" : "the first start");
        StartingProgram program;
        CGApp& app = program.app;
        const DialogsCancelled dialogs;
        QTimer::singleShot(0, [&app] {
            QCloseEvent close;
            QCoreApplication::sendEvent(app.MainFrame()->windowHandle(), &close);
        });
        app.InitInstance(withClass ? QStringList{program.path} : QStringList());
        ExpectEndedAtOnce(app, dialogs);
    }
}

// On a first start the teacher closes the main window through the window manager while the
// splash waits. The close comes as input, which the splash's wait holds back; it still ends
// the start there, before the welcome page, and the program with it.
TEST(AppStartUnderWindowManager, ItsCloseOfTheMainWindowDuringTheSplashEndsTheProgram)
{
    // The splash's wait runs its full time: the close comes well within it.
    const FixedClock stopped(TestEnvironment::kDefaultNow);
    StartingProgram program(&stopped);
    CGApp& app = program.app;
    const DialogsCancelled dialogs;
    bool sent = false;
    QTimer closing;
    QObject::connect(&closing, &QTimer::timeout, [&] {
        const QWindow* shown = app.MainFrame() ? app.MainFrame()->windowHandle() : nullptr;
        if (sent || !CSplashWnd::Instance() || !shown || !shown->isExposed())
            return;
        WindowManagerClose::Send(*app.MainFrame());
        sent = true;
    });
    closing.start(20);
    app.InitInstance({});
    EXPECT_TRUE(sent);
    ExpectEndedAtOnce(app, dialogs);
}

TEST_F(AppTest, ARestrictedPasswordIsNotAskedAtStartup)
{
    SetStartupPassword(profile(), PASSWORD_RESTRICTED, "Secret");
    EXPECT_TRUE(Start());
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(AppTest, FilePasswordAsksForTheOldPasswordThenStoresTheNewOne)
{
    SetStartupPassword(profile(), PASSWORD_ASK, "Secret");
    dialogs.Answer(TypeAndAccept("1045", "Secret"));
    ASSERT_TRUE(Start());

    dialogs.Answer(TypeAndAccept("1045", "wrong"));
    App().OnFilePassword();
    EXPECT_EQ(UnscrambleText(profile().GetString("scty", "file2")), QStringLiteral("Secret"));

    dialogs.Answer(TypeAndAccept("1045", "Secret"));
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QRadioButton*>("1038")->setChecked(true);
        TypeAndAccept("1037", "Better")(dialog);
    });
    App().OnFilePassword();
    EXPECT_EQ(dialogs.Shown().mid(2), (QStringList{"Enter Password", "Password Protection"}));
    EXPECT_EQ(profile().GetInt("scty", "file", 0), PASSWORD_NONE);
    EXPECT_EQ(UnscrambleText(profile().GetString("scty", "file2")), QStringLiteral("Better"));
}

TEST_F(AppTest, AClassFileOnTheCommandLineOpensAndGoesIntoTheRecentFiles)
{
    FakeDocuments documents;
    documents.classFiles.insert("/classes/math.mkb");
    App().SetDocumentManager(&documents);
    ASSERT_TRUE(Start({"-style=fusion", "/classes/math.mkb"}));
    EXPECT_EQ(documents.opened, QStringList{"/classes/math.mkb"});
    EXPECT_EQ(documents.newDocuments, 0);
    EXPECT_EQ(App().RecentFiles().Files(), QStringList{"/classes/math.mkb"});

    // The Open button's drop-down lists it with the icon of its type.
    QMenu* recent = App().MainFrame()->MainToolBar()->ButtonOf(ID_FILE_OPEN)->menu();
    Q_EMIT recent->aboutToShow();
    QAction* item = nullptr;
    for (QAction* action : recent->actions()) {
        if (action->isVisible() && action->data().toInt() == ID_FILE_MRU_FILE1)
            item = action;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&1 /classes/math.mkb"));
    EXPECT_FALSE(item->icon().isNull());
}

TEST_F(AppTest, AClassFileThatCannotBeOpenedEndsTheStartUp)
{
    FakeDocuments documents;
    App().SetDocumentManager(&documents);
    EXPECT_FALSE(Start({"/classes/broken.mkb"}));
    EXPECT_EQ(documents.opened, QStringList{"/classes/broken.mkb"});
    EXPECT_TRUE(App().RecentFiles().Files().isEmpty());
}

TEST_F(AppTest, WithoutAFileTheStartUpBeginsANewClass)
{
    FakeDocuments documents;
    App().SetDocumentManager(&documents);
    ASSERT_TRUE(Start());
    EXPECT_EQ(documents.newDocuments, 1);
}

TEST_F(AppTest, ARecentFileThatNoLongerOpensLeavesTheList)
{
    FakeDocuments documents;
    documents.classFiles.insert("/classes/a.mkb");
    App().SetDocumentManager(&documents);
    ASSERT_TRUE(Start());
    App().AddToRecentFileList("/classes/gone.mkb");
    App().AddToRecentFileList("/classes/a.mkb");
    CMainFrame& frame = *App().MainFrame();
    ASSERT_TRUE(frame.Router().Run(ID_FILE_MRU_FILE2));
    EXPECT_EQ(App().RecentFiles().Files(), QStringList{"/classes/a.mkb"});
    EXPECT_FALSE(frame.Router().State(ID_FILE_MRU_FILE2).enabled);
    ASSERT_TRUE(frame.Router().Run(ID_FILE_MRU_FILE1));
    EXPECT_EQ(documents.opened.last(), QStringLiteral("/classes/a.mkb"));
}

TEST_F(AppTest, FileTeacherAndSchoolChangesTheNamesTheReportsCarry)
{
    profile().WriteString("TeacherName", "Name", "Ms. Ortiz");
    ASSERT_TRUE(Start());
    QAction* item = App().MainFrame()->Actions().Action(ID_FILE_TEACHER_NAMES);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Teacher and School..."));
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->text(), QStringLiteral("Ms. Ortiz"));
        dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(QStringLiteral(" Mr. Lee "));
        dialog->findChild<QLineEdit*>(QStringLiteral("SchoolName"))->setText(QStringLiteral("Elm School"));
        dialog->accept();
    });
    item->trigger();
    EXPECT_EQ(profile().GetString("TeacherName", "Name"), QStringLiteral("Mr. Lee"));
    EXPECT_EQ(profile().GetString("scty", "file3"), ScrambleText(QStringLiteral("Elm School")));
    EXPECT_EQ(AppState::Global().teacherName, QStringLiteral("Mr. Lee"));
    EXPECT_EQ(AppState::Global().schoolName, QStringLiteral("Elm School"));

    // Cancel changes nothing.
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(QStringLiteral("Nobody"));
        dialog->reject();
    });
    item->trigger();
    EXPECT_EQ(profile().GetString("TeacherName", "Name"), QStringLiteral("Mr. Lee"));

    // A profile that cannot be written now (a full disk) keeps the earlier file whole; the
    // program carries the names given, and writes them once it can, at the latest as it ends.
    ASSERT_TRUE(profile().Sync());
    QFile file(profile().FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(QStringLiteral("Nobody"));
        dialog->accept();
    });
    {
        const FileSizeLimit full(16);
        item->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(profile().SyncNow());
    }
    EXPECT_TRUE(env.prompt().Messages().empty());
    EXPECT_EQ(AppState::Global().teacherName, QStringLiteral("Nobody"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
    file.close();
    EXPECT_TRUE(EndProgram(*App().MainFrame()));
    EXPECT_TRUE(env.prompt().Messages().empty());
    EXPECT_EQ(Profile(profile().FileName()).GetString("TeacherName", "Name"), QStringLiteral("Nobody"));
}

namespace {

// A prompt that runs `onAsk` as a question shows (the teacher doing something meanwhile).
class ActingPrompt : public ScriptedPrompt
{
public:
    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override
    {
        if (onAsk)
            onAsk();
        return ScriptedPrompt::Ask(title, text, icon, buttons);
    }
    std::function<void()> onAsk;
};

} // namespace

// Another program holding the profile's lock (a tool stopped halfway) never holds the program:
// Teacher and School opens at once, showing the names as last given, and OK goes on at once;
// the program's end asks to try again or to quit without the settings not written. Nothing is
// lost without a word, and the profile the session makes is never left empty meanwhile.
TEST(AppProfileLock, AnotherProgramsLockNeverHoldsTheProgramAndNothingIsLostUnsaid)
{
    // Far below a wait for the other program's lock (seconds), far above what a loaded
    // machine adds to a dialog's opening in the sanitizer builds on two cores.
    constexpr qint64 kHeldMs = 500;
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "tried again once the lock is let go" : "quit without them");
        TestEnvironment env;
        ActingPrompt prompt;
        RecordingUrlOpener urls;
        ScriptedDialogs dialogs;
        const QString path = env.profile().FileName();
        OtherProgramLock other(path + QStringLiteral(".saving"));
        ASSERT_TRUE(other.Held());
        const auto neverEmpty = [&path] { return !QFileInfo::exists(path) || QFileInfo(path).size() > 0; };
        {
            CGApp app(CGApp::Services{&env.profile(), &prompt, &env.clock(), &urls});
            app.SetSplashEnabled(false);
            ASSERT_TRUE(app.InitInstance({}));
            QAction* names = app.MainFrame()->Actions().Action(ID_FILE_TEACHER_NAMES);
            for (const char* name : {"Ms. Ortiz", "Mr. Lee"}) {
                QApplication::processEvents();
                QElapsedTimer held;
                qint64 opened = -1;
                dialogs.Answer([&held, &opened, name](QDialog* dialog) {
                    opened = held.elapsed();
                    dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(QLatin1String(name));
                    dialog->accept();
                });
                held.start();
                names->trigger();
                // The first opening makes the dialog for the first time.
                if (QLatin1String(name) == QLatin1String("Mr. Lee")) {
                    EXPECT_LT(opened, kHeldMs);
                    EXPECT_LT(held.elapsed(), kHeldMs);
                }
                EXPECT_EQ(AppState::Global().teacherName, QLatin1String(name));
                EXPECT_TRUE(neverEmpty());
            }
            EXPECT_TRUE(prompt.Messages().empty()) << prompt.Messages().front().text.toStdString();
            // The end asks at once, without waiting for the lock.
            QElapsedTimer ending;
            qint64 asked = -1;
            prompt.onAsk = [&] {
                asked = ending.elapsed();
                if (retry)
                    other.LetGo();
            };
            prompt.QueueAnswer(retry ? Prompt::Answer::Retry : Prompt::Answer::Cancel);
            ending.start();
            EXPECT_TRUE(EndProgram(*app.MainFrame()));
            EXPECT_GE(asked, 0);
            EXPECT_LT(asked, kHeldMs);
            ASSERT_EQ(prompt.Messages().size(), 1u);
            EXPECT_EQ(prompt.Messages()[0].buttons, Prompt::Buttons::RetryCancel);
            EXPECT_TRUE(prompt.Messages()[0].text.contains(path + QStringLiteral(".saving")))
                << prompt.Messages()[0].text.toStdString();
            EXPECT_TRUE(neverEmpty());
        }
        other.LetGo();
        if (retry)
            EXPECT_EQ(Profile(path).Text(ProfileKey::TeacherName), QStringLiteral("Mr. Lee"));
        else
            EXPECT_FALSE(QFileInfo::exists(path));
    }
}

// File > Teacher and School shows the names the profile holds as it opens, those another
// program (the tool) stored since the start among them; OK writes only the name the teacher
// changed, so a name the other program stores while the dialog is up stays.
TEST_F(AppTest, FileTeacherAndSchoolShowsTheProfileOfNowAndWritesOnlyWhatChanged)
{
    const auto storeElsewhere = [this](ProfileKey key, const QString& name) {
        Profile other(profile().FileName());
        other.Set(key, name);
        return other.Sync();
    };
    profile().Set(ProfileKey::TeacherName, QStringLiteral("Ms. Ortiz"));
    profile().Set(ProfileKey::SchoolName, ScrambleText(QStringLiteral("Oak School")));
    ASSERT_TRUE(profile().Sync());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(storeElsewhere(ProfileKey::TeacherName, QStringLiteral("Mr. Lee")));
    ASSERT_TRUE(storeElsewhere(ProfileKey::SchoolName, ScrambleText(QStringLiteral("Elm School"))));
    dialogs.Answer([&storeElsewhere](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->text(), QStringLiteral("Mr. Lee"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("SchoolName"))->text(), QStringLiteral("Elm School"));
        EXPECT_TRUE(storeElsewhere(ProfileKey::TeacherName, QStringLiteral("Dr. Ames")));
        dialog->findChild<QLineEdit*>(QStringLiteral("SchoolName"))->setText(QStringLiteral("Pine School"));
        dialog->accept();
    });
    App().MainFrame()->Actions().Action(ID_FILE_TEACHER_NAMES)->trigger();
    // The profile's writer writes once the program is idle.
    QElapsedTimer idle;
    idle.start();
    while (UnscrambleText(Profile(profile().FileName()).Text(ProfileKey::SchoolName)) != QStringLiteral("Pine School")
        && idle.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const Profile stored(profile().FileName());
    EXPECT_EQ(stored.Text(ProfileKey::TeacherName), QStringLiteral("Dr. Ames"));
    EXPECT_EQ(UnscrambleText(stored.Text(ProfileKey::SchoolName)), QStringLiteral("Pine School"));
    EXPECT_EQ(AppState::Global().teacherName, QStringLiteral("Dr. Ames"));
    EXPECT_EQ(AppState::Global().schoolName, QStringLiteral("Pine School"));
}

// The program's other settings dialogs show the profile as it is when they open, what the
// tool or a second run stored since the start among them, and OK without a change keeps it.
TEST_F(AppTest, SettingsDialogsShowTheProfileOfNow)
{
    const QTemporaryDir elsewhere;
    struct Case {
        const char* what;
        int command;
        ProfileKey key;
        const char* arg;
        QString value;
        const char* edit;
    };
    const Case cases[] = {
        {"backup location", ID_FILE_CHANGE_BACKUP_LOCATION, ProfileKey::BackupFolder, "", elsewhere.path(), "1028"},
        {"grade point scale", ID_GRADING_SET_GPA_SCALE, ProfileKey::GpaThreshold, "3",
            QStringLiteral("84.0"), "1170"},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Profile other(profile().FileName());
            other.Set(c.key, c.value, QLatin1String(c.arg));
            ASSERT_TRUE(other.Sync());
        }
        const char* edit = c.edit;
        const QString value = c.value;
        dialogs.Answer([edit, value](QDialog* dialog) {
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QLatin1String(edit))->text(), value);
            dialog->accept();
        });
        ASSERT_TRUE(App().MainFrame()->Router().Run(c.command));
        ASSERT_TRUE(profile().Sync());
        EXPECT_EQ(Profile(profile().FileName()).Text(c.key, QLatin1String(c.arg)), c.value);
    }
}

// A report in front shows the names File > Teacher and School just set, as a switch back
// to its tab would: the first names given bring the school line, later ones replace them.
TEST_F(AppTest, AReportInFrontShowsTheTeacherAndSchoolJustSet)
{
    QTemporaryDir dir;
    const QString path = SavedClass(dir);
    profile().Set(ProfileKey::DontAskCustomizeReport, 1);
    ClassWindows windows(App());
    ASSERT_TRUE(Start({path}));
    ClassWindow* frame = App().MainFrame()->ActiveClassWindow();
    ASSERT_NE(frame, nullptr);
    frame->Document()->m_currentStudent = 0;
    for (const char* tab : {"Student Report", "Subject Report"}) {
        SCOPED_TRACE(tab);
        QTabBar& tabs = *frame->CategoryTabs();
        int index = 0;
        while (index < tabs.count() && tabs.tabText(index) != QLatin1String(tab))
            ++index;
        ASSERT_LT(index, tabs.count());
        tabs.setCurrentIndex(index);
        QApplication::processEvents();
        const auto* pane = dynamic_cast<const CGBReportKindPane*>(frame->View(VIEW_OTHER));
        ASSERT_NE(pane, nullptr);
        for (const auto& names : {std::pair{"Mr. Lee", "Elm School"}, std::pair{"Ms. Ortiz", "Oak School"}}) {
            const char* teacher = names.first;
            const char* school = names.second;
            dialogs.Answer([teacher, school](QDialog* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(QString::fromLatin1(teacher));
                dialog->findChild<QLineEdit*>(QStringLiteral("SchoolName"))->setText(QString::fromLatin1(school));
                dialog->accept();
            });
            App().MainFrame()->Actions().Action(ID_FILE_TEACHER_NAMES)->trigger();
            QStringList header;
            for (const CGBTextCell& item : pane->Layout().header)
                header << item.text;
            EXPECT_EQ(header.first(), QLatin1String(school)) << header.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(header.join(QLatin1Char('|')).contains(QLatin1String(teacher)));
            EXPECT_EQ(pane->Request().header.school, QLatin1String(school));
        }
        // No names again: the next report starts without a school line.
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("TeacherName"))->setText(QString());
            dialog->findChild<QLineEdit*>(QStringLiteral("SchoolName"))->setText(QString());
            dialog->accept();
        });
        App().MainFrame()->Actions().Action(ID_FILE_TEACHER_NAMES)->trigger();
        EXPECT_TRUE(pane->Request().header.school.isEmpty());
    }
}

TEST_F(AppTest, FileOpenStartsInTheClassesFolderAndNamesTheFilesAsEveryDialogDoes)
{
    FakeDocuments documents;
    App().SetDocumentManager(&documents);
    ASSERT_TRUE(Start());
    CommandRouter& router = App().MainFrame()->Router();
    QTemporaryDir last;
    const QString classes = ClassFolder::DefaultPath();
    for (const QString& stored : {QString(), last.path()}) {
        profile().WriteString("Settings", "MRUD", stored);
        ASSERT_TRUE(router.Run(ID_FILE_OPEN));
        const Prompt::FileRequest& request = env.prompt().FileRequests().back();
        EXPECT_EQ(request.defaultName, stored.isEmpty() ? classes : stored);
        EXPECT_EQ(request.filter, QStringLiteral("Marklow files (*.mkb);;All Files (*)"));
    }
    ASSERT_TRUE(router.Run(ID_FILE_OPEN_BACKUP_FOLDER));
    EXPECT_EQ(env.prompt().FileRequests().back().filter, QStringLiteral("Marklow files (*.mkb);;All Files (*)"));
}

// File > Open writes nothing to disk before the class window is painted: when the window is
// first painted the profile's file does not hold the class in its recent-file list yet
// (the profile in memory does); once the program is idle after the paint it does.
TEST_F(AppTest, FileOpenWritesTheRecentFileListOnlyAfterTheClassIsPainted)
{
    QTemporaryDir dir;
    const QString path = SavedClass(dir);
    ClassWindows windows(App());
    // The welcome to a first start is closed.
    for (int i = 0; i < 2; ++i)
        dialogs.Answer([](QDialog* dialog) { dialog->reject(); });
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    const QString recent = QFileInfo(path).absoluteFilePath();
    // The file's bytes: settings objects of one process share what they hold unwritten.
    const auto onDisk = [this] {
        QFile file(profile().FileName());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("algebra.mkb");
    };
    env.prompt().QueueFileName(path);
    ASSERT_TRUE(App().MainFrame()->Router().Run(ID_FILE_OPEN));
    ClassWindow* frame = App().MainFrame()->ActiveClassWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(profile().GetString(QStringLiteral("Recent File List"), QStringLiteral("File1")), recent);
    struct FirstPaint : QObject {
        std::function<bool()> read;
        std::optional<bool> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !seen)
                seen = read();
            return false;
        }
    } paint;
    paint.read = onDisk;
    frame->installEventFilter(&paint);
    QElapsedTimer idle;
    idle.start();
    EXPECT_FALSE(onDisk());
    while (!onDisk() && idle.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(paint.seen.has_value());
    EXPECT_FALSE(*paint.seen) << "written before the first paint";
    EXPECT_TRUE(onDisk());
    frame->removeEventFilter(&paint);
}

TEST_F(AppTest, OpeningClassesIsDisabledUntilTheDocumentsAreThere)
{
    ASSERT_TRUE(Start());
    CommandRouter& router = App().MainFrame()->Router();
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_BACKUP_FOLDER, ID_FILE_MRU_FILE1, ID_FILE_SAVE})
        EXPECT_FALSE(router.State(id).enabled) << id;
    for (int id : {ID_APP_ABOUT, ID_FILE_PASSWORD, ID_FILE_AUTO_SAVE, ID_FILE_CHANGE_BACKUP_LOCATION})
        EXPECT_TRUE(router.State(id).enabled) << id;
}

TEST_F(AppTest, TheEventLoopsIdleCallsAreCounted)
{
    ASSERT_TRUE(Start());
    const int before = App().Idle().IdleCount();
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(App().Idle().IdleCount(), before);
    // Refreshing the commands on idle does not keep the loop awake.
    EXPECT_LT(App().Idle().IdleCount(), before + 20);
}

TEST_F(AppTest, TheEventLoopSavesAChangedClassWhenItGoesIdleAndWarnsOnceForAReadOnlyFile)
{
    QTemporaryDir dir;
    FakeDocuments documents;
    App().SetDocumentManager(&documents);
    for (const char* name : {"writable.mkb", "readonly.mkb"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        documents.classFiles.insert(file.fileName());
    }
    QFile::setPermissions(dir.filePath("readonly.mkb"), QFile::ReadOwner);
    ASSERT_TRUE(Start({dir.filePath("writable.mkb")}));

    FakeDocument* document = documents.active.get();
    RunIdleLoop([&] { return App().Idle().IdleCount() > 10; }, 5000);
    EXPECT_EQ(document->saves, 0) << "an unchanged class is not saved";
    document->modified = true;
    RunIdleLoop([&] { return document->saves > 0; }, 5000);
    EXPECT_EQ(document->saves, 1);
    EXPECT_FALSE(document->modified);
    EXPECT_LT(App().Idle().IdleCount(), 10) << "the check restarts the count";

    ASSERT_TRUE(App().OpenDocumentFile(dir.filePath("readonly.mkb")));
    documents.active->modified = true;
    RunIdleLoop([] { return !AppState::Global().autoSave; }, 5000);
    int idleCalls = 0;
    const QMetaObject::Connection counting = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] { ++idleCalls; });
    RunIdleLoop([&] { return idleCalls > 120; }, 5000);
    QObject::disconnect(counting);
    EXPECT_FALSE(AppState::Global().autoSave);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages().front().title, QStringLiteral("AutoSave Problem"));
    EXPECT_EQ(documents.active->saves, 0);
}

TEST_F(AppTest, AutoSaveAndAutoCalculateSwitchAndAutoSaveMarksTheClassModified)
{
    FakeDocuments documents;
    documents.classFiles.insert("/classes/a.mkb");
    App().SetDocumentManager(&documents);
    ASSERT_TRUE(Start({"/classes/a.mkb"}));
    CommandRouter& router = App().MainFrame()->Router();
    EXPECT_EQ(router.State(ID_FILE_AUTO_SAVE).checked, true);
    router.Run(ID_FILE_AUTO_SAVE);
    EXPECT_FALSE(AppState::Global().autoSave);
    EXPECT_EQ(router.State(ID_FILE_AUTO_SAVE).checked, false);
    EXPECT_TRUE(documents.active->modified);
    EXPECT_FALSE(documents.active->gradesInvalidated);

    documents.active->modified = false;
    router.Run(ID_GRADING_AUTO_CALCULATE);
    EXPECT_FALSE(AppState::Global().autoCalculate);
    EXPECT_FALSE(documents.active->modified);
}

TEST_F(AppTest, GradebookColourOffAndOnComesBackInTheBuiltInColours)
{
    profile().WriteInt("Colors", "Dark Stripe", 0x0000FF);
    ASSERT_TRUE(Start());
    CommandRouter& router = App().MainFrame()->Router();
    EXPECT_EQ(router.State(ID_CLASS_GRADEBOOK_COLOR).text, QStringLiteral("Rudodiruv Color Off"));
    router.Run(ID_CLASS_GRADEBOOK_COLOR);
    EXPECT_EQ(profile().GetInt("color", "setting", 1), 0);
    EXPECT_FALSE(App().Brushes().darkStripe.has_value());
    EXPECT_EQ(router.State(ID_CLASS_GRADEBOOK_COLOR).text, QStringLiteral("Rudodiruv Color On"));
    router.Run(ID_CLASS_GRADEBOOK_COLOR);
    EXPECT_EQ(profile().GetInt("color", "setting", 0), 1);
    EXPECT_EQ(App().Brushes().darkStripe, CGApp::kDarkStripe);
}

TEST_F(AppTest, AnEmptyBackupLocationMeansTheDefaultFolderAgain)
{
    ASSERT_TRUE(Start());
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("1028")->text(), ClassBackup::DefaultFolder());
        TypeAndAccept("1028", "")(dialog);
    });
    App().OnFileChangeBackupLocation();
    EXPECT_TRUE(profile().Contains("BackupString", "Path"));
    EXPECT_EQ(profile().GetString("BackupString", "Path", "x"), QString());

    FakeDocuments documents;
    App().SetDocumentManager(&documents);
    env.prompt().QueueFileName(std::nullopt);
    App().OnFileOpenBackupFolder();
    ASSERT_EQ(env.prompt().FileRequests().size(), 1u);
    EXPECT_EQ(env.prompt().FileRequests()[0].defaultName, ClassBackup::DefaultFolder());
    EXPECT_TRUE(documents.opened.isEmpty());
}

TEST_F(AppTest, LandscapeIsOfferedOncePerPrintRun)
{
    ASSERT_TRUE(Start());
    env.prompt().QueueAnswer(Prompt::Answer::No);
    App().OfferLandscapePrinting();
    App().OfferLandscapePrinting();
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(App().Printer().pageLayout().orientation(), QPageLayout::Portrait);

    App().ResetPrintOrientation();
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    App().OfferLandscapePrinting();
    App().OfferLandscapePrinting();
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
    EXPECT_EQ(App().Printer().pageLayout().orientation(), QPageLayout::Landscape);
    App().ResetPrintOrientation();
    EXPECT_EQ(App().Printer().pageLayout().orientation(), QPageLayout::Portrait);
}

namespace {

// Records the timers that fire while the event loop runs, by their interval and owner.
class TimerEventCounter : public QObject
{
public:
    TimerEventCounter() { qApp->installEventFilter(this); }
    ~TimerEventCounter() override { qApp->removeEventFilter(this); }
    TimerEventCounter(const TimerEventCounter&) = delete;
    TimerEventCounter& operator=(const TimerEventCounter&) = delete;

    // Runs the event loop for `ms` and returns the timers that fired meanwhile.
    QStringList Wait(int ms)
    {
        m_fired.clear();
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        m_ignored = &end;
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        end.start(ms);
        loop.exec();
        m_ignored = nullptr;
        return m_fired;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer || watched == m_ignored)
            return false;
        const auto* timer = qobject_cast<const QTimer*>(watched);
        const QObject* owner = timer ? timer->parent() : watched;
        m_fired << QStringLiteral("%1 ms of %2").arg(timer ? timer->interval() : 0)
                       .arg(QString::fromLatin1(owner ? owner->metaObject()->className() : "nobody"));
        return false;
    }

private:
    QStringList m_fired;
    const QObject* m_ignored = nullptr;
};

} // namespace

// Waiting for the teacher, the program sleeps: no timer wakes it while the first start's
// welcome is up over no class (the splash gone), once it is cancelled, or with a class open.
TEST(AppIdle, WaitingForTheTeacherTheProgramDoesNotWakeWithOrWithoutAClass)
{
    StartingProgram program;
    CGApp& app = program.app;
    TimerEventCounter timers;
    // The welcome, once the splash's time would be up; then every page is cancelled.
    std::optional<QStringList> underTheWelcome;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            page->reject();
    });
    QTimer::singleShot(CSplashWnd::kTimeoutMs + 500, [&] {
        if (qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            underTheWelcome = timers.Wait(1000);
        cancel.start(20);
    });
    app.InitInstance({});
    cancel.stop();
    CSplashWnd::EnableSplash(false);
    ASSERT_TRUE(underTheWelcome.has_value());
    EXPECT_EQ(*underTheWelcome, QStringList()) << "the welcome";
    ASSERT_TRUE(app.MainFrame()->MdiArea()->subWindowList().isEmpty());
    timers.Wait(300); // what start-up left to do
    EXPECT_EQ(timers.Wait(1000), QStringList()) << "no class open";

    ASSERT_TRUE(program.documents.OpenDocumentFile(program.path));
    timers.Wait(300);
    EXPECT_EQ(timers.Wait(1000), QStringList()) << "a class open";
}
