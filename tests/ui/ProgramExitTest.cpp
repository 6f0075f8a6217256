#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "resources/CommandIds.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "seating/ui/CGBClassroomPane.h"
#include "shell/CAboutDialog.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/ClassWindow.h"
#include "shell/CancelableProgress.h"
#include "shell/CommandActions.h"
#include "shell/ExitSequence.h"
#include "shell/MessageBoxPrompt.h"
#include "shell/RunningCommand.h"
#include "EndProgram.h"
#include "support/ClassBuilder.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProgramLock.h"
#include "support/RecordingUrlOpener.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"
#include "support/ui/WindowManagerClose.h"
#include "ProgressWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What keeps the profile from being written as the program ends.
enum class Blocked { Lock, Full };
enum class Open { NoClass, Class, ChangedClass };

struct ExitCase {
    Blocked blocked;
    bool freedDuringQuestion;
    Open open;
    QMessageBox::StandardButton answer;
};

std::string Describe(const ExitCase& c)
{
    const char* blocked = c.blocked == Blocked::Lock ? "lock held" : "config folder full";
    const char* open = c.open == Open::NoClass ? "no class" : c.open == Open::Class ? "a class open" : "a class changed";
    return std::string(blocked) + (c.freedDuringQuestion ? " then freed, " : ", ") + open
        + (c.answer == QMessageBox::Retry ? ", Retry" : ", Cancel");
}

// File > Exit from the program's event loop with a setting of the session that cannot be
// written, and the program's own message boxes, answered as the teacher would: Yes to save
// a changed class, then `c.answer` to the settings' question (Cancel when it comes again).
void CheckExit(const ExitCase& c)
{
    const QString changedEmail = QStringLiteral("changed@example.org");
    TestEnvironment env;
    RecordingUrlOpener urls;
    QTemporaryDir dir;
    const QString classPath = dir.filePath(QStringLiteral("algebra.mkb"));
    const QString backups = dir.filePath(QStringLiteral("backups"));
    auto saved = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
    saved->m_file.offerShortcut = 0;
    ASSERT_TRUE(saved->DoSave(classPath));
    Profile& profile = env.profile();
    profile.Set(ProfileKey::BackupFolder, backups);
    ASSERT_TRUE(profile.Sync());

    // A full disk: any file larger than the class (a changed one among them) cannot be
    // written. The setting of the session is larger still.
    const qint64 limit = QFileInfo(classPath).size() + 4096;
    const QString comment = QString(int(limit) + 4096, QLatin1Char('c'));
    std::optional<OtherProgramLock> lock;
    std::optional<FileSizeLimit> full;
    if (c.blocked == Blocked::Lock) {
        lock.emplace(profile.FileName() + QStringLiteral(".saving"));
        ASSERT_TRUE(lock->Held());
    }

    CGApp app(CGApp::Services{&profile, nullptr, &env.clock(), &urls});
    app.SetSplashEnabled(false);
    ASSERT_TRUE(app.InitInstance({}));
    QString webId;
    ClassWindowManager documents([&app] { return app.MainFrame(); }, webId);
    app.SetDocumentManager(&documents);
    if (c.open != Open::NoClass) {
        ASSERT_TRUE(app.OpenDocumentFile(classPath));
    }
    if (c.open == Open::ChangedClass) {
        CGDoc* doc = app.MainFrame()->ActiveClassWindow()->Document();
        doc->m_students[0]->m_email = changedEmail;
        doc->SetModified(true, false);
    }
    if (c.blocked == Blocked::Full) {
        ASSERT_TRUE(profile.Sync());
        full.emplace(limit);
    }
    const QByteArray profileBefore = FileBytes(profile.FileName());
    profile.Set(ProfileKey::StandardComment, comment, QStringLiteral("0"));

    // The settings are asked about once the class window is gone, its backup copy written:
    // no loop of the question's may find it half taken down.
    const QPointer<QWidget> classWindow = app.MainFrame()->ActiveClassWindow();
    const int copiesWhenAsked = c.open == Open::NoClass ? 0 : 1;
    bool classGoneWhenAsked = true;
    int settingsAsked = 0;
    QStringList otherMessages;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->text().startsWith(QStringLiteral("Save changes to"))) {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        if (!box->text().contains(QStringLiteral("could not be saved"))) {
            otherMessages << box->text();
            box->button(box->standardButtons() & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
            return;
        }
        if (!classWindow.isNull() || QDir(backups).entryList(QDir::Files).size() != copiesWhenAsked)
            classGoneWhenAsked = false;
        if (++settingsAsked == 1 && c.freedDuringQuestion) {
            lock.reset();
            full.reset();
        }
        box->button(settingsAsked == 1 ? c.answer : QMessageBox::Cancel)->click();
    });
    answering.start(10);
    QTimer hung;
    hung.setSingleShot(true);
    QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    hung.start(30000);
    QTimer::singleShot(0, app.MainFrame(), [&app] { app.MainFrame()->Actions().Action(ID_APP_EXIT)->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
    answering.stop();
    hung.stop();
    full.reset();
    lock.reset();

    EXPECT_FALSE(app.MainFrame()->isVisible());
    EXPECT_TRUE(otherMessages.isEmpty()) << otherMessages.join(QLatin1Char('\n')).toStdString();
    // Retried while the profile still cannot be written, the question comes again.
    const bool written = c.answer == QMessageBox::Retry && c.freedDuringQuestion;
    EXPECT_EQ(settingsAsked, c.answer == QMessageBox::Retry && !c.freedDuringQuestion ? 2 : 1);
    EXPECT_TRUE(classGoneWhenAsked) << "asked while a class window was being taken down";
    const QByteArray stored = FileBytes(profile.FileName());
    const bool commentStored = Profile(profile.FileName()).Text(ProfileKey::StandardComment, QStringLiteral("0")) == comment;
    if (written) {
        EXPECT_TRUE(commentStored);
    } else if (c.freedDuringQuestion) {
        // The profile's writer, trying again every second, may have written the settings as
        // the lock was let go, before the answer: the file is whole either way.
        EXPECT_TRUE(stored == profileBefore || commentStored);
    } else {
        EXPECT_EQ(stored, profileBefore) << "the profile was not left as it was";
    }

    const QStringList copies = QDir(backups).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), copiesWhenAsked) << copies.join(QLatin1Char(' ')).toStdString();
    if (c.open == Open::NoClass)
        return;
    const QString email = c.open == Open::ChangedClass ? changedEmail : saved->m_students[0]->m_email;
    for (const QString& path : {QDir(backups).filePath(copies[0]), classPath}) {
        CGDoc stored(AppState::Global());
        ASSERT_TRUE(stored.ReadClassFile(FileBytes(path))) << path.toStdString();
        EXPECT_EQ(stored.m_students.size(), saved->m_students.size());
        EXPECT_EQ(stored.m_students[0]->m_email, email) << path.toStdString();
    }
}

} // namespace

