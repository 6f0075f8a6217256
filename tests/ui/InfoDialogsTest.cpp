/*
 * Drives the student and assignment dialogs through a grid window and checks what reaches the
 * class document. A test builds a small class, queues one scripted answer per expected dialog, and
 * only then opens the dialog by double-click, menu, command, bar button or typing. The answers run
 * in the order the dialogs open, so a dialog opened from within another takes the next one.
 * Afterwards the test reads the document, the grid's selection and the prompt's recorded messages.
 */
#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/ContextBarTable.h"
#include "support/ClassBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dialogs' controls have their numeric id as object name, so the number is looked up as text.
// The type counts too: an id that belongs to a label or a plain text edit gives null here.
QLineEdit* Line(QDialog* dialog, int id)
{
    return dialog->findChild<QLineEdit*>(QString::number(id));
}

void Press(QDialog* dialog, int id)
{
    QPushButton* button = dialog->findChild<QPushButton*>(QString::number(id));
    // A failed assertion leaves only this helper; the scripted answer that called it goes on, with
    // the failure recorded under the button's id.
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// A double-click as the teacher makes it: the first click chooses the cell.
void DoubleClick(GridWindow& window, CGBCellPane& pane, int cell)
{
    window.Click(pane, cell);
    // The event goes to the viewport, the part of a scroll area that receives the mouse.
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, window.CellCentre(pane, cell));
}

// Rows count from 0, while the name column's first student is cell 1: a click on cell 2 is checked
// here as row 1.
const CGBStudentRecord& Student(GridWindow& window, int row)
{
    return *window.Doc().m_students[std::size_t(row)];
}

void RunClassItem(GridWindow& window, int id)
{
    QAction* item = window.MenuItem({QStringLiteral("&Class")}, id);
    ASSERT_NE(item, nullptr) << id;
    // Makes a disabled item fail here under its own id, rather than later as a dialog that did not
    // open.
    ASSERT_TRUE(item->isEnabled()) << id;
    item->trigger();
}

} // namespace

TEST(StudentInformation, ADoubleClickOnANameEditsThatStudentAndCloseKeepsWhatWasTyped)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    // Clears the flag after building, so that the modified state checked at the end can only come
    // from the dialog.
    window.Frame().SetModified(false, false);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Student Information"));
        EXPECT_EQ(Line(d, 1007)->text(), QStringLiteral("Student002, Pupil"));
        Line(d, 1029)->setText(QStringLiteral("555-0102"));
        Line(d, 1030)->setText(QStringLiteral("A-17"));
        // Typed with a bare line feed; the document keeps the line break as carriage return and
        // line feed, as checked below.
        d->findChild<QPlainTextEdit*>(QStringLiteral("1099"))->setPlainText(QStringLiteral("1 Elm St\nSpringfield"));
        d->findChild<QCheckBox*>(QStringLiteral("1004"))->setChecked(true);
        Press(d, 1);
    });
    DoubleClick(window, window.Names(), 2);
    // Read after the double-click returns, when the scripted answer has run and button 1 has
    // closed the dialog and stored the fields.
    const CGBStudentRecord& student = Student(window, 1);
    EXPECT_EQ(student.m_phone, QStringLiteral("555-0102"));
    EXPECT_EQ(student.m_idNumber, QStringLiteral("A-17"));
    EXPECT_EQ(student.m_address, QStringLiteral("1 Elm St\r\nSpringfield"));
    EXPECT_EQ(student.m_secondLanguage, 1);
    EXPECT_TRUE(window.Doc().IsModified());
}

