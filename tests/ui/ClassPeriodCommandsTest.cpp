/*
 * Drives the menu commands that replace or rename an open class, along with the term weights step,
 * the shortcut dialog and the backup made when a window closes. The menu tests share a fixture
 * whose class is already saved on disk and shown in a window. Each one queues its dialog and
 * prompt answers first and then triggers the action, because the dialogs open and finish inside
 * that call. Results are checked in the window and, where a file is written, in a second document
 * opened from that file. The weights and shortcut tests call their functions directly, without a
 * window.
 */
#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "document/ui/CGBDialogShortcut.h"
#include "document/ui/WindowCopySteps.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A class of three named students saved in the test's folder, shown in its window.
class ClassPeriodWindow : public ::testing::Test
{
protected:
    ClassPeriodWindow()
        : window(ClassBuilder().Students(3).Categories(1).Assignments(2).Build())
    {
        // Names run from "Pupil, No0" to "Pupil, No2", so a name found later in a reopened file
        // also proves which row it came from.
        for (int row = 0; row < 3; ++row)
            window.Doc().m_students[std::size_t(row)]->SetName(QStringLiteral("Pupil, No%1").arg(row));
        window.Doc().m_info.className = QStringLiteral("Math");
        window.Doc().m_file.offerShortcut = 0;
        EXPECT_TRUE(window.Doc().DoSave(Path(QStringLiteral("Math.mkb"))));
    }

    // Reads the folder from the window's environment, so it works only once the window member is
    // built; the constructor body may therefore call it.
    QString Path(const QString& name) { return QDir(window.Env().dir()).filePath(name); }
    // The File menu's item, as the teacher chooses it.
    void Choose(int id)
    {
        // Enabled states are brought up to date first, since triggering a disabled QAction does
        // nothing and the test would fail later for an unclear reason.
        window.Main().Actions().RefreshAll();
        QAction* action = window.Main().Actions().Action(id);
        // A failed ASSERT leaves only this helper; the calling test carries on with its queued
        // answers unused.
        ASSERT_TRUE(action && action->isEnabled()) << id;
        action->trigger();
    }
    // Static, so handlers without captures can call it. It accepts the dialog, so a handler must
    // fill in its other fields beforehand.
    static void SetTerm(QDialog* dialog, const QString& term)
    {
        dialog->findChild<QLineEdit*>(QStringLiteral("1030"))->setText(term);
        dialog->accept();
    }

    GridWindow window;
};

} // namespace

TEST_F(ClassPeriodWindow, NewGradingPeriodFromTheFileMenuShowsTheNewClass)
{
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("1031"))->setChecked(true);
        d->findChild<QRadioButton*>(QStringLiteral("1032"))->setChecked(true);
        d->accept();
    });
    dialogs.Answer([](QDialog* d) { SetTerm(d, QStringLiteral("Spring")); });
    window.Env().prompt().QueueFileName(Path(QStringLiteral("Math(Term1).mkb")));
    window.Env().prompt().QueueAnswer(Prompt::Answer::No); // the web question
    Choose(ID_FILE_NEW_GRADING_PERIOD);
    EXPECT_EQ(dialogs.Shown(), (QStringList{QStringLiteral("Begin New Grading Period"), QStringLiteral("Class Information")}));
    // The suggested name has no extension, while the queued answer supplies the full name with
    // .mkb.
    EXPECT_EQ(window.Env().prompt().FileRequests().back().defaultName, Path(QStringLiteral("Math(Term1)")));

    // The window holds the new class: its title, and a grid of carried totals.
    EXPECT_EQ(window.Doc().GetPathName(), Path(QStringLiteral("Math(Term1).mkb")));
    EXPECT_EQ(window.Frame().parentWidget()->windowTitle(), QStringLiteral("Math Spring"));
    // Category 1, row 1: column 0 holds the carried total with two decimals, and column 1 starts
    // empty.
    EXPECT_TRUE(window.Score(1, 1, 0)->m_text.ToString().endsWith(QStringLiteral(".00")));
    EXPECT_TRUE(window.Score(1, 1, 1)->m_text.isEmpty());
    window.ShowTab(1);

    // A separate document reads the file back, which shows the new period reached the disk and not
    // just the window.
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(Path(QStringLiteral("Math(Term1).mkb"))));
    EXPECT_EQ(reopened.m_students[1]->GetName(), QStringLiteral("Pupil, No1"));
    EXPECT_EQ(reopened.m_info.termName, QStringLiteral("Spring"));
    EXPECT_EQ(reopened.SubjectInFront()->Category(1)->Cell(1, 0)->m_text, window.Score(1, 1, 0)->m_text);
}

TEST_F(ClassPeriodWindow, CloneFromTheFileMenuThenReopen)
{
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) { SetTerm(d, QStringLiteral("Copy")); });
    window.Env().prompt().QueueAnswer(Prompt::Answer::Ok); // "Cloning will create an empty copy of this class."
    window.Env().prompt().QueueFileName(Path(QStringLiteral("Math(Clone).mkb")));
    window.Env().prompt().QueueAnswer(Prompt::Answer::Yes); // a new class for web reporting
    Choose(ID_FILE_CLONE);
    EXPECT_EQ(window.Env().prompt().FileRequests().back().defaultName, Path(QStringLiteral("Math(Clone)")));
    EXPECT_EQ(window.Doc().GetPathName(), Path(QStringLiteral("Math(Clone).mkb")));
    EXPECT_FALSE(window.Doc().m_info.webClassKey.isEmpty());
    EXPECT_TRUE(window.Doc().IsModified()); // the new web key is not saved yet
    EXPECT_TRUE(window.Doc().m_students[0]->GetName().isEmpty());

    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(Path(QStringLiteral("Math(Clone).mkb"))));
    // The clone keeps the shape of the class, three student rows and two columns, but drops names
    // and scores.
    EXPECT_EQ(reopened.m_students.size(), 3u);
    EXPECT_TRUE(reopened.m_students[0]->GetName().isEmpty());
    EXPECT_EQ(reopened.SubjectInFront()->Category(1)->m_columnCount, 2);
    EXPECT_TRUE(reopened.SubjectInFront()->Category(1)->Cell(0, 0)->m_text.isEmpty());
    EXPECT_EQ(reopened.m_info.termName, QStringLiteral("Copy"));
}

