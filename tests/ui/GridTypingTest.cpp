#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBGradePane.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/CommandActions.h"
#include "shell/ContextBarTable.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Four students, two categories of four assignments worth 100 points each.
std::unique_ptr<CGDoc> SmallClass()
{
    ClassBuilder builder;
    builder.Students(4).Categories(2).Assignments(4).NoScores();
    for (int c = 0; c < 4; ++c)
        builder.Maximum(1, c, QStringLiteral("100"));
    builder.Score(1, 1, 1, QStringLiteral("75"));
    return builder.Build();
}

} // namespace

TEST(GridTyping, TypesScoresLettersPercentsAndExcusedMarksIntoCells)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    ASSERT_EQ(window.Body().Kind(), PANE_KIND_GRADE);
    window.Doc().SubjectInFront()->m_gradesUpToDate = 1;
    window.Doc().SetModified(false, false);

    window.Click(window.Body(), 1);
    const struct {
        const char* typed;
        int column;
        const char* text;
        const char* percent;
    } cases[] = {
        {"85", 0, "85", "85.0000"},
        {"B", 1, "B", "85.5000"},
        {"90%", 2, "90%", "90.0000"},
        {"e", 3, "e", "e"},
    };
    for (const auto& c : cases) {
        window.Type(QString::fromLatin1(c.typed));
        const CGBCellRecord* cell = window.Score(1, 0, c.column);
        ASSERT_NE(cell, nullptr) << c.typed;
        EXPECT_EQ(cell->m_text, QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(cell->m_percentText, QString::fromLatin1(c.percent)) << c.typed;
        window.Key(Qt::Key_Tab);
    }
    EXPECT_TRUE(window.Doc().IsModified());
    EXPECT_EQ(window.Doc().SubjectInFront()->m_gradesUpToDate, 0);
    EXPECT_EQ(window.Messages(), 0);
}

TEST(GridTyping, TheFirstCharacterReplacesAndLaterOnesExtend)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    window.Click(window.Body(), 6); // row 1, column 1 holds 75
    window.Type(QStringLiteral("8"));
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "8");
    window.Type(QStringLiteral("0"));
    window.Key(Qt::Key_Backspace);
    window.Type(QStringLiteral("2"));
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "82");
}

TEST(GridTyping, ARefusedCharacterBeepsWarnsAndLeavesTheCell)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    window.Click(window.Body(), 6);
    // A question mark, a character the class file cannot store, and one outside
    // the grading scale.
    for (const QString& refused : {QStringLiteral("?"), QString(QChar(0x2603)), QStringLiteral("x")}) {
        const int beeps = window.Beeps();
        const int messages = window.Messages();
        window.Type(refused);
        EXPECT_EQ(window.Beeps(), beeps + 1);
        ASSERT_EQ(window.Messages(), messages + 1);
        EXPECT_EQ(window.Env().prompt().Messages().back().text,
            "Something other than a score or grade has been entered.");
        EXPECT_EQ(window.Env().prompt().Messages().back().title, "Marklow Rudodiruv");
        EXPECT_EQ(window.Score(1, 1, 1)->m_text, "75");
    }
    // Typing still replaces the score after the refusals.
    window.Type(QStringLiteral("9"));
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "9");
}

// Escape in a selected cell with nothing typed is no character: no sound, no message, no change.
TEST(GridTyping, EscapeInASelectedCellChangesNothingAndSaysNothing)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    window.Doc().SetModified(false, false);
    const struct {
        const char* place;
        CGBCellPane& pane;
        int cell;
    } places[] = {
        {"score", window.Body(), 6},
        {"maximum points", window.Header(), 4 + 3},
        {"name", window.Names(), 2},
    };
    for (const auto& place : places) {
        window.Click(place.pane, place.cell);
        const int beeps = window.Beeps();
        window.Key(Qt::Key_Escape);
        EXPECT_EQ(window.Beeps(), beeps) << place.place;
        EXPECT_EQ(window.Messages(), 0) << place.place;
    }
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "75");
    EXPECT_EQ(window.Category(1).HeaderCell(1, 2)->m_text, "100");
    EXPECT_FALSE(window.Doc().IsModified());
}

TEST(GridTyping, ArchivedStudentsAndTheMaximumRowRefuseWhatTheyMust)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    window.Doc().m_students[1]->SetArchived(true);
    window.Click(window.Body(), 6);
    window.Type(QStringLiteral("1"));
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "75");
    window.Key(Qt::Key_Delete);
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "75");
    window.Command(ID_EDIT_CELL);
    EXPECT_EQ(window.Body().Editor(), nullptr);

    // The maximum points take numbers only, and only in the points display.
    window.Click(window.Header(), 4 + 3);
    window.Type(QStringLiteral("%"));
    EXPECT_EQ(window.Category(1).HeaderCell(1, 2)->m_text, "100");
    window.Type(QStringLiteral("5."));
    EXPECT_EQ(window.Category(1).HeaderCell(1, 2)->m_text, "5.");
    window.Category(1).m_displayMode = DISPLAY_PERCENTS;
    window.Type(QStringLiteral("0"));
    EXPECT_EQ(window.Category(1).HeaderCell(1, 2)->m_text, "5.");
    EXPECT_EQ(window.Env().prompt().Messages().back().text,
        "Please click the Points button before changing the assignment value.");
}