// Whatever is open and whatever the answer, the program ends by itself with status 0, the
// class is closed with its backup copy whole before the settings are asked about, a class
// saved keeps its change, and the settings are written when the teacher retried once the
// profile could be written again, or else left as they were.
TEST(AppExit, TheSettingsQuestionComesWhereNothingElseClosesAndTheProgramEnds)
{
    const std::pair<Blocked, bool> blocks[] = {{Blocked::Lock, false}, {Blocked::Lock, true}, {Blocked::Full, false}};
    for (const auto& [blocked, freed] : blocks) {
        for (const Open open : {Open::NoClass, Open::Class, Open::ChangedClass}) {
            for (const QMessageBox::StandardButton answer : {QMessageBox::Retry, QMessageBox::Cancel}) {
                const ExitCase c{blocked, freed, open, answer};
                SCOPED_TRACE(Describe(c));
                CheckExit(c);
            }
        }
    }
}

// A run that changes nothing, started and ended while another program holds the profile's
// lock (a tool stopped halfway), has nothing to write: its end asks no question and leaves
// the profile as it was.
TEST(AppExit, NothingChangedAsksNothingAndWritesNothingWhileAnotherProgramHoldsTheLock)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    const QString path = env.profile().FileName();
    // A first run makes the profile: a first start writes its defaults.
    {
        CGApp first(CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), &urls});
        first.SetSplashEnabled(false);
        ASSERT_TRUE(first.InitInstance({}));
        QApplication::processEvents();
        EXPECT_TRUE(EndProgram(*first.MainFrame()));
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    const QByteArray stored = FileBytes(path);
    OtherProgramLock other(path + QStringLiteral(".saving"));
    ASSERT_TRUE(other.Held());
    Profile profile(path);
    ScriptedPrompt prompt;
    {
        CGApp second(CGApp::Services{&profile, &prompt, &env.clock(), &urls});
        second.SetSplashEnabled(false);
        ASSERT_TRUE(second.InitInstance({}));
        QApplication::processEvents();
        EXPECT_TRUE(EndProgram(*second.MainFrame()));
    }
    EXPECT_TRUE(prompt.Messages().empty()) << prompt.Messages().front().text.toStdString();
    EXPECT_EQ(FileBytes(path), stored);
}

