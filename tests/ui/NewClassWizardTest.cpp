/*
 * Drives the New Class wizard through its real modal dialogs, from the Welcome box to the open
 * class window, and checks the class that results. A test first queues one answer for each dialog
 * it expects, in the order the pages appear, then runs a command such as File > New, and the pages
 * use up the answers. The fixture starts the program without a class, and its Script helpers queue
 * the usual runs of pages. Afterwards the tests read the document behind the first window, the
 * global state, the profile and the list of dialog titles. The last test needs no wizard and
 * examines a categories page directly.
 */
#include "ScriptedDialogs.h"

#include "bench/ClassGenerator.h"
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"
#include "platform/TeacherNames.h"
#include "reports/ReportHeader.h"
#include "resources/CommandIds.h"
#include "setup/ui/CGBDialogSetCategoriesW.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Finds the box by its object name, which is the control's number as text. The assertion returns
// from this helper only, so the calling answer carries on and still closes its dialog; a missing
// box fails the test without leaving the dialog open.
void SetText(QDialog* dialog, const char* name, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name << " in " << dialog->windowTitle().toStdString();
    edit->setText(text);
}

void Check(QDialog* dialog, const char* name, bool checked = true)
{
    // The lookup by QAbstractButton serves both check boxes and the radio buttons of the grading
    // system page.
    auto* box = dialog->findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(box, nullptr) << name << " in " << dialog->windowTitle().toStdString();
    box->setChecked(checked);
}

// Answers a page: the change, then NEXT/OK.
std::function<void(QDialog*)> Next(std::function<void(QDialog*)> change = {})
{
    // The change is captured by value because it runs only when the page appears, long after the
    // helper that built it has returned. It runs before accept(), so the page judges the values
    // just typed.
    return [change](QDialog* dialog) {
        // Calling an empty std::function throws, and Next() without a change is the plain OK.
        if (change)
            change(dialog);
        dialog->accept();
    };
}

// What a rejection means depends on the page: "Create New Class" on Welcome, NO on the student
// information question, and Cancel or back on the others.
std::function<void(QDialog*)> Back()
{
    return [](QDialog* dialog) { dialog->reject(); };
}