TEST(StudentInformation, NextStudentWalksDownAndTheCloseBoxDropsWhatWasTypedSince)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    window.Click(window.Names(), 1);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        Line(d, 1029)->setText(QStringLiteral("first"));
        // Button 1126 stores the student shown before it moves on, so "first" survives although
        // the dialog is later rejected.
        Press(d, 1126);
        EXPECT_EQ(Line(d, 1007)->text(), QStringLiteral("Student002, Pupil"));
        Line(d, 1029)->setText(QStringLiteral("typed, then dropped"));
        // Rejecting drops only what was typed since the last move: the second student's phone
        // stays empty.
        d->reject();
    });
    RunClassItem(window, ID_STUDENT_INFO);
    EXPECT_EQ(Student(window, 0).m_phone, QStringLiteral("first"));
    EXPECT_EQ(Student(window, 1).m_phone, QString());
    // The walk also moves the grid along: from cell 1 to cell 2, which is student index 1.
    EXPECT_EQ(window.Doc().m_currentStudent, 1);
    EXPECT_EQ(window.Names().CurrentCell(), 2);
}

TEST(StudentInformation, NextStudentOnTheLastRowOffersANewStudentWithItsOwnDialog)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    window.Click(window.Names(), 2);
    // Queued ahead because the question comes up while the first dialog is still running its
    // answer.
    window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        // Yes opens the second dialog inside this press. The next scripted answer therefore runs
        // to its end before the line below is reached, and the new student is already in the list
        // by then.
        Press(d, 1126);
        // The first dialog goes on with the student just added.
        EXPECT_EQ(Line(d, 1007)->text(), QStringLiteral("Newman, Ada"));
        Press(d, 1);
    });
    dialogs.Answer([](QDialog* d) {
        // isVisibleTo asks whether the button is hidden within the dialog itself, whatever the
        // state of the dialog's own window. The dialog for a new student offers no way on to a
        // next one.
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("1126"))->isVisibleTo(d));
        Line(d, 1007)->setText(QStringLiteral("Newman, Ada"));
        Press(d, 1);
    });
    DoubleClick(window, window.Names(), 2);
    // Fatal, because the lines below index the third student.
    ASSERT_EQ(window.Doc().m_students.size(), 3U);
    EXPECT_EQ(Student(window, 2).m_name, QStringLiteral("Newman, Ada"));
    EXPECT_EQ(window.Doc().m_currentStudent, 2);
    EXPECT_EQ(window.Env().prompt().Messages().at(0).text,
        QStringLiteral("You've reached to bottom of the student list.\n\nDo you wish to add another student?"));
}

TEST(StudentInformation, AfterANewClassTheLastRowWarnsAndHidesNextStudent)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    // The flag is global to the process. With it set, the last row gives a message in place of the
    // question, so no prompt answer is queued.
    AppState::Global().newClassStarted = true;
    window.Click(window.Names(), 2);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        Press(d, 1126);
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("1126"))->isVisibleTo(d));
        EXPECT_EQ(Line(d, 1007)->text(), QStringLiteral("Student002, Pupil"));
        Press(d, 1);
    });
    RunClassItem(window, ID_STUDENT_INFO);
    // Put back at once, before the fatal assertion below could leave the test and hand the flag on
    // to later tests. A failed assertion in RunClassItem leaves only that helper, so this line is
    // still reached.
    AppState::Global().newClassStarted = false;
    EXPECT_EQ(window.Doc().m_students.size(), 2U);
    EXPECT_EQ(window.Doc().m_currentStudent, 1);
    ASSERT_EQ(window.Env().prompt().Messages().size(), 1U);
    EXPECT_TRUE(window.Env().prompt().Messages()[0].text.contains(QStringLiteral("select Add Students")));
}

TEST(StudentInformation, ArchivingMarksTheNameAndPrintCloses)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    window.Click(window.Names(), 1);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("1005"))->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("1173"))->setChecked(true);
        // Printing keeps the edits as closing does: both check boxes are found in the student
        // record afterwards.
        Press(d, ID_PRINT_STUDENT_INFORMATION);
    });
    // Print then asks which students' information to print; cancelled here.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    RunClassItem(window, ID_STUDENT_INFO);
    EXPECT_EQ(Student(window, 0).m_archived, 1);
    // Together with the next check this shows that archiving puts something in front of the name
    // and leaves the name itself whole.
    EXPECT_TRUE(Student(window, 0).m_name.endsWith(QStringLiteral("Student001, Pupil")));
    EXPECT_NE(Student(window, 0).m_name, QStringLiteral("Student001, Pupil"));
    EXPECT_EQ(Student(window, 0).m_markIncomplete, 1);
}

