#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/ClassWindow.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProgramLock.h"
#include "support/RecordingUrlOpener.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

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
        first.MainFrame()->close();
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
        second.MainFrame()->close();
    }
    EXPECT_TRUE(prompt.Messages().empty()) << prompt.Messages().front().text.toStdString();
    EXPECT_EQ(FileBytes(path), stored);
}
