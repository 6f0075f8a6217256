#include "GridWindow.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

// Four students, four assignments of 100 points; scores r * 10 + c in every cell.
std::unique_ptr<CGDoc> NumberedClass()
{
    ClassBuilder builder;
    builder.Students(4).Categories(1).Assignments(4).NoScores();
    for (int c = 0; c < 4; ++c) {
        builder.Maximum(1, c, QStringLiteral("100"));
        for (int r = 0; r < 4; ++r)
            builder.Score(1, r, c, QString::number(r * 10 + c));
    }
    return builder.Build();
}

QString Text(GridWindow& window, int row, int column)
{
    const CGBCellRecord* cell = window.Score(1, row, column);
    return cell ? cell->m_text : QString();
}

QStringList Column(GridWindow& window, int column)
{
    QStringList texts;
    for (int r = 0; r < 4; ++r)
        texts << Text(window, r, column);
    return texts;
}

// Everything an edit can change in the category's cells, one text per cell.
QStringList CellStates(GridWindow& window)
{
    QStringList states;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const CGBCellRecord& cell = *window.Score(1, r, c);
            states << QStringLiteral("%1|%2|%3|%4|%5|late %6|incomplete %7|check %8|dropped %9")
                          .arg(cell.m_text, cell.m_uncurvedText, cell.m_percentText)
                          .arg(cell.m_length)
                          .arg(double(cell.m_value))
                          .arg(cell.m_late)
                          .arg(cell.m_incomplete)
                          .arg(cell.m_checkMark)
                          .arg(cell.m_dropped);
        }
    }
    return states;
}

} // namespace

TEST(GridEditCommands, UndoRestoresEveryCellThatABlockCommandChanged)
{
    const struct {
        const char* name;
        int command;
        const char* clipboard;
    } cases[] = {
        {"Paste", ID_EDIT_PASTE, "1\t2\t\r3\t4\t\r"},
        {"Clear", ID_EDIT_CLEAR_SELECTION, ""},
        {"Cut", ID_EDIT_CUT, ""},
        {"Fill Selection", ID_EDIT_FILL_SELECTION, ""},
        {"Fill Right", ID_EDIT_FILL_RIGHT, ""},
        {"Fill Down", ID_EDIT_FILL_DOWN, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridWindow window(NumberedClass());
        window.ShowTab(1);
        CGBCellRecord& late = *window.Score(1, 1, 1);
        late.m_late = 1;
        late.m_value = 4;
        window.Score(1, 1, 2)->m_incomplete = 1;
        window.Score(1, 2, 1)->m_dropped = 1;
        const QStringList before = CellStates(window);
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        window.Click(window.Body(), 5); // row 1, column 0 to row 2, column 2
        window.Click(window.Body(), 11, Qt::ShiftModifier);
        window.Command(c.command);
        const QStringList changed = CellStates(window);
        ASSERT_NE(changed, before);
        window.Command(ID_EDIT_UNDO);
        EXPECT_EQ(CellStates(window), before);
        window.Command(ID_EDIT_UNDO); // and again brings the change back
        EXPECT_EQ(CellStates(window), changed);
    }
}

TEST(GridEditCommands, UndoAfterPastingNamesBringsTheNamesBack)
{
    GridWindow window(NumberedClass());
    window.ShowTab(1);
    const QString first = window.Doc().m_students[1]->GetName();
    const QString second = window.Doc().m_students[2]->GetName();
    QApplication::clipboard()->setText(QStringLiteral("Ames, Kim\t\rBell, Lou\t\r"));
    window.Click(window.Names(), 2);
    window.Command(ID_EDIT_PASTE);
    ASSERT_EQ(window.Doc().m_students[1]->GetName(), QStringLiteral("Ames, Kim"));
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ(window.Doc().m_students[1]->GetName(), first);
    EXPECT_EQ(window.Doc().m_students[2]->GetName(), second);
}

TEST(GridEditCommands, CopyPutsTheBlockOnTheClipboardAndPasteWritesItBack)
{
    GridWindow window(NumberedClass());
    window.ShowTab(1);
    window.Click(window.Body(), 2);
    window.Command(ID_EDIT_COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("1\t\r"));

    window.Click(window.Body(), 7, Qt::ShiftModifier); // columns 1 and 2 of rows 0 and 1
    window.Command(ID_EDIT_COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("1\t2\t\r11\t12\t\r"));

    window.Click(window.Body(), 11); // row 2, column 2
    window.Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(window, 2, 2), "1");
    EXPECT_EQ(Text(window, 2, 3), "2");
    EXPECT_EQ(Text(window, 3, 2), "11");
    EXPECT_EQ(Text(window, 3, 3), "12");
    EXPECT_EQ(window.Score(1, 3, 3)->m_percentText, "12.0000");
    EXPECT_TRUE(window.Doc().IsModified());
}