TEST(AssignmentInformation, ADoubleClickOnAScoreEditsItsColumnWithItsStatistics)
{
    // Only two of the three students have a score in the second assignment, 8 and 6 out of 10, so
    // the statistics must leave the empty cell out.
    GridWindow window(ClassBuilder()
            .Students(3)
            .Categories(1)
            .Assignments(2)
            .NoScores()
            .Score(1, 0, 1, QStringLiteral("8"))
            .Score(1, 1, 1, QStringLiteral("6"))
            .Maximum(1, 1, QStringLiteral("10"))
            .Build());
    window.ShowTab(1);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Assignment Information"));
        EXPECT_EQ(Line(d, 1018)->text(), QStringLiteral("10"));
        // The mean is (8 + 6) / 2 = 7.0; counting the third student as zero would give 4.7.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1016"))->text(), QStringLiteral("7.0"));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1014"))->text(), QStringLiteral("8.0"));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1015"))->text(), QStringLiteral("6.0"));
        // Both scores lie 1 from the mean, so the deviation is sqrt((1 + 1) / 2) = 1.0. Dividing
        // by one less than the count would give 1.4.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1017"))->text(), QStringLiteral("1.0"));
        Line(d, 1012)->setText(QStringLiteral("Quiz 2"));
        Line(d, 1008)->setText(QStringLiteral("Fractions quiz"));
        Line(d, 1018)->setText(QStringLiteral("12"));
        Line(d, 1050)->setText(QStringLiteral("2"));
        d->findChild<QPlainTextEdit*>(QStringLiteral("1137"))->setPlainText(QStringLiteral("Open book"));
        Press(d, 1);
    });
    // Body cells count from 1 along the first row, so cell 2 is the assignment with index 1.
    DoubleClick(window, window.Body(), 2);
    const CGBCategory& category = window.Category(1);
    // Header row 0 holds the ID and row 1 the maximum; the column counts from 0.
    EXPECT_EQ(category.HeaderCell(0, 1)->m_text, QStringLiteral("Quiz 2"));
    EXPECT_EQ(category.HeaderCell(1, 1)->m_text, QStringLiteral("12"));
    EXPECT_EQ(category.AssignRecord(1)->m_description, QStringLiteral("Fractions quiz"));
    EXPECT_EQ(category.AssignRecord(1)->m_weightText, QStringLiteral("2"));
    EXPECT_EQ(category.AssignRecord(1)->m_reportText, QStringLiteral("Open book"));
}

// An ID longer than the column widens the column as the dialog closes, as wide as the
// column is when its tab is shown again.
TEST(AssignmentInformation, ALongerIdWidensItsColumnAtOnce)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Assignments(2).Build());
    window.ShowTab(1);
    const int before = window.Header().ColumnWidth();
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        // Ten wide letters, the most an ID takes when typed in the grid.
        Line(d, 1012)->setText(QStringLiteral("WWMMWWMMWW"));
        Press(d, 1);
    });
    DoubleClick(window, window.Body(), 1);
    ASSERT_EQ(window.Category(1).HeaderCell(0, 0)->m_text, QStringLiteral("WWMMWWMMWW"));
    // Taken before the tabs are switched, since coming back to the tab may measure the column
    // afresh and hide a width that was not updated at once.
    const int shown = window.Header().ColumnWidth();
    EXPECT_GT(shown, before);
    window.ShowTab(0);
    window.ShowTab(1);
    EXPECT_EQ(shown, window.Header().ColumnWidth());
    // Header and body are separate panes; their widths must agree for the columns to line up.
    EXPECT_EQ(window.Body().ColumnWidth(), shown);
}