// The program started with no class file: File > New at start-up is answered by the script.
class NewClassWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the program starts; the test that opens an existing class expects the file
        // prompt to begin in this folder.
        env.profile().Set(ProfileKey::LastClassFolder, QDir(env.dir()).filePath(QStringLiteral("Classes")));
        app.SetSplashEnabled(false);
        app.SetDocumentManager(&documents);
        // At start-up: the samples offered, Create New Class, then Cancel on the first-run page.
        dialogs.Answer([](QDialog* d) {
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("Open Sample Class"));
            d->reject();
        });
        dialogs.Answer(Back());
        // Start-up shows its dialogs inside this call, so both answers have to be queued by now.
        // They also stay at the head of Shown(), which is why a later test skips two titles with
        // mid(2).
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_EQ(dialogs.Shown(), (QStringList{"Welcome", ""}));
        EXPECT_TRUE(Windows().isEmpty());
        // With this set, the untitled first-run page no longer follows Welcome, so the scripts go
        // from Welcome straight to the grading system.
        env.profile().Set(ProfileKey::DontShowWelcome, 1);
    }

    QList<QMdiSubWindow*> Windows() { return app.MainFrame()->MdiArea()->subWindowList(); }
    // Gives null when no window is open or the first one holds another kind of widget. Tests
    // assert on it before they use the document.
    CChildFrame* Frame()
    {
        return Windows().isEmpty() ? nullptr : qobject_cast<CChildFrame*>(Windows().front()->widget());
    }
    // The wizard runs within this call, so every answer must be queued beforehand and the results
    // can be checked straight after it.
    void FileNew() { app.MainFrame()->Router().Run(ID_FILE_NEW); }

    // Welcome (create), grading system, class data for 6 students and `subjects` subjects.
    // `more` changes the class data page further.
    void ScriptClassPages(bool standards, int subjects, std::function<void(QDialog*)> more = {})
    {
        dialogs.Answer(Back()); // "Create New Class"
        dialogs.Answer(Next([standards](QDialog* d) { Check(d, standards ? "1030" : "1029"); }));
        // Both captures are copies, since the page opens only after this helper has returned.
        // `more` runs last and can therefore overwrite any of the standard values.
        dialogs.Answer(Next([subjects, more](QDialog* d) {
            SetText(d, "1012", QStringLiteral("Algebra"));
            SetText(d, "1014", QStringLiteral("Fall"));
            SetText(d, "1017", QStringLiteral("6"));
            SetText(d, "1114", QString::number(subjects));
            SetText(d, "1016", QStringLiteral("teacher@example.org"));
            if (more)
                more(d);
        }));
    }
    // Answers the categories page of one subject; a class with several subjects needs one call for
    // each. `counts`, and `weights` unless it is empty, must be at least as long as `names`,
    // because all are read with the same index.
    void ScriptCategories(const QStringList& names, const QStringList& counts, const QStringList& weights = {})
    {
        dialogs.Answer(Next([names, counts, weights](QDialog* d) {
            // Box numbers run on from row to row, and a weighted page has one more box in each
            // row. The second category's name is 5003 without weights (5000 + 3 * 1) and 5004 with
            // them, where its count is 5005 and its weight 5006.
            const int perRow = weights.isEmpty() ? 3 : 4;
            for (int i = 0; i < names.size(); ++i) {
                SetText(d, QByteArray::number(5000 + perRow * i).constData(), names[i]);
                SetText(d, QByteArray::number(5001 + perRow * i).constData(), counts[i]);
                if (!weights.isEmpty())
                    SetText(d, QByteArray::number(5002 + perRow * i).constData(), weights[i]);
            }
        }));
    }
    // A total-points class of one subject, Math, with one category of two assignments, up
    // to its scale page (OK).
    void ScriptMathClass(std::function<void(QDialog*)> more = {})
    {
        ScriptClassPages(false, 1, std::move(more));
        dialogs.Answer(Next([](QDialog* d) {
            SetText(d, "5000", QStringLiteral("Math"));
            SetText(d, "5001", QStringLiteral("1"));
        }));
        ScriptCategories({"Tests"}, {"2"});
        // Accepts the scale page with the values it shows. The caller still has to queue the
        // closing pages, with ScriptFinish() or answers of its own.
        dialogs.Answer(Next());
    }
    // Count missing (OK) and the closing page.
    void ScriptFinish()
    {
        dialogs.Answer(Next());
        dialogs.Answer(Next());
        dialogs.Answer(Back()); // student information: NO
    }
    QStringList Tabs(QTabBar* bar)
    {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        return tabs;
    }

    // Declared before the program because the program keeps using the profile, prompt and clock
    // that belong to it; members are destroyed in reverse order, so these outlive it.
    TestEnvironment env;
    CGApp app{CGApp::Services{&env.profile(), &env.prompt(), &env.clock()}};
    QString webId;
    // The main frame is fetched whenever the callback runs, not when this member is built, which
    // is before InitInstance().
    ClassWindowManager documents{[this] { return app.MainFrame(); }, webId};
    ScriptedDialogs dialogs;
};

