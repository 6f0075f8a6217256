// A web command of the program against the test service while what the program does when
// it is idle comes due: the idle auto-save, a class window's work ahead (its cells read and
// grades calculated ahead) and the menus' refresh, and a close of the main window by the
// window system. None of it comes between the command's steps; what came due is done once
// the command has ended.

#include "IdleLoop.h"
#include "ScriptedDialogs.h"
#include "classwindow/ClassFeatures.h"
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "grading/ui/ScoresReadAhead.h"
#include "model/CGBStudentRecord.h"
#include "net/secrets/PasswordStore.h"
#include "net/web/CWebPost.h"
#include "net/web/WebSession.h"
#include "net/web/WebTransport.h"
#include "net/web/ui/WindowWebTransport.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "platform/TeacherNames.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/ClassWindow.h"
#include "shell/CommandActions.h"
#include "shell/IdleWork.h"
#include "support/ClassBuilder.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"
#include "support/WebTestService.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QTest>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

const QString kTeacherLogin = QStringLiteral("ms.ames@school.example");
const QString kTeacherPassword = QStringLiteral("Pa55 word");
const QString kThirdStudent = QStringLiteral("dent@home.example");
// Far longer than the program takes to do what came due, even under the sanitizers.
constexpr int kSettleMs = 10000;

// What comes due while a request of the command is under way.
enum Due : unsigned {
    kIdleSave = 1,  // the idle auto-save's check: the next idle call finds it due
    kWorkAhead = 2, // a class window's work ahead, begun by a paint
    kClose = 4,     // the window system closes the main window
};

// The requests of a web command, each first letting the program's thread run `before`
// (from the window's event loop, as the window system and timers reach it) and, when
// `idle` says so, go idle for a moment before the request goes out.
class InterruptedTransport : public WebTransport
{
public:
    using Before = std::function<bool()>; // true: the program's thread goes idle first

    InterruptedTransport(std::shared_ptr<WebTransport> inner, QObject& program, Before before)
        : m_inner(std::move(inner))
        , m_program(program)
        , m_before(std::move(before))
    {
    }

    QJsonObject Post(const QString& op, const QJsonObject& record) override
    {
        auto ran = std::make_shared<QSemaphore>();
        auto idle = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(&m_program, [before = m_before, ran, idle] {
            *idle = before();
            ran->release();
        }, Qt::QueuedConnection);
        ran->acquire();
        if (*idle)
            QThread::msleep(30);
        return m_inner->Post(op, record);
    }

private:
    std::shared_ptr<WebTransport> m_inner;
    QObject& m_program;
    Before m_before;
};

// Work ahead that counts its steps, and those taken while a command ran.
class CountedWork : public IdleWork
{
public:
    struct Counts {
        int works = 0;
        int steps = 0;
        int stepsInCommand = 0;
    };

    CountedWork(QWidget& window, const bool& commandRuns, Counts& counts)
        : IdleWork(window)
        , m_commandRuns(commandRuns)
        , m_counts(counts)
    {
        ++counts.works;
    }

private:
    bool Step() override
    {
        ++m_counts.steps;
        if (m_commandRuns)
            ++m_counts.stepsInCommand;
        return ++m_done < 3;
    }

    const bool& m_commandRuns;
    Counts& m_counts;
    int m_done = 0;
};