TEST(GridEditCommands, PasteReadsTheWholeTextFirstAndChangesNothingWhenItDoesNotFit)
{
    GridWindow window(NumberedClass());
    window.ShowTab(1);
    window.Click(window.Body(), 1);
    const struct {
        const char* text;
        bool pastes;
    } cases[] = {
        {"7\t8\r\n9\t10\r\n", true}, // rows ended by CR LF
        {"7\t8\n9\t10\n", true}, // rows ended by LF
        {"7\t8\t9\t10\t11\t\r", false}, // five columns do not fit
        {"7\t8\r9\r", false}, // rows of different lengths
        {"7\t8", false}, // no row end
    };
    for (const auto& c : cases) {
        window.Score(1, 0, 0)->SetText(QStringLiteral("0"));
        window.Score(1, 1, 0)->SetText(QStringLiteral("10"));
        QApplication::clipboard()->setText(QString::fromLatin1(c.text));
        window.Command(ID_EDIT_PASTE);
        EXPECT_EQ(Text(window, 0, 0), c.pastes ? "7" : "0") << c.text;
        EXPECT_EQ(Text(window, 1, 1), c.pastes ? "10" : "11") << c.text;
        window.Score(1, 0, 1)->SetText(QStringLiteral("1"));
        window.Score(1, 1, 1)->SetText(QStringLiteral("11"));
    }
    // A block that would run past the last row changes nothing either.
    window.Click(window.Body(), 13);
    QApplication::clipboard()->setText(QStringLiteral("5\t\r6\t\r"));
    window.Command(ID_EDIT_PASTE);
    EXPECT_EQ(Text(window, 3, 0), "30");
}

TEST(GridEditCommands, CutClearAndTheFillsChangeTheBlockRowAndColumn)
{
    GridWindow window(NumberedClass());
    window.ShowTab(1);
    CGBCellPane& body = window.Body();

    // Fill Selection copies the current cell over the block.
    window.Click(body, 1);
    window.Click(body, 6, Qt::ShiftModifier);
    window.Command(ID_EDIT_FILL_SELECTION);
    EXPECT_EQ(Text(window, 0, 1), "0");
    EXPECT_EQ(Text(window, 1, 1), "0");
    EXPECT_EQ(Text(window, 2, 0), "20");

    // Fill Right and Fill Down run from the current cell to the row's and column's end.
    window.Click(body, 11);
    window.Command(ID_EDIT_FILL_RIGHT);
    EXPECT_EQ(Text(window, 2, 3), "22");
    window.Click(body, 3);
    window.Command(ID_EDIT_FILL_DOWN);
    EXPECT_EQ(Column(window, 2), QStringList({"2", "2", "2", "2"}));

    // Cut copies, then clears the block.
    window.Click(body, 13);
    window.Click(body, 14, Qt::ShiftModifier);
    window.Command(ID_EDIT_CUT);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("30\t31\t\r"));
    EXPECT_EQ(Text(window, 3, 0), "");
    EXPECT_EQ(Text(window, 3, 1), "");

    // Undo brings back what the last command changed.
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ(Text(window, 3, 0), "30");
}

// Cut of a cell that holds nothing copies an empty cell and changes nothing: the class is not
// marked modified, and Undo still takes back the change made before it.
TEST(GridEditCommands, CutOfAnEmptyCellLeavesTheLastChangeToUndo)
{
    GridWindow window(NumberedClass());
    window.ShowTab(1);
    window.Score(1, 3, 3)->ClearResult();
    window.TypeScore(1, 0, 0, QStringLiteral("55"));
    window.Doc().SetModified(false, false);
    window.Click(window.Body(), 16); // row 3, column 3
    window.Command(ID_EDIT_CUT);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("\t\r"));
    EXPECT_FALSE(window.Doc().IsModified());
    EXPECT_TRUE(window.MenuItem({"&Edit"}, ID_EDIT_UNDO)->isEnabled());
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ(Text(window, 0, 0), "0");
}

TEST(GridEditCommands, TheDeleteKeyAndTheLettersDisplayFollowTheirRules)
{
    GridWindow window(NumberedClass());
    window.ShowTab(1);
    window.Click(window.Body(), 5);
    window.Key(Qt::Key_Delete);
    EXPECT_EQ(Text(window, 1, 0), "");

    // In the letters display Fill Selection copies nothing, Fill Right copies the text.
    window.Category(1).m_displayMode = DISPLAY_LETTERS;
    window.Click(window.Body(), 9);
    window.Click(window.Body(), 10, Qt::ShiftModifier);
    window.Command(ID_EDIT_FILL_SELECTION);
    EXPECT_EQ(Text(window, 2, 1), "21");
    window.Click(window.Body(), 9);
    window.Command(ID_EDIT_FILL_RIGHT);
    EXPECT_EQ(Text(window, 2, 1), "20");
}