TEST_F(NewClassWizardTest, TotalPointsClassLandsInAWindowWithItsCategoriesAndScale)
{
    EXPECT_TRUE(app.MainFrame()->Router().State(ID_FILE_NEW).enabled);
    ScriptClassPages(false, 1);
    dialogs.Answer(Next([](QDialog* d) {
        SetText(d, "5000", QStringLiteral("Math"));
        SetText(d, "5001", QStringLiteral("2"));
    }));
    ScriptCategories({"Tests", "Homework"}, {"4", "8"});
    dialogs.Answer(Next([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("2002"))->text(), QStringLiteral("A+"));
        // Each scale row has a number box followed by a letter box: 2001 and 2002 are the first
        // row, so the 96 typed here turns up as m_minPercent of m_gradeScale[0].
        SetText(d, "2001", QStringLiteral("96"));
    }));
    ScriptFinish();
    FileNew();

    // The title list fixes the order of the pages. The "Math" between the categories and the
    // missing count is the scale page, which is titled with the subject alone.
    EXPECT_EQ(dialogs.Shown().mid(2), (QStringList{"Welcome", "Grading System", "Class Setup Wizard", "Subjects You Teach",
                                   "SUBJECT: Math", "Math", "Count Missing Assignments", "Setup Complete",
                                   "Enter Student Information"}));
    ASSERT_NE(Frame(), nullptr);
    const CGDoc& doc = *Frame()->Document();
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Algebra Fall"));
    EXPECT_EQ(doc.m_students.size(), 6u);
    EXPECT_EQ(Tabs(Frame()->SubjectTabs()), QStringList{"Math"});
    EXPECT_TRUE(Tabs(Frame()->CategoryTabs()).mid(1, 2) == (QStringList{"Tests", "Homework"}));
    // Category 0 comes before the teacher's own, so Tests is 1 and Homework is 2, with its 8
    // assignments. The tabs are compared from index 1 for the same reason.
    EXPECT_EQ(doc.SubjectInFront()->Category(2)->m_columnCount, 8);
    EXPECT_EQ(doc.SubjectInFront()->Category(0)->m_columnCount, 9);
    EXPECT_FLOAT_EQ(doc.SubjectInFront()->m_gradeScale[0]->m_minPercent, 96.0f);
    // A new category's cells are five characters of the grid's font wide.
    EXPECT_EQ(doc.SubjectInFront()->Category(1)->m_cellWidth, 5 * GridStyle::CharWidths().grid);
    EXPECT_TRUE(doc.IsModified());
}

// The class data page shows the names the program holds and keeps what the teacher types
// there for every report.
TEST_F(NewClassWizardTest, TheClassDataPageTakesTheTeacherAndSchoolNames)
{
    // Stored in both the global state and the profile before the wizard opens, so that the page
    // has a name to show.
    TeacherNames{QStringLiteral("Before"), {}}.Store(AppState::Global(), env.profile());
    ScriptMathClass([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1018"))->text(), QStringLiteral("Before"));
        SetText(d, "1018", QStringLiteral("Ms. Ortiz"));
        SetText(d, "1019", QStringLiteral("Hillside School"));
    });
    ScriptFinish();
    FileNew();

    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(env.profile().GetString(QStringLiteral("TeacherName"), QStringLiteral("Name")), QStringLiteral("Ms. Ortiz"));
    // The school name is kept scrambled while the teacher's is plain text, so the expected value
    // goes through the same function.
    EXPECT_EQ(env.profile().GetString(QStringLiteral("scty"), QStringLiteral("file3")), ScrambleText(QStringLiteral("Hillside School")));
    const CGDoc& doc = *Frame()->Document();
    // The header is built from the class and the global state, so this shows that the names
    // reached the running program as well as the profile.
    const ReportHeader header = ReportHeader::FromClass(doc, doc.SubjectInFront(), AppState::Global());
    EXPECT_EQ(header.teacher, QStringLiteral("Ms. Ortiz"));
    EXPECT_EQ(header.school, QStringLiteral("Hillside School"));
}