// The program with a class of three students open from its file, its web commands on the
// test service, where the teacher has an account.
class WebCommandIdle : public ::testing::Test
{
protected:
    WebCommandIdle()
        : m_documents([this] { return m_app.MainFrame(); }, m_webId)
    {
        qputenv("MARKLOW_NO_KEYRING", "1");
        m_passwords = PasswordStore::ForProfile(m_env.profile(), nullptr);
        WebSession& session = m_features.Web();
        m_service.Serve(session, m_passwords.get());
        session.wrapTransport = [this](std::shared_ptr<WebTransport> inner) -> std::shared_ptr<WebTransport> {
            return std::make_shared<WindowWebTransport>(
                std::make_shared<InterruptedTransport>(std::move(inner), m_app, [this] { return BeforeRequest(); }));
        };
        session.MakeBackgroundPost()->AddTeacher({kTeacherLogin, kTeacherPassword, QStringLiteral("Ann Ames"), QString()});
        m_env.profile().Set(ProfileKey::WebId, kTeacherLogin);
        TeacherNames{QStringLiteral("Ann Ames"), {}}.Store(AppState::Global(), m_env.profile());

        auto doc = ClassBuilder().Students(3).Categories(2).Assignments(3).Build();
        doc->m_info.className = QStringLiteral("Algebra");
        doc->m_info.period = QStringLiteral("3");
        doc->m_info.termName = QStringLiteral("Term 3");
        doc->m_info.webClassKey = QStringLiteral("Algebra-key");
        doc->m_file.offerShortcut = 0;
        doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
        doc->m_students[1]->m_email = QStringLiteral("cole@home.example");
        doc->m_students[2]->m_email.clear();
        doc->m_students[2]->m_idNumber.clear();
        m_path = m_dir.filePath(QStringLiteral("algebra.mkb"));
        EXPECT_TRUE(doc->DoSave(m_path));
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        m_stored = file.readAll();

        m_app.SetDocumentManager(&m_documents);
        m_app.SetSplashEnabled(false);
        EXPECT_TRUE(m_app.InitInstance({m_path}));
        CloseClass();
        QObject::connect(&m_app.MainFrame()->Actions(), &CommandActions::Refreshed, [this] {
            if (m_commandRuns)
                ++m_refreshesInCommand;
        });
    }

    ~WebCommandIdle() override
    {
        CloseClass();
        qunsetenv("MARKLOW_NO_KEYRING");
    }