namespace {

// The loops the program runs inside its main loop, open when the window system's close
// comes.
enum class Loop { GridMenu, NameMenu, SeatsMenu, AttendanceMenu, Dialog, MessageBox, Progress };

const char* Describe(Loop loop)
{
    static const char* const names[] = {"grid menu", "name menu", "seats menu", "attendance menu", "dialog",
        "message box", "progress window"};
    return names[int(loop)];
}

using Button = QMessageBox::StandardButton;

// The teacher's answers to "Save changes to ...?", one a changed class in the order asked,
// and to the settings' first question (Cancel when it comes again).
struct Answers {
    std::vector<Button> classes;
    Button settings = QMessageBox::Cancel;

    // Cancelled at a class, or never asked: the program stays.
    bool Cancelled() const
    {
        return classes.empty() || std::find(classes.begin(), classes.end(), QMessageBox::Cancel) != classes.end();
    }
};

std::string Describe(const Answers& answers)
{
    std::string text;
    for (const Button answer : answers.classes)
        text += answer == QMessageBox::Yes ? "Yes " : answer == QMessageBox::No ? "No " : "Cancel ";
    if (!answers.Cancelled())
        text += answers.settings == QMessageBox::Retry ? "/ Retry" : "/ Cancel";
    return text;
}

constexpr int kClasses = 2;
constexpr int kStayedOpen = 5;

// Two changed classes open, a setting of the session that cannot be written (another program
// holds the profile's lock), the loop open when the window system closes the main window.
class LoopExit
{
public:
    // How the window system's close comes: posted to the main window as the platform delivers
    // it, or from the window manager of a real X server.
    enum class Close { Posted, WindowManager };

    LoopExit(Loop loop, Answers answers, Close close = Close::Posted)
        : m_loop(loop)
        , m_answers(std::move(answers))
        , m_close(close)
    {
        Profile& profile = m_env.profile();
        profile.Set(ProfileKey::BackupFolder, Backups());
        profile.Set(ProfileKey::DontAskShortcut, 1);
        EXPECT_TRUE(profile.Sync());
        for (int k = 0; k < kClasses; ++k) {
            auto saved = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
            if (loop == Loop::AttendanceMenu) {
                ClassAttendance attendance(*saved);
                AttendanceSetUpOperation::Apply(attendance,
                    {QDate(2024, 9, 2), QDate(2024, 9, 30), std::nullopt, std::nullopt}, m_env.prompt(), &profile);
            }
            EXPECT_TRUE(saved->DoSave(ClassPath(k)));
            m_before.push_back(FileBytes(ClassPath(k)));
        }
        m_app.emplace(CGApp::Services{&profile, nullptr, &m_env.clock(), &m_urls});
        m_app->SetSplashEnabled(false);
        EXPECT_TRUE(m_app->InitInstance({}));
        m_app->SetDocumentManager(&m_documents);
        for (int k = 0; k < kClasses; ++k) {
            EXPECT_TRUE(m_app->OpenDocumentFile(ClassPath(k)));
            CGDoc* doc = Frame().ActiveClassWindow()->Document();
            doc->m_students[0]->m_email = Changed(k);
            doc->SetModified(true, false);
        }
        m_lock.emplace(profile.FileName() + QStringLiteral(".saving"));
        EXPECT_TRUE(m_lock->Held());
        m_profileBefore = FileBytes(profile.FileName());
        profile.Set(ProfileKey::StandardComment, QStringLiteral("kept for this session"), QStringLiteral("3"));
    }

    // Opens the loop, closes the main window from the window system while it is open, answers
    // the questions and ends the loop as the teacher would: the status of the program's end,
    // or kStayedOpen once the exit was cancelled.
    int Run()
    {
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [this] { Answer(); });
        answering.start(10);
        QTimer hung;
        hung.setSingleShot(true);
        QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        hung.start(30000);
        QTimer::singleShot(0, &Frame(), [this] { OpenLoop(); });
        return QApplication::exec();
    }

