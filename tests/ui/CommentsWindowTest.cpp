/*
 * Runs the report comments command in a real grid window and checks that edits reach the class,
 * the profile or a single student. Each test starts from a small unmodified class and scripts the
 * dialogs before giving the command. One button of the first dialog leads to the view with the
 * whole list of comments, another to a dialog for the current student's own comment. Controls are
 * found by their numbers, and the results are read from the document.
 */
#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "Screenshot.h"
#include "comments/ReportComments.h"
#include "comments/ui/CGBCommentsView.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<GridWindow> CommentsClass()
{
    auto doc = ClassBuilder().Students(3).Build();
    // The list and each student's flags get one entry for each of the kCount comments, so that a
    // comment's index is valid in both.
    doc->m_reports.standardComments = QStringList(ReportComments::kCount, QString());
    doc->m_reports.standardComments[0] = QStringLiteral("first.name is a pleasure to have in class.");
    for (const auto& student : doc->m_students)
        student->m_commentFlags.assign(ReportComments::kCount, 0);
    // Comes after the setup, so that a modified class later in a test is the work of the step
    // under test.
    doc->SetModified(false, false);
    auto window = std::make_unique<GridWindow>(std::move(doc));
    window->Main().resize(1000, 700);
    return window;
}

// Returns nullptr if the command did not put a comments view in that place, so the tests assert on
// the result before using it.
CGBCommentsView* ShowCommentsList(GridWindow& window)
{
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("1"))->click(); });
    window.Command(ID_GRADING_REPORT_COMMENTS);
    return dynamic_cast<CGBCommentsView*>(window.Frame().View(VIEW_OTHER));
}

template <typename T>
T* Control(QWidget& parent, int id)
{
    // The object names are the control numbers written in decimal. A missing control, or one of
    // another type, gives nullptr.
    return parent.findChild<T*>(QString::number(id));
}

} // namespace

// Text typed into a comment and ticks of a student are in the class while the view is
// still in front: a save then writes them.
TEST(CommentsWindow, EditsReachTheClassWhileTheViewIsShown)
{
    auto window = CommentsClass();
    CGBCommentsView* view = ShowCommentsList(*window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);

    // The control numbers follow the comment's index: 9003 is the text of comment 3, and 8005
    // below is the tick for comment 5.
    auto* edit = Control<QPlainTextEdit>(*view, 9003);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("last.name works hard."));
    EXPECT_EQ(ReportComments::Text(window->Doc(), 3), QStringLiteral("last.name works hard."));
    EXPECT_TRUE(window->Doc().IsModified());

    auto* students = Control<QListWidget>(*view, 1039);
    auto* check5 = Control<QCheckBox>(*view, 8005);
    students->setCurrentRow(1);
    check5->click();
    EXPECT_TRUE(ReportComments::Chosen(window->Doc(), 1, 5));
    // Going to another student and back shows that the tick belongs to the student and is loaded
    // again with each change of row.
    students->setCurrentRow(0);
    EXPECT_FALSE(check5->isChecked());
    students->setCurrentRow(1);
    EXPECT_TRUE(check5->isChecked());
    Screenshot(window->Main(), QStringLiteral("comments-view.png"));

    // Writes the class and reads it into a second document, so the checks below see what was saved
    // and not what the view holds.
    CGDoc saved{AppState::Global()};
    ASSERT_TRUE(saved.ReadClassFile(window->Doc().WriteClassFile()));
    EXPECT_EQ(ReportComments::Text(saved, 3), QStringLiteral("last.name works hard."));
    EXPECT_TRUE(ReportComments::Chosen(saved, 1, 5));

    // Row 1 is still selected, so the button must clear this student's tick both in the class and
    // on the screen.
    Control<QPushButton>(*view, 1150)->click();
    EXPECT_FALSE(ReportComments::Chosen(window->Doc(), 1, 5));
    EXPECT_FALSE(check5->isChecked());
}

TEST(CommentsWindow, ApplyToAllKeepsTheCommentsInTheProfile)
{
    auto window = CommentsClass();
    CGBCommentsView* view = ShowCommentsList(*window);
    ASSERT_NE(view, nullptr);
    // Comment 0 is the one that had a text, so emptying it is a real change.
    Control<QPlainTextEdit>(*view, 9000)->setPlainText(QString());
    Control<QPushButton>(*view, 1097)->click();
    EXPECT_EQ(window->Env().profile().Int(ProfileKey::CommentsApplyToAll), 1);
    // A missing entry could also be read as an empty text, so the test first makes sure that the
    // empty comment was stored.
    EXPECT_TRUE(window->Env().profile().Contains(QStringLiteral("comments"), QStringLiteral("0")));
    EXPECT_EQ(window->Env().profile().Text(ProfileKey::StandardComment, QStringLiteral("0")), QString());
}

TEST(CommentsWindow, CommentsForThisStudentOnlyEditTheCurrentStudentsComment)
{
    auto window = CommentsClass();
    window->Doc().m_currentStudent = 2;
    ScriptedDialogs dialogs;
    // The two answers are used in order: this one picks the single student's comment, the next
    // fills in the dialog that then opens.
    dialogs.Answer([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("2"))->click(); });
    QString named;
    dialogs.Answer([&named](QDialog* d) {
        named = d->findChild<QLabel*>(QStringLiteral("student"))->text();
        auto* edit = d->findChild<QPlainTextEdit*>(QStringLiteral("1028"));
        edit->setPlainText(QStringLiteral("Reads well.\n\nWrites well."));
        d->accept();
    });
    window->Command(ID_GRADING_REPORT_COMMENTS);
    // The line breaks are stored as \r\n although the editor was given \n, and the empty line
    // between the paragraphs is kept.
    EXPECT_EQ(window->Doc().m_students[2]->m_reportComments, QStringLiteral("Reads well.\r\n\r\nWrites well."));
    EXPECT_EQ(named, window->Doc().m_students[2]->m_name);
    EXPECT_TRUE(window->Doc().IsModified());
    EXPECT_EQ(dialogs.Shown(), QStringList({QStringLiteral("Comments"), QStringLiteral("Comments")}));
}

TEST(CommentsWindow, CommentsForThisStudentOnlyWithoutAStudentAsksForOne)
{
    auto window = CommentsClass();
    // -1 means that no student is selected, so there is nobody to write a comment for.
    window->Doc().m_currentStudent = -1;
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) { d->reject(); });
    window->Command(ID_GRADING_REPORT_COMMENTS);
    ASSERT_EQ(window->Messages(), 1);
    EXPECT_EQ(window->Env().prompt().Messages()[0].text, QStringLiteral("Please select a student."));
    EXPECT_FALSE(window->Doc().IsModified());
}