// The class data page shows the names the profile holds as it opens, those another program
// (the tool) stored since the start among them, though this program's own writes read the
// file afresh meanwhile; OK keeps the name the teacher left alone.
TEST_F(NewClassWizardTest, TheClassDataPageShowsTheNamesTheProfileHoldsNow)
{
    {
        // A second Profile on the same file plays the other program. Its Sync() has to succeed
        // before the block ends, or the names would not be in the file for the wizard to find.
        Profile other(env.profile().FileName());
        other.Set(ProfileKey::TeacherName, QStringLiteral("Mr. Lee"));
        other.Set(ProfileKey::SchoolName, ScrambleText(QStringLiteral("Elm School")));
        ASSERT_TRUE(other.Sync());
    }
    // A write of the program's own (a recent file, a window's place) reads the file afresh.
    ASSERT_TRUE(env.profile().Sync());
    ScriptMathClass([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1018"))->text(), QStringLiteral("Mr. Lee"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1019"))->text(), QStringLiteral("Elm School"));
        SetText(d, "1019", QStringLiteral("Pine School"));
    });
    ScriptFinish();
    FileNew();

    ASSERT_NE(Frame(), nullptr);
    ASSERT_TRUE(env.profile().Sync());
    // A fresh Profile reads the file itself, so the check does not rest on what the program's own
    // profile holds in memory. The Sync() before it brings the file up to date.
    const Profile stored(env.profile().FileName());
    EXPECT_EQ(stored.Text(ProfileKey::TeacherName), QStringLiteral("Mr. Lee"));
    EXPECT_EQ(UnscrambleText(stored.Text(ProfileKey::SchoolName)), QStringLiteral("Pine School"));
    // The teacher's name was only shown, not typed, yet OK must carry it into the global state
    // too.
    EXPECT_EQ(AppState::Global().teacherName, QStringLiteral("Mr. Lee"));
}

// YES to "Enter Student Information" opens the Student Information dialog on the new
// class's first row, and what is typed there stays with that student.
TEST_F(NewClassWizardTest, EnteringStudentInformationAfterTheWizardStartsAtTheFirstStudent)
{
    // ScriptFinish() cannot be used here because it answers NO to the last question; the three
    // closing pages are accepted one by one instead.
    ScriptMathClass();
    dialogs.Answer(Next()); // count missing
    dialogs.Answer(Next()); // setup done
    dialogs.Answer(Next()); // "Enter Student Information": YES
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Student Information"));
        SetText(d, "1007", QStringLiteral("Abbott, Ann"));
        d->accept();
    });
    FileNew();

    EXPECT_EQ(dialogs.Shown().back(), QStringLiteral("Student Information"));
    ASSERT_NE(Frame(), nullptr);
    const CGDoc& doc = *Frame()->Document();
    EXPECT_EQ(doc.m_currentStudent, 0);
    EXPECT_EQ(doc.m_students[0]->GetName(), QStringLiteral("Abbott, Ann"));
    // The second row must stay empty, which shows that the name went to the current student alone.
    EXPECT_TRUE(doc.m_students[1]->GetName().isEmpty());
}

TEST_F(NewClassWizardTest, WeightedClassKeepsTheWeightsPageUntilTheyTotalHundred)
{
    ScriptClassPages(false, 1);
    dialogs.Answer(Next([](QDialog* d) {
        SetText(d, "5000", QStringLiteral("Science"));
        SetText(d, "5001", QStringLiteral("2"));
        // On this page a subject has three boxes: name, number of categories and the weighting
        // check box. For the first subject they are 5000, 5001 and 5002.
        Check(d, "5002");
    }));
    // The weights total 90, so the weighting page opens before the scale page can.
    ScriptCategories({"Labs", "Exams"}, {"3", "2"}, {"50", "40"});
    dialogs.Answer(Next([](QDialog* d) { SetText(d, "5001", QStringLiteral("45")); })); // 50 + 45: refused
    dialogs.Answer(Back()); // Cancel keeps the weights it showed: still refused
    // On the weighting page 5001 is the second category's weight, not a count. 50 + 50 makes 100
    // and lets the wizard go on.
    dialogs.Answer(Next([](QDialog* d) { SetText(d, "5001", QStringLiteral("50")); }));
    dialogs.Answer(Next()); // scale
    ScriptFinish();
    FileNew();

    ASSERT_NE(Frame(), nullptr);
    const CGBSubject& science = *Frame()->Document()->SubjectInFront();
    EXPECT_EQ(science.m_weighted, 1);
    // Weights are held in hundredths of a percent, so the 50 typed becomes 5000.
    EXPECT_EQ(science.m_weights, (std::vector<std::uint32_t>{5000, 5000}));
    EXPECT_EQ(science.Category(0)->m_columnCount, 6);
    EXPECT_EQ(Tabs(Frame()->CategoryTabs()).mid(1, 2), (QStringList{"Labs", "Exams"}));
    // Shown once for the total of 90, again after 95 was refused and again after Cancel; the third
    // answer reaches 100 and ends it.
    EXPECT_EQ(dialogs.Shown().count(QStringLiteral("Change Category Weighting")), 3);
}