    void CheckEnded()
    {
        EXPECT_FALSE(Frame().isVisible());
        EXPECT_TRUE(Frame().MdiArea()->subWindowList().isEmpty());
        EXPECT_EQ(m_settingsAsked, m_answers.settings == QMessageBox::Retry ? 2 : 1);
        // The settings were given up: once the program is gone, nothing is left to write, nor
        // waits for the lock.
        m_app.reset();
        EXPECT_FALSE(m_env.profile().Unwritten());
        EXPECT_EQ(FileBytes(m_env.profile().FileName()), m_profileBefore);
        for (int k = 0; k < kClasses; ++k)
            CheckFile(k, m_answers.classes[std::size_t(k)] == QMessageBox::Yes);
        const QStringList copies = QDir(Backups()).entryList(QDir::Files);
        ASSERT_EQ(copies.size(), kClasses) << copies.join(QLatin1Char(' ')).toStdString();
        for (const QString& copy : copies) {
            CGDoc stored(AppState::Global());
            EXPECT_TRUE(stored.ReadClassFile(FileBytes(QDir(Backups()).filePath(copy)))) << copy.toStdString();
            EXPECT_EQ(stored.m_students.size(), 3u);
        }
    }

    void CheckStayed()
    {
        EXPECT_TRUE(Frame().isVisible());
        EXPECT_FALSE(Frame().Exit().Requested());
        EXPECT_EQ(m_settingsAsked, 0);
        ASSERT_EQ(Frame().MdiArea()->subWindowList().size(), kClasses);
        for (int k = 0; k < kClasses; ++k) {
            const bool saved = k < int(m_answers.classes.size()) && m_answers.classes[std::size_t(k)] == QMessageBox::Yes;
            CheckFile(k, saved);
            const CGDoc* doc = Document(k);
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ(doc->m_students[0]->m_email, Changed(k)) << k;
            EXPECT_EQ(doc->IsModified(), !saved) << k;
        }
        EXPECT_TRUE(QDir(Backups()).entryList(QDir::Files).isEmpty());
    }

private:
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    QString ClassPath(int k) const { return m_dir.filePath(QStringLiteral("class%1.mkb").arg(k)); }
    QString Backups() const { return m_dir.filePath(QStringLiteral("backups")); }
    static QString Changed(int k) { return QStringLiteral("changed%1@example.org").arg(k); }

    const CGDoc* Document(int k)
    {
        for (QMdiSubWindow* window : Frame().MdiArea()->subWindowList()) {
            auto* classWindow = dynamic_cast<ClassWindow*>(window->widget());
            if (classWindow && QFileInfo(classWindow->PathName()) == QFileInfo(ClassPath(k)))
                return classWindow->Document();
        }
        return nullptr;
    }

    void CheckFile(int k, bool saved)
    {
        if (!saved) {
            EXPECT_EQ(FileBytes(ClassPath(k)), m_before[std::size_t(k)]) << k;
            return;
        }
        CGDoc stored(AppState::Global());
        ASSERT_TRUE(stored.ReadClassFile(FileBytes(ClassPath(k))));
        EXPECT_EQ(stored.m_students[0]->m_email, Changed(k)) << k;
    }

    ClassWindow& Front() { return *Frame().ActiveClassWindow(); }