TEST(AssignmentInformation, ANewMaximumInACategoryShownAsPercentsAsksToShowPoints)
{
    // Each answer gets a window of its own, so the first round leaves no maximum, display mode or
    // message behind for the second.
    for (const Prompt::Answer answer : {Prompt::Answer::No, Prompt::Answer::Yes}) {
        GridWindow window(ClassBuilder().Students(2).Categories(1).Assignments(2).Maximum(1, 0, QStringLiteral("10")).Build());
        window.Category(1).m_displayMode = DISPLAY_PERCENTS;
        window.ShowTab(1);
        window.Click(window.Body(), 1);
        window.Env().prompt().QueueAnswer(answer);
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* d) {
            Line(d, 1018)->setText(QStringLiteral("20"));
            Press(d, 1);
        });
        RunClassItem(window, ID_ASSIGNMENT_INFO);
        const bool yes = answer == Prompt::Answer::Yes;
        // The answer decides both values together: No keeps 10 and percents, Yes stores 20 and
        // switches to points.
        EXPECT_EQ(window.Category(1).HeaderCell(1, 0)->m_text, yes ? QStringLiteral("20") : QStringLiteral("10"));
        EXPECT_EQ(window.Category(1).m_displayMode, yes ? DISPLAY_POINTS : DISPLAY_PERCENTS);
        EXPECT_EQ(window.Env().prompt().Messages().size(), 1U);
    }
}

TEST(AssignmentInformation, TheCloseBoxKeepsTheColumnAsItWasAndTheNameColumnOpensNothing)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Assignments(2).Build());
    window.ShowTab(1);
    const QString id = window.Category(1).HeaderCell(0, 0)->m_text;
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        Line(d, 1012)->setText(QStringLiteral("dropped"));
        d->reject();
    });
    DoubleClick(window, window.Header(), 1);
    EXPECT_EQ(window.Category(1).HeaderCell(0, 0)->m_text, id);

    // With the name column active there is no assignment to show. No answer is queued, and the
    // count of dialogs stays at the one from the double-click.
    window.Click(window.Names(), 1);
    window.Command(ID_ASSIGNMENT_INFO);
    EXPECT_EQ(dialogs.Shown().size(), 1);
}

TEST(InformationDialogs, TheEleventhCharacterOfAnIdAndTheGridBarButtonsOpenThem)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Assignments(2).Build());
    window.ShowTab(1);
    window.Click(window.Header(), 1);
    ScriptedDialogs dialogs;
    const auto close = [](QDialog* d) { Press(d, 1); };
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(Line(d, 1012)->text(), QStringLiteral("ABCDEFGHIJ"));
        Press(d, 1);
    });
    // The first ten letters fit; the K is refused with one message and opens the dialog, which
    // already shows the ten.
    window.Type(QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(window.Messages(), 1);
    EXPECT_EQ(window.Category(1).HeaderCell(0, 0)->m_text, QStringLiteral("ABCDEFGHIJ"));

    // A body cell belongs to both an assignment and a student, so both bar buttons have something
    // to open.
    window.Click(window.Body(), 1);
    dialogs.Answer(close);
    dialogs.Answer(close);
    window.Frame().BarButton(CONTEXT_BAR_GRID, ID_ASSIGNMENT_INFO)->click();
    window.Frame().BarButton(CONTEXT_BAR_GRID, ID_STUDENT_INFO)->click();
    // The first title comes from the typed ID, the other two from the bar buttons in the order
    // clicked.
    EXPECT_EQ(dialogs.Shown(), (QStringList{QStringLiteral("Assignment Information"), QStringLiteral("Assignment Information"),
                                   QStringLiteral("Student Information")}));
}

TEST(InformationDialogs, AClassJustOpenedShowsItsCurrentStudentAndTheHeadingsNone)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    ASSERT_EQ(window.Active(), &window.Names()); // the name column, with no cell chosen yet
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(Line(d, 1007)->text(), QStringLiteral("Student001, Pupil"));
        Press(d, 1);
    });
    // Without a chosen cell the command falls back on the document's current student, here the
    // first.
    window.Command(ID_STUDENT_INFO);

    window.ShowTab(1);
    // A heading cell belongs to no student, so the command opens nothing and the count stays at 1.
    window.Click(window.Header(), 1);
    window.Command(ID_STUDENT_INFO);
    EXPECT_EQ(dialogs.Shown().size(), 1);
}