TEST_F(ClassPeriodWindow, ChangeClassInformationRenamesTheWindow)
{
    ScriptedDialogs dialogs;
    // The field must open with the current name and a limit of 50 characters before it is
    // overwritten; SetTerm comes last because it closes the dialog.
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1036"))->text(), QStringLiteral("Math"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1036"))->maxLength(), 50);
        d->findChild<QLineEdit*>(QStringLiteral("1036"))->setText(QStringLiteral("Algebra"));
        SetTerm(d, QStringLiteral("Fall"));
    });
    Choose(ID_CLASS_CHANGE_CLASS_INFO);
    EXPECT_EQ(window.Doc().m_info.className, QStringLiteral("Algebra"));
    EXPECT_EQ(window.Frame().parentWidget()->windowTitle(), QStringLiteral("Algebra Fall"));
    EXPECT_TRUE(window.Doc().IsModified());
}

// The weights of the new period are asked as Grading > Grading Period Weights asks them,
// one row per period of the new class; the class keeps its own weights and periods.
TEST(ClassPeriodWeights, AskedForThePeriodsOfTheNewClass)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Build();
    // Two weights match one previous term plus the current one, so a form of three rows can only
    // come from the count passed in below.
    doc->m_subjects[0]->m_termWeights = {30, 70};
    doc->m_previousTermCount = 1;
    doc->m_hasPreviousTerms = 1;
    std::vector<int> answer;
    std::size_t periodsSeen = 0;
    // Stands in for the weights dialog. It captures by reference, so the answer can be set after
    // the lambda is made and the row count read after the call.
    const auto ask = [&](const TermWeightsStep::Form& form) -> std::optional<std::vector<int>> {
        periodsSeen = form.weights.size();
        return answer;
    };

    answer = {50, 50, 100};
    EXPECT_EQ(WindowCopySteps::EnterTermWeightsWith(*doc, 3, ask), (TermWeights{{50, 50, 100}}));
    EXPECT_EQ(periodsSeen, 3u);
    EXPECT_EQ(doc->m_previousTermCount, 1);
    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{30, 70}));
    EXPECT_FALSE(doc->IsModified());

    int asked = 0;
    const auto cancelAfterWrongTotal = [&](const TermWeightsStep::Form&) -> std::optional<std::vector<int>> {
        // The first call gives 50 + 50 + 50 = 150 and later calls cancel. Expecting nullopt shows
        // that 150 is not taken as an answer, whereas 50 + 50 + 100 = 200 was.
        return ++asked == 1 ? std::optional(std::vector<int>{50, 50, 50}) : std::nullopt;
    };
    EXPECT_EQ(WindowCopySteps::EnterTermWeightsWith(*doc, 3, cancelAfterWrongTotal), std::nullopt);
    EXPECT_EQ(doc->m_subjects[0]->m_termWeights, (std::vector<std::uint32_t>{30, 70}));
}

TEST(ShortcutDialog, ReturnsThePlacesChosen)
{
    ScriptedDialogs dialogs;
    // One box starts ticked and the handler ticks two more, so all three choices must come back
    // true.
    dialogs.Answer([](QDialog* d) {
        EXPECT_TRUE(d->findChild<QCheckBox*>(QStringLiteral("1196"))->isChecked());
        EXPECT_FALSE(d->findChild<QCheckBox*>(QStringLiteral("1198"))->isChecked());
        d->findChild<QCheckBox*>(QStringLiteral("1198"))->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("1119"))->setChecked(true);
        d->accept();
    });
    // Serves the second Ask call, where only the refusal matters.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    const DesktopShortcut::Choice yes = CGBDialogShortcut::Ask();
    EXPECT_TRUE(yes.accepted && yes.desktop && yes.startMenu && yes.dontAskAgain);
    EXPECT_FALSE(CGBDialogShortcut::Ask().accepted);
    EXPECT_EQ(dialogs.Shown(), (QStringList{QStringLiteral("Shortcut"), QStringLiteral("Shortcut")}));
}

TEST_F(ClassPeriodWindow, ClosingTheWindowWritesTheBackupCopy)
{
    // The backup folder must be in the profile before the window closes, as closing is what writes
    // the copy.
    window.Env().profile().WriteString(QStringLiteral("BackupString"), QStringLiteral("Path"), Path(QStringLiteral("backups")));
    // Slot 2 produces the suffix _C, and the copy itself already stores the next slot, 3.
    window.Doc().m_file.backupSlot = 2;
    window.Main().MdiArea()->closeAllSubWindows();
    // Qt holds deferred deletions for the event loop, which is not running here, so they are
    // carried out by hand before the backup is opened.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CGDoc backup{AppState::Global()};
    ASSERT_TRUE(backup.OnOpenDocument(Path(QStringLiteral("backups/Math_C.mkb"))));
    EXPECT_EQ(backup.m_students[2]->GetName(), QStringLiteral("Pupil, No2"));
    EXPECT_EQ(backup.m_file.backupSlot, 3);
}