    void OpenLoop()
    {
        switch (m_loop) {
        case Loop::GridMenu:
        case Loop::NameMenu: {
            CGBCellPane* pane = m_loop == Loop::GridMenu ? Front().Split()->Body() : Front().Split()->NamePane();
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), pane->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(pane->viewport(), &key);
            return;
        }
        case Loop::SeatsMenu: {
            Frame().Actions().Action(ID_CLASS_SEATING_CHART)->trigger();
            auto* classroom = dynamic_cast<CGBClassroomPane*>(Front().View(VIEW_OTHER));
            const QPoint click(40, 30);
            QContextMenuEvent mouse(QContextMenuEvent::Mouse, click, classroom->Room()->mapToGlobal(click));
            QApplication::sendEvent(classroom->Room(), &mouse);
            return;
        }
        case Loop::AttendanceMenu: {
            Frame().Actions().Action(ID_ATTENDANCE_MONTH_FIRST + 1)->trigger();
            CGBCellPane* pane = Front().Split()->Body();
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), pane->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(pane->viewport(), &key);
            return;
        }
        case Loop::Dialog:
            Frame().Actions().Action(ID_APP_ABOUT)->trigger();
            return;
        case Loop::MessageBox:
            AppState::Global().prompt->Inform(QString(), QStringLiteral("A message open as the window closes."));
            return;
        case Loop::Progress: {
            // A job of a command, as a report's or the mail's, that runs until the close came.
            const RunningCommand command;
            CancelableProgress progress(QStringLiteral("Working"));
            progress.Begin(1000);
            for (int step = 0; step < 1000 && m_closesSent == 0 && progress.Step(); ++step)
                QTest::qWait(5);
            for (int step = 0; step < 5 && progress.Step(); ++step)
                QTest::qWait(5);
            return;
        }
        }
    }

    // Whether the loop is open, for the window system's close to come in it.
    bool LoopOpen() const
    {
        QWidget* modal = QApplication::activeModalWidget();
        switch (m_loop) {
        case Loop::GridMenu:
        case Loop::NameMenu:
        case Loop::SeatsMenu:
        case Loop::AttendanceMenu:
            return QApplication::activePopupWidget() != nullptr;
        case Loop::Dialog:
            return qobject_cast<CAboutDialog*>(modal) != nullptr;
        case Loop::MessageBox:
            return modal && qobject_cast<QMessageBox*>(modal)->text().startsWith(QStringLiteral("A message"));
        case Loop::Progress:
            return ProgressWindowShown() != nullptr;
        }
        return false;
    }

    void Answer()
    {
        if (m_closesSent == 0 && LoopOpen()) {
            ++m_closesSent;
            if (m_close == Close::WindowManager)
                WindowManagerClose::Send(Frame());
            else
                QCoreApplication::postEvent(Frame().windowHandle(), new QCloseEvent);
            return;
        }
        if (m_closesSent == 0)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        // The exit cancelled, or a close the window system dropped under a dialog: once a
        // while has passed with nothing open, the program has stayed.
        if (m_answered == int(m_answers.classes.size()) && m_answers.Cancelled() && !modal
            && !QApplication::activePopupWidget() && !Frame().Exit().Requested() && ++m_stayedTicks > 20) {
            QCoreApplication::exit(kStayedOpen);
            return;
        }
        if (!modal || !modal->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        // The dialog or message open when the close came is answered a moment later.
        if (!box || box->text().startsWith(QStringLiteral("A message"))) {
            if (++m_waitedOnLoop > 5)
                qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        m_waitedOnLoop = 0;
        if (box->text().startsWith(QStringLiteral("Save changes to"))) {
            const Button answer = m_answered < int(m_answers.classes.size()) ? m_answers.classes[std::size_t(m_answered)]
                                                                              : QMessageBox::Cancel;
            ++m_answered;
            box->button(answer)->click();
            return;
        }
        if (box->text().contains(QStringLiteral("could not be saved"))) {
            box->button(++m_settingsAsked == 1 ? m_answers.settings : QMessageBox::Cancel)->click();
            return;
        }
        ADD_FAILURE() << box->text().toStdString();
        box->button(box->standardButtons() & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
    }

    Loop m_loop;
    Answers m_answers;
    Close m_close;
    TestEnvironment m_env;
    RecordingUrlOpener m_urls;
    QTemporaryDir m_dir;
    std::vector<QByteArray> m_before;
    QByteArray m_profileBefore;
    std::optional<OtherProgramLock> m_lock;
    QString m_webId;
    ClassWindowManager m_documents{[this] { return m_app ? m_app->MainFrame() : nullptr; }, m_webId};
    std::optional<CGApp> m_app;
    int m_closesSent = 0;
    int m_answered = 0;
    int m_settingsAsked = 0;
    int m_waitedOnLoop = 0;
    int m_stayedTicks = 0;
};

void CheckLoopExit(Loop loop, const Answers& answers, LoopExit::Close close)
{
    SCOPED_TRACE(std::string(Describe(loop)) + ": " + Describe(answers));
    LoopExit run(loop, answers, close);
    const int status = run.Run();
    if (answers.Cancelled()) {
        EXPECT_EQ(status, kStayedOpen);
        run.CheckStayed();
    } else {
        EXPECT_EQ(status, 0);
        run.CheckEnded();
    }
}

} // namespace

// The window system closes the main window while each loop the program runs is open, and the
// teacher answers each question: the loop ends first, then every class is asked about while
// every window is whole. The program ends with status 0, each class saved only on Yes, each
// backup copy whole and the settings given up without a wait; or, cancelled at any class, it
// stays with every class open, its change kept, nothing written but what Yes saved.
TEST(AppExit, TheWindowSystemsCloseInAnyLoopRunsTheExitFromTheMainLoop)
{
    using QMB = QMessageBox;
    const Answers answers[] = {
        {{QMB::Yes, QMB::No}, QMB::Cancel},
        {{QMB::No, QMB::Yes}, QMB::Retry},
        {{QMB::Cancel}, QMB::Cancel},
        {{QMB::Yes, QMB::Cancel}, QMB::Cancel},
        {{QMB::No, QMB::Cancel}, QMB::Cancel},
    };
    for (const Loop loop : {Loop::GridMenu, Loop::NameMenu, Loop::SeatsMenu, Loop::AttendanceMenu, Loop::Dialog,
             Loop::MessageBox, Loop::Progress}) {
        for (const Answers& a : answers)
            CheckLoopExit(loop, a, LoopExit::Close::Posted);
    }
}

// The same on a real X server, closed by its window manager: the pop-up menus grab the keyboard
// and the pointer there, and the close comes as the window manager's message.
TEST(AppExitUnderWindowManager, ItsCloseOverAPopUpMenuOrADialogRunsTheExitFromTheMainLoop)
{
    using QMB = QMessageBox;
    const Answers answers[] = {{{QMB::No, QMB::No}, QMB::Cancel}, {{QMB::Yes, QMB::Cancel}, QMB::Cancel}};
    for (const Loop loop : {Loop::GridMenu, Loop::SeatsMenu}) {
        for (const Answers& a : answers)
            CheckLoopExit(loop, a, LoopExit::Close::WindowManager);
    }
    // Under a dialog the main window takes no close: the window system's is dropped, and the
    // program stays as it was once the dialog is answered.
    CheckLoopExit(Loop::Dialog, Answers{}, LoopExit::Close::WindowManager);
}

namespace {

// Classes saved in a folder of their own, open in a program whose questions a script answers.
struct OpenClasses {
    explicit OpenClasses(int count, Prompt* prompt = nullptr)
    {
        env.profile().Set(ProfileKey::BackupFolder, dir.filePath(QStringLiteral("backups")));
        env.profile().Set(ProfileKey::DontAskShortcut, 1);
        EXPECT_TRUE(env.profile().Sync());
        app.emplace(CGApp::Services{&env.profile(), prompt ? prompt : &env.prompt(), &env.clock(), &urls});
        app->SetSplashEnabled(false);
        EXPECT_TRUE(app->InitInstance({}));
        app->SetDocumentManager(&documents);
        for (int k = 0; k < count; ++k) {
            const QString path = dir.filePath(QStringLiteral("class%1.mkb").arg(k));
            EXPECT_TRUE(ClassBuilder().Students(2).Categories(1).Assignments(1).Build()->DoSave(path));
            paths << path;
            EXPECT_TRUE(app->OpenDocumentFile(path));
        }
    }

    CMainFrame& Frame() { return *app->MainFrame(); }
    QList<CGDoc*> Documents()
    {
        QList<CGDoc*> documents;
        for (QMdiSubWindow* window : Frame().MdiArea()->subWindowList())
            documents << dynamic_cast<ClassWindow*>(window->widget())->Document();
        return documents;
    }

    TestEnvironment env;
    RecordingUrlOpener urls;
    QTemporaryDir dir;
    QStringList paths;
    QString webId;
    ClassWindowManager documents{[this] { return app ? app->MainFrame() : nullptr; }, webId};
    std::optional<CGApp> app;
};

// Answers No to saving a class, and the settings' question with `answer` each time it comes;
// counts the times.
void AnswerTheExitQuestions(QTimer& timer, QMessageBox::StandardButton answer, int& asked)
{
    QObject::connect(&timer, &QTimer::timeout, [answer, &asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->text().startsWith(QStringLiteral("Save changes to")))
            box->button(QMessageBox::No)->click();
        if (box && box->isVisible() && box->text().contains(QStringLiteral("could not be saved"))) {
            ++asked;
            if (answer != QMessageBox::NoButton)
                box->button(answer)->click();
        }
    });
    timer.start(10);
}

} // namespace