TEST_F(NewClassWizardTest, StandardsClassHasItsRubricAndSubjectTabs)
{
    // A level longer than its box is cut to the box.
    env.profile().Set(ProfileKey::RubricScale, QString(70, QLatin1Char('x')) + QStringLiteral("\t4\t"));
    ScriptClassPages(true, 2);
    // In a standards-based class the scale page comes straight after the class data, before the
    // subjects, because one rubric serves the whole class. In the other classes each subject has
    // its scale page after its categories.
    dialogs.Answer(Next([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Grading Scale"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("2002"))->text(), QString(60, QLatin1Char('x')));
        // Letter boxes have even numbers from 2002, so 2014 is the seventh row (2002 + 2 * 6).
        // With no 2016, the rubric page ends at seven levels.
        EXPECT_NE(d->findChild<QLineEdit*>(QStringLiteral("2014")), nullptr);
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("2016")), nullptr);
        // 2010 is the letter of the fifth row (2002 + 2 * 4), found below as m_rubricScale.at(4);
        // 2009 is the number box of the same row.
        SetText(d, "2010", QStringLiteral("Beginning"));
        SetText(d, "2009", QStringLiteral("0.5"));
    }));
    dialogs.Answer(Next([](QDialog* d) {
        SetText(d, "5000", QStringLiteral("Reading"));
        SetText(d, "5001", QStringLiteral("1"));
        // Subjects have no weighting box in a standards-based class, so a row takes two numbers
        // and the second subject starts at 5002.
        SetText(d, "5002", QStringLiteral("Writing"));
        SetText(d, "5003", QStringLiteral("2"));
    }));
    // One categories page for each subject, in the order the subjects were entered: one category
    // for Reading, then two for Writing.
    ScriptCategories({"Fluency"}, {"3"});
    ScriptCategories({"Grammar", "Spelling"}, {"2", "2"});
    ScriptFinish();
    FileNew();

    ASSERT_NE(Frame(), nullptr);
    const CGDoc& doc = *Frame()->Document();
    EXPECT_TRUE(doc.m_standardsBased);
    EXPECT_EQ(Tabs(Frame()->SubjectTabs()), (QStringList{"Reading", "Writing"}));
    EXPECT_EQ(doc.m_rubricScale.at(4)->m_letter, QStringLiteral("Beginning"));
    EXPECT_EQ(doc.m_rubricScale.at(0)->m_letter.size(), 60);
    EXPECT_EQ(doc.m_subjects[1]->m_gradeScale, doc.m_rubricScale);
    EXPECT_EQ(doc.m_subjects[1]->Category(0)->m_columnCount, 5);

    // Grading Scale edits the rubric under the current subject's name; Cancel keeps it.
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Reading"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("2010"))->text(), QStringLiteral("Beginning"));
        // The text is really changed before the dialog is rejected, so the check after the command
        // proves that Cancel drops an edit.
        SetText(d, "2010", QStringLiteral("Changed"));
        d->reject();
    });
    app.MainFrame()->Router().Run(ID_GRADING_SCALE);
    EXPECT_EQ(doc.m_rubricScale.at(4)->m_letter, QStringLiteral("Beginning"));
}