// An archived student's name takes neither typing nor Delete, as Clear, Paste and Fill refuse
// it too.
TEST(GridTyping, AnArchivedStudentsNameRefusesTypingAndDelete)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    CGBStudentRecord& student = *window.Doc().m_students[1];
    student.SetArchived(true);
    const QString name = student.GetName();
    window.Click(window.Names(), 2);
    window.Type(QStringLiteral("x"));
    window.Key(Qt::Key_Delete);
    EXPECT_EQ(student.GetName(), name);
    EXPECT_TRUE(student.m_archived);
}

// Ctrl+Z takes back all that was typed into a cell, a maximum as a score, as Edit > Undo does:
// the cell holds again what it held before the first character.
TEST(GridTyping, CtrlZTakesBackAllThatWasTypedIntoAScoreOrAMaximum)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    const struct {
        const char* place;
        CGBCellPane& pane;
        int cell;
        const CGBCellRecord* record;
        const char* held;
    } places[] = {
        {"a score", window.Body(), 6, window.Score(1, 1, 1), "75"},
        {"a maximum", window.Header(), 4 + 2, window.Category(1).HeaderCell(1, 1), "100"},
    };
    const std::pair<const char*, std::function<void()>> undos[] = {
        {"Ctrl+Z", [&] { window.Key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Edit > Undo", [&] { window.Command(ID_EDIT_UNDO); }},
    };
    for (const auto& place : places) {
        for (const auto& [undo, run] : undos) {
            window.Click(place.pane, place.cell);
            window.Type(QStringLiteral("20"));
            ASSERT_EQ(place.record->m_text, "20") << place.place;
            // The program brings its commands up to date when it is next idle.
            window.Main().Actions().RefreshAll();
            run();
            EXPECT_EQ(place.record->m_text, place.held) << place.place << ", " << undo;
            window.Key(Qt::Key_Return);
        }
    }
}

TEST(GridTyping, EditCellOpensTheEditorThatKeepsTenCharactersAndMovesOnTab)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    window.Click(window.Body(), 6);
    window.Command(ID_EDIT_CELL);
    ASSERT_NE(window.Body().Editor(), nullptr);
    EXPECT_EQ(window.Body().Editor()->text(), "75");
    window.Type(QStringLiteral("123456789012"));
    EXPECT_EQ(window.Body().Editor()->text(), "7512345678");
    window.Key(Qt::Key_Left);
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "7512345678");
    EXPECT_EQ(window.Body().CurrentCell(), 5);
    EXPECT_EQ(window.Body().Editor(), nullptr);
}

TEST(GridTyping, TheEditorKeepsOutTextTheClassFileCannotStore)
{
    GridWindow window(SmallClass());
    window.ShowTab(1);
    window.Click(window.Body(), 6);
    window.Command(ID_EDIT_CELL);
    ASSERT_NE(window.Body().Editor(), nullptr);
    window.Type(QString(QChar(0x2603)));
    QApplication::clipboard()->setText(QStringLiteral("9") + QChar(0x2603));
    window.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.Body().Editor()->text(), "75");
    QApplication::clipboard()->setText(QStringLiteral("9"));
    window.Key(Qt::Key_V, Qt::ControlModifier);
    window.Key(Qt::Key_Tab);
    EXPECT_EQ(window.Score(1, 1, 1)->m_text, "759");
}

// A score still in the editor counts when the teacher turns to what shows the grades: the
// Grade Summary, which calculates as it is shown, a report tab, which calculates the class
// as it lays itself out while the grid keeps its editor open behind it, and a command.
TEST(GridTyping, AHalfTypedScoreCountsInTheSummaryAReportTabAndACommand)
{
    ClassBuilder builder;
    builder.Students(2).Categories(2).Assignments(4).NoScores();
    for (int k = 1; k <= 2; ++k) {
        for (int c = 0; c < 4; ++c)
            builder.Maximum(k, c, QStringLiteral("100"));
    }
    builder.Score(1, 0, 1, QStringLiteral("90"));
    builder.Score(2, 0, 0, QStringLiteral("100"));
    GridWindow window(builder.Build());
    AppState::Global().autoCalculate = true;
    window.ShowTab(1);
    window.ShowTab(0);
    const auto overall = [&] { return window.Score(0, 0, 1)->m_text; };
    ASSERT_EQ(overall(), QStringLiteral("95.0%")); // calculated: the grades are up to date
    const auto halfType = [&](int cell, const QString& text) {
        window.ShowTab(1);
        window.Click(window.Body(), cell);
        window.Command(ID_EDIT_CELL);
        ASSERT_NE(window.Body().Editor(), nullptr);
        window.Type(text);
    };

    halfType(1, QStringLiteral("50"));
    window.ShowTab(0);
    EXPECT_EQ(window.Score(1, 0, 0)->m_text, QStringLiteral("50"));
    EXPECT_EQ(overall(), QStringLiteral("80.0%"));

    halfType(3, QStringLiteral("20"));
    const QTabBar& tabs = *window.Frame().CategoryTabs();
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == QStringLiteral("Student Report"))
            window.ShowTab(i);
    }
    ASSERT_EQ(window.Frame().CurrentView(), VIEW_OTHER);
    EXPECT_EQ(window.Score(1, 0, 2)->m_text, QStringLiteral("20"));
    EXPECT_EQ(overall(), QStringLiteral("65.0%"));

    // A command of the class (here Assignment Information, with the column's high score)
    // ends the edit before it reads.
    halfType(5, QStringLiteral("100"));
    ScriptedDialogs dialogs;
    QString high;
    dialogs.Answer([&](QDialog* dialog) {
        if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("1014")))
            high = label->text();
        dialog->reject();
    });
    window.Command(ID_ASSIGNMENT_INFO);
    EXPECT_EQ(high, QStringLiteral("100.0"));
    EXPECT_EQ(window.Messages(), 0);
}