// Every class is asked before any closes: Cancel at the third class keeps all three open, the
// first saved by its Yes, the second still holding the change its No would have thrown away.
TEST(AppExit, CancelAtALaterClassKeepsEveryClassOpen)
{
    OpenClasses open(3);
    const QList<CGDoc*> documents = open.Documents();
    for (CGDoc* doc : documents) {
        doc->m_students[0]->m_email = QStringLiteral("changed@example.org");
        doc->SetModified(true, false);
    }
    for (const Prompt::Answer answer : {Prompt::Answer::Yes, Prompt::Answer::No, Prompt::Answer::Cancel})
        open.env.prompt().QueueAnswer(answer);
    const QByteArray unsaved = FileBytes(open.paths[1]);

    ASSERT_TRUE(EndProgram(open.Frame()));
    EXPECT_EQ(open.env.prompt().Messages().size(), 3u);
    EXPECT_TRUE(open.Frame().isVisible());
    ASSERT_EQ(open.Documents(), documents);
    EXPECT_FALSE(documents[0]->IsModified());
    for (CGDoc* doc : documents)
        EXPECT_EQ(doc->m_students[0]->m_email, QStringLiteral("changed@example.org"));
    EXPECT_TRUE(documents[1]->IsModified());
    EXPECT_TRUE(documents[2]->IsModified());
    EXPECT_EQ(FileBytes(open.paths[1]), unsaved);
    EXPECT_TRUE(QDir(open.dir.filePath(QStringLiteral("backups"))).entryList(QDir::Files).isEmpty());
}