TEST_F(NewClassWizardTest, CancelAtEachPageLeavesNoClass)
{
    // Grading system cancelled.
    dialogs.Answer(Back());
    // Cancel on the grading system page leaves the wizard. Every other page cancelled in this test
    // leads back to it in the end, so each script closes with this answer.
    dialogs.Answer(Back());
    FileNew();
    // Class data cancelled, then the grading system.
    dialogs.Answer(Back());
    dialogs.Answer(Next());
    dialogs.Answer(Back());
    dialogs.Answer(Back());
    FileNew();
    // The subjects page, a categories page and a scale page: each goes back, then out.
    for (int page = 0; page < 3; ++page) {
        // Round 0 cancels the subjects page, round 1 the categories page and round 2 the scale
        // page. Round 2 queues eight answers: three class pages, the subjects, the categories,
        // then Back on the scale, on the subjects and on the grading system. Cancelling the scale
        // thus returns to the subjects, not to the categories.
        ScriptClassPages(false, 1);
        if (page >= 1)
            dialogs.Answer(Next([](QDialog* d) {
                SetText(d, "5000", QStringLiteral("Math"));
                SetText(d, "5001", QStringLiteral("1"));
            }));
        if (page >= 2)
            ScriptCategories({"Tests"}, {"2"});
        dialogs.Answer(Back()); // this page
        if (page >= 1)
            dialogs.Answer(Back()); // the subjects page shown again
        dialogs.Answer(Back());     // the grading system
        FileNew();
    }
    // The rubric page of a standards-based class goes back to the start.
    dialogs.Answer(Back());
    dialogs.Answer(Next([](QDialog* d) { Check(d, "1030"); }));
    dialogs.Answer(Next([](QDialog* d) {
        // The boxes 1012 and 1014 are left alone here, and the page still accepts.
        SetText(d, "1017", QStringLiteral("6"));
        SetText(d, "1114", QStringLiteral("1"));
        SetText(d, "1016", QStringLiteral("teacher@example.org"));
    }));
    dialogs.Answer(Back());
    dialogs.Answer(Back());
    FileNew();
    // Only the last four titles are compared, because Shown() keeps the dialogs of every run so
    // far. They show that Cancel on the rubric goes straight to the grading system and skips the
    // class data page.
    EXPECT_EQ(dialogs.Shown().mid(dialogs.Shown().size() - 4),
        (QStringList{"Grading System", "Class Setup Wizard", "Grading Scale", "Grading System"}));
    EXPECT_TRUE(Windows().isEmpty());
    EXPECT_FALSE(AppState::Global().newClassStarted);
}

TEST_F(NewClassWizardTest, ClassDataPageRefusesACountOutOfRange)
{
    dialogs.Answer(Back());
    dialogs.Answer(Next());
    // Written out instead of using Next() because the dialog must be looked at between a refused
    // OK and the Cancel that closes it.
    dialogs.Answer([](QDialog* d) {
        // 1001 is the first value above the allowed range of 1 to 1000.
        SetText(d, "1017", QStringLiteral("1001"));
        SetText(d, "1114", QStringLiteral("1"));
        d->accept();
        EXPECT_TRUE(d->result() != QDialog::Accepted); // stays open
        // The refused OK left the dialog running, so it has to be rejected here for the wizard to
        // continue.
        d->reject();
    });
    dialogs.Answer(Back());
    FileNew();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(env.prompt().Messages().empty());
    EXPECT_EQ(env.prompt().Messages().back().text, QStringLiteral("Please enter an integer between 1 and 1000."));
    EXPECT_TRUE(Windows().isEmpty());
}

TEST_F(NewClassWizardTest, WelcomeOpensTheClassChosenInTheClassFolder)
{
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("Open Existing Class"));
        // Accepting Welcome means opening a class. No wizard page follows, so this is the only
        // dialog answer queued.
        d->accept();
    });
    const QString folder = QDir(env.dir()).filePath(QStringLiteral("Classes"));
    const QString sample = QDir(folder).filePath(QStringLiteral("Sample.mkb"));
    auto saved = ClassGenerator::Generate({.students = 4, .categories = 2, .assignments = 3});
    saved->m_info.className = QStringLiteral("Sample");
    ASSERT_TRUE(saved->DoSave(sample));
    // The file prompt takes its reply from this queue, so the name must be there before File > New
    // runs.
    env.prompt().QueueFileName(sample);
    FileNew();
    ASSERT_EQ(env.prompt().FileRequests().size(), 1u);
    EXPECT_EQ(env.prompt().FileRequests()[0].defaultName, folder);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Frame()->Document()->m_info.className, QStringLiteral("Sample"));
    EXPECT_EQ(Frame()->Document()->m_students.size(), 4u);
    EXPECT_FALSE(AppState::Global().newClassStarted);
}

