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
#include "support/FileSizeLimit.h"
#include "support/OtherProgramLock.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray StoredBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

} // namespace

// File > Exit with a setting of the session that cannot be written: the program's own
// message boxes ask whether to save the class and then about the settings, as the teacher
// sees them. Whatever is open and whatever the answer, the program ends by itself with
// status 0, the class closes with its backup copy whole, a class saved keeps its change,
// and the settings are written when the teacher retried after the profile could be
// written again, or left as they were.
TEST(AppExit, TheSettingsQuestionComesWhereNothingElseClosesAndTheProgramEnds)
{
    const QString changedEmail = QStringLiteral("changed@example.org");
    for (const Blocked blocked : {Blocked::Lock, Blocked::Full}) {
        for (const bool freed : {false, true}) {
            for (const Open open : {Open::NoClass, Open::Class, Open::ChangedClass}) {
                for (const QMessageBox::StandardButton answer : {QMessageBox::Retry, QMessageBox::Cancel}) {
                    const ExitCase c{blocked, freed, open, answer};
                    SCOPED_TRACE(Describe(c));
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

                    // A full disk: any file larger than the class (a changed one among them)
                    // cannot be written. The setting of the session is larger still.
                    const qint64 limit = QFileInfo(classPath).size() + 4096;
                    const QString comment = QString(int(limit) + 4096, QLatin1Char('c'));
                    std::optional<OtherProgramLock> lock;
                    std::optional<FileSizeLimit> full;
                    if (blocked == Blocked::Lock) {
                        lock.emplace(profile.FileName() + QStringLiteral(".saving"));
                        ASSERT_TRUE(lock->Held());
                    }

                    CGApp app(CGApp::Services{&profile, nullptr, &env.clock(), &urls});
                    app.SetSplashEnabled(false);
                    ASSERT_TRUE(app.InitInstance({}));
                    QString webId;
                    ClassWindowManager documents([&app] { return app.MainFrame(); }, webId);
                    app.SetDocumentManager(&documents);
                    if (open != Open::NoClass)
                        ASSERT_TRUE(app.OpenDocumentFile(classPath));
                    if (open == Open::ChangedClass) {
                        CGDoc* doc = app.MainFrame()->ActiveClassWindow()->Document();
                        doc->m_students[0]->m_email = changedEmail;
                        doc->SetModified(true, false);
                    }
                    // What the profile holds when it can no longer be written.
                    if (blocked == Blocked::Full) {
                        ASSERT_TRUE(profile.Sync());
                        full.emplace(limit);
                    }
                    const QByteArray profileBefore = StoredBytes(profile.FileName());
                    profile.Set(ProfileKey::StandardComment, comment, QStringLiteral("0"));

                    // The class window, while it lives; the question about the settings comes
                    // once it is gone, its backup copy written, and no loop of the question's
                    // can find it half taken down.
                    const QPointer<QWidget> classWindow = app.MainFrame()->ActiveClassWindow();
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
                        // Retried while the profile still cannot be written, the question comes
                        // again; then the teacher quits without the settings.
                        if (!classWindow.isNull() || QDir(backups).entryList(QDir::Files).size() != (open == Open::NoClass ? 0 : 1))
                            classGoneWhenAsked = false;
                        if (++settingsAsked == 1 && freed) {
                            lock.reset();
                            full.reset();
                        }
                        box->button(settingsAsked == 1 ? answer : QMessageBox::Cancel)->click();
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
                    EXPECT_EQ(settingsAsked, answer == QMessageBox::Retry && !freed ? 2 : 1);
                    EXPECT_TRUE(classGoneWhenAsked) << "asked while a class window was being taken down";
                    if (answer == QMessageBox::Retry && freed)
                        EXPECT_EQ(Profile(profile.FileName()).Text(ProfileKey::StandardComment, QStringLiteral("0")), comment);
                    else
                        EXPECT_EQ(StoredBytes(profile.FileName()), profileBefore) << "the profile was not left as it was";

                    const QStringList copies = QDir(backups).entryList(QDir::Files);
                    if (open == Open::NoClass) {
                        EXPECT_TRUE(copies.isEmpty());
                        continue;
                    }
                    ASSERT_EQ(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
                    const QString expectedEmail = open == Open::ChangedClass ? changedEmail : saved->m_students[0]->m_email;
                    for (const QString& path : {QDir(backups).filePath(copies[0]), classPath}) {
                        CGDoc stored(AppState::Global());
                        ASSERT_TRUE(stored.ReadClassFile(StoredBytes(path))) << path.toStdString();
                        EXPECT_EQ(stored.m_students.size(), saved->m_students.size());
                        EXPECT_EQ(stored.m_students[0]->m_email, expectedEmail) << path.toStdString();
                    }
                }
            }
        }
    }
}