// File > Exit chosen from the File menu by its letter while another program holds the
// profile's lock, Cancel at the settings' question: the program ends with status 0 and nothing
// of its settings is left to write or waits for the lock.
TEST(AppExit, CancelAtTheSettingsQuestionAfterExitFromTheFileMenuEndsAtOnce)
{
    MessageBoxPrompt boxes;
    OpenClasses open(1, &boxes);
    Profile& profile = open.env.profile();
    const QByteArray stored = FileBytes(profile.FileName());
    std::optional<OtherProgramLock> lock(std::in_place, profile.FileName() + QStringLiteral(".saving"));
    ASSERT_TRUE(lock->Held());
    profile.Set(ProfileKey::StandardComment, QStringLiteral("kept for this session"), QStringLiteral("3"));

    QTimer answering;
    int asked = 0;
    AnswerTheExitQuestions(answering, QMessageBox::Cancel, asked);
    // From the question's Cancel on, nothing waits for the other program's lock.
    QElapsedTimer sinceCancel;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (asked == 1 && !sinceCancel.isValid())
            sinceCancel.start();
    });
    QTimer::singleShot(0, [&open] {
        QMenuBar* bar = open.Frame().menuBar();
        QMenu* file = bar->actions().first()->menu();
        ASSERT_EQ(bar->actions().first()->text(), QStringLiteral("&File"));
        file->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_X);
    });
    QTimer hung;
    hung.setSingleShot(true);
    QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    hung.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(asked, 1);
    open.app.reset();
    EXPECT_LT(sinceCancel.elapsed(), Profile::kLockWaitMs / 2);
    EXPECT_FALSE(profile.Unwritten());
    EXPECT_EQ(FileBytes(profile.FileName()), stored);
}

// Retried while the lock is still held, the question comes again; once the other program lets
// the lock go, the profile's writer writes the settings and the question goes by itself.
TEST(AppExit, TheSettingsQuestionGoesOnceTheWriterHasWrittenTheSettings)
{
    MessageBoxPrompt boxes;
    OpenClasses open(0, &boxes);
    Profile& profile = open.env.profile();
    std::optional<OtherProgramLock> lock(std::in_place, profile.FileName() + QStringLiteral(".saving"));
    ASSERT_TRUE(lock->Held());
    const QString comment = QStringLiteral("kept for this session");
    profile.Set(ProfileKey::StandardComment, comment, QStringLiteral("3"));

    QTimer answering;
    int asked = 0;
    // Retry the first time; the second time the lock goes and the question waits unanswered.
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || asked == 2)
            return;
        if (++asked == 1) {
            box->button(QMessageBox::Retry)->click();
            return;
        }
        lock.reset();
    });
    answering.start(10);
    QTimer hung;
    hung.setSingleShot(true);
    QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    hung.start(20000);
    QTimer::singleShot(0, [&open] { open.Frame().close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(open.Frame().isVisible());
    EXPECT_EQ(Profile(profile.FileName()).Text(ProfileKey::StandardComment, QStringLiteral("3")), comment);
}