    // The class as stored, unchanged, its file written long ago, open in its window once the
    // window's own work ahead has ended, with Auto Save on.
    ClassWindow& OpenClass()
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(m_stored);
        file.flush();
        file.setFileTime(kLongAgo, QFileDevice::FileModificationTime);
        file.close();
        EXPECT_TRUE(m_app.OpenDocumentFile(m_path));
        ClassWindow* frame = m_app.MainFrame()->ActiveClassWindow();
        EXPECT_NE(frame, nullptr);
        frame->SetModified(false, false);
        RunIdleLoop([frame] { return frame->findChild<IdleWork*>() == nullptr; }, kSettleMs);
        AppState::Global().autoSave = true;
        return *frame;
    }

    void CloseClass()
    {
        if (ClassWindow* frame = m_app.MainFrame() ? m_app.MainFrame()->ActiveClassWindow() : nullptr)
            frame->SetModified(false, false);
        if (m_app.MainFrame())
            m_app.MainFrame()->MdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Upload Student Reports for the students with a web ID, signing in first; with
    // `thirdStudent`, the third student, who has none, is given that one and is uploaded too.
    void Upload(const QString& thirdStudent = QString())
    {
        m_features.Web().SignOut();
        m_dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("1220"))->setText(kTeacherLogin);
            dialog->findChild<QLineEdit*>(QStringLiteral("1140"))->setText(kTeacherPassword);
            dialog->accept();
        });
        m_dialogs.Answer([thirdStudent](QDialog* dialog) {
            if (!thirdStudent.isEmpty()) {
                dialog->findChild<QCheckBox*>(QStringLiteral("5002"))->click();
                dialog->findChild<QLineEdit*>(QStringLiteral("6002"))->setText(thirdStudent);
            }
            dialog->accept();
        });
        m_dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // the results
        m_requests = 0;
        m_commandRuns = true;
        m_app.MainFrame()->Router().Run(ID_WEB_UPLOAD_STUDENT_REPORTS);
        m_commandRuns = false;
    }

    // Makes due what the plan of the request holds; whether the program goes idle after.
    bool BeforeRequest()
    {
        const unsigned due = m_plan ? m_plan(m_requests) : 0;
        ++m_requests;
        ClassWindow* frame = m_app.MainFrame()->ActiveClassWindow();
        if (!frame)
            return false;
        // There is a change to save, or to ask about.
        if (due & (kIdleSave | kClose))
            frame->SetModified(true, false);
        if (due & kIdleSave) {
            while (m_app.Idle().IdleCount() <= 50)
                m_app.Idle().Count();
        }
        if (due & kWorkAhead) {
            ScoresReadAhead::Start(*frame);
            new CountedWork(*frame, m_commandRuns, m_work);
            frame->repaint();
        }
        if (due & kClose) {
            // The closes of one command are one request: asked once whether to save the
            // class, the teacher cancels the close.
            if (m_closesAsked++ == 0)
                m_env.prompt().QueueAnswer(Prompt::Answer::Cancel);
            QCoreApplication::postEvent(m_app.MainFrame()->windowHandle(), new QCloseEvent);
        }
        return (due & kGoIdle) != 0;
    }

    int SaveQuestions()
    {
        int asked = 0;
        for (const ScriptedPrompt::Shown& shown : m_env.prompt().Messages())
            asked += shown.text.startsWith(QStringLiteral("Save changes to "));
        return asked;
    }
    bool FileWritten() const { return QFileInfo(m_path).lastModified() != kLongAgo; }

    static constexpr unsigned kGoIdle = 8;
    const QDateTime kLongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));

    TestEnvironment m_env;
    ScriptedDialogs m_dialogs;
    RecordingUrlOpener m_urls;
    ClassFeatures m_features;
    WebTestService m_service;
    std::unique_ptr<PasswordStore> m_passwords;
    QString m_webId;
    CGApp m_app{CGApp::Services{&m_env.profile(), &m_env.prompt(), &m_env.clock(), &m_urls}};
    ClassWindowManager m_documents;
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_stored;

    std::function<unsigned(int)> m_plan; // what comes due before each request
    int m_requests = 0;
    bool m_commandRuns = false;
    int m_refreshesInCommand = 0;
    int m_closesAsked = 0; // closes of the window system since the command began
    CountedWork::Counts m_work;
};

// The idle save, the work ahead and a close all come due while the first request is under
// way, and the program goes idle then: the command runs to its end first; then the teacher
// is asked about the close (and cancels it), the work ahead takes its steps and the idle
// save keeps the class as the command left it.
TEST_F(WebCommandIdle, NothingComesBetweenTheStepsOfACommandAndTheCloseComesAfterIt)
{
    ClassWindow& frame = OpenClass();
    CGDoc& doc = *frame.Document();
    m_plan = [](int request) { return request == 0 ? kIdleSave | kWorkAhead | kClose | kGoIdle : 0u; };
    Upload(kThirdStudent);

    EXPECT_EQ(m_dialogs.Shown().size(), 3);
    EXPECT_GT(m_requests, 3);
    EXPECT_EQ(doc.m_students[2]->m_email, kThirdStudent);
    EXPECT_FALSE(FileWritten()) << "saved while the command ran";
    EXPECT_EQ(SaveQuestions(), 0) << "the close was acted on while the command ran";
    EXPECT_EQ(m_work.stepsInCommand, 0);
    EXPECT_EQ(m_refreshesInCommand, 0);

    RunIdleLoop([&] { return SaveQuestions() == 1 && m_work.steps == 3 && !doc.IsModified(); }, kSettleMs);
    EXPECT_EQ(SaveQuestions(), 1);
    EXPECT_EQ(m_work.steps, 3);
    EXPECT_TRUE(m_app.MainFrame()->isVisible());
    EXPECT_FALSE(doc.IsModified()) << "no idle save after the command";
    CGDoc saved(AppState::Global());
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(saved.ReadClassFile(file.readAll()));
    EXPECT_EQ(saved.m_students[2]->m_email, kThirdStudent);
}