TEST_F(NewClassWizardTest, AddSubjectAndGradingScaleCommandsOfTheClassInFront)
{
    ScriptMathClass();
    ScriptFinish();
    FileNew();
    ASSERT_NE(Frame(), nullptr);
    CGDoc& doc = *Frame()->Document();
    CommandRouter& router = app.MainFrame()->Router();

    // Add Subject "Art" of one category; its scale page answers last.
    const auto addArt = [this](std::function<void(QDialog*)> scale) {
        dialogs.Answer(Next([](QDialog* d) {
            SetText(d, "1116", QStringLiteral("Art"));
            // Control numbers belong to their dialog: 1016 is the number of categories here, while
            // on the class data page it took an e-mail address.
            SetText(d, "1016", QStringLiteral("1"));
        }));
        ScriptCategories({"Sketches"}, {"3"});
        dialogs.Answer(std::move(scale));
    };
    // Cancelled in the new subject's scale: the class keeps its one subject.
    addArt(Back());
    router.Run(ID_CLASS_ADD_SUBJECT);
    EXPECT_EQ(doc.m_subjects.size(), 1u);
    EXPECT_EQ(Tabs(Frame()->SubjectTabs()), QStringList{"Math"});

    addArt(Next());
    router.Run(ID_CLASS_ADD_SUBJECT);
    ASSERT_EQ(doc.m_subjects.size(), 2u);
    EXPECT_EQ(Tabs(Frame()->SubjectTabs()), (QStringList{"Math", "Art"}));
    EXPECT_EQ(doc.SubjectInFront()->m_name, QStringLiteral("Art"));
    // value() gives an empty string if the tab is absent, so a missing category fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(Tabs(Frame()->CategoryTabs()).value(1), QStringLiteral("Sketches"));

    // Grading Scale: OK takes the scale and saves it as the default when asked.
    dialogs.Answer(Next([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Art"));
        SetText(d, "2002", QStringLiteral("Top"));
        Check(d, "1026");
    }));
    router.Run(ID_GRADING_SCALE);
    EXPECT_EQ(doc.SubjectInFront()->m_gradeScale[0]->m_letter, QStringLiteral("Top"));
    // The profile keeps the scale as letter and number pairs separated by tabs. Only the letter
    // was changed, so the first row keeps the 97.5 it was shown with.
    EXPECT_TRUE(env.profile().Text(ProfileKey::LetterScale).startsWith(QStringLiteral("Top\t97.5\t")));
}

// Builds the page with 20 rows, without showing it, and checks that the rows can be scrolled and
// that Tab visits their boxes in numerical order.
TEST(SetupPages, RowsScrollAndTabFollowsThem)
{
    TestEnvironment env;
    const std::vector<CategorySetupRow> rows(20, CategorySetupRow{QStringLiteral("Tests"), QStringLiteral("10"), QStringLiteral("5"), false});
    CGBDialogSetCategoriesW dialog(QStringLiteral("Math"), rows);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("SUBJECT: Math"));
    auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("rows"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QStringList order;
    QWidget* widget = dialog.findChild<QWidget*>(QStringLiteral("5000"));
    // Eight steps cover two rows of four boxes, which includes the move from one row to the next.
    // If the first box is missing, the loop does not run and the comparison below fails.
    for (int i = 0; i < 8 && widget; ++i) {
        order << widget->objectName();
        // The focus chain also holds widgets that Tab does not stop at, so these are passed over.
        // The chain is a ring containing the starting box, so the search ends.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    EXPECT_EQ(order, (QStringList{"5000", "5001", "5002", "5003", "5004", "5005", "5006", "5007"}));
    // The name box of the twentieth and last row: 5000 + 4 * 19.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("5076"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->maxLength(), 30);
}

} // namespace