// Random turns of the idle save, the work ahead and closes at the requests of a command:
// the command leaves the class as it does when nothing comes due, nothing of that ran
// while it did, and afterwards each close was asked about and the idle save came.
TEST_F(WebCommandIdle, WhateverComesDueTheCommandLeavesTheClassAsItDoesAlone)
{
    // The class's bytes as the command leaves it; the class stays as it was.
    const auto leftByCommand = [this] {
        CGDoc& doc = *OpenClass().Document();
        Upload();
        const bool modified = doc.IsModified();
        const int slot = doc.m_file.backupSlot;
        const QByteArray bytes = doc.WriteClassFile();
        doc.m_file.backupSlot = slot;
        doc.SetModified(modified, false);
        return bytes;
    };
    const QByteArray alone = leftByCommand();
    CloseClass();

    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        m_plan = [&random](int) { return unsigned(random() % 16); };
        m_closesAsked = 0;
        m_refreshesInCommand = 0;
        m_work = {};
        const int questionsBefore = SaveQuestions();
        const QByteArray left = leftByCommand();
        const bool saveDue = m_app.Idle().IdleCount() > 50;

        EXPECT_TRUE(left == alone) << "the class is not as the command alone leaves it";
        EXPECT_FALSE(FileWritten()) << "saved while the command ran";
        EXPECT_EQ(SaveQuestions(), questionsBefore) << "a close was acted on while the command ran";
        EXPECT_EQ(m_work.stepsInCommand, 0);
        EXPECT_EQ(m_refreshesInCommand, 0);

        CGDoc& doc = *m_app.MainFrame()->ActiveClassWindow()->Document();
        const int asked = m_closesAsked > 0 ? 1 : 0;
        RunIdleLoop([&] {
            return SaveQuestions() == questionsBefore + asked && m_work.steps == 3 * m_work.works
                && (!saveDue || !doc.IsModified());
        }, kSettleMs);
        EXPECT_EQ(SaveQuestions(), questionsBefore + asked) << m_closesAsked << " closes";
        EXPECT_TRUE(m_app.MainFrame()->isVisible());
        if (saveDue) {
            EXPECT_TRUE(FileWritten() && !doc.IsModified()) << "no idle save after the command";
        }
        CloseClass();
    }
}

// The window system asks twice to close the main window while a command runs: once the
// command has ended, the teacher is asked once whether to save the class.
TEST_F(WebCommandIdle, TwoClosesDuringACommandAskOnce)
{
    OpenClass();
    m_plan = [](int request) { return request < 2 ? kClose | kGoIdle : 0u; };
    Upload(kThirdStudent);
    EXPECT_EQ(m_closesAsked, 2);
    EXPECT_EQ(SaveQuestions(), 0);
    // Long enough for a second question to come, if it were to.
    RunIdleLoop([] { return false; }, 500);
    EXPECT_EQ(SaveQuestions(), 1);
    EXPECT_TRUE(m_app.MainFrame()->isVisible());
}

// Without a command the idle save comes on the program's next idle calls, and a close of
// the main window is acted on at the event loop's next turn.
TEST_F(WebCommandIdle, WithoutACommandTheIdleSaveAndACloseComeAtOnce)
{
    ClassWindow& frame = OpenClass();
    frame.SetModified(true, false);
    while (m_app.Idle().IdleCount() <= 50)
        m_app.Idle().Count();
    RunIdleLoop([this] { return FileWritten(); }, kSettleMs);
    EXPECT_TRUE(FileWritten());
    EXPECT_FALSE(frame.IsModified());

    QCloseEvent close;
    QCoreApplication::sendEvent(m_app.MainFrame()->windowHandle(), &close);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_app.MainFrame()->isVisible(); }, kSettleMs));
    EXPECT_EQ(SaveQuestions(), 0);
}

} // namespace
