#include "GridWindow.h"
#include "document/CGDoc.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three students, categories of four assignments.
std::unique_ptr<CGDoc> ThreeByFour()
{
    return ClassBuilder().Students(3).Categories(2).Assignments(4).Build();
}

} // namespace

TEST(GridMovement, TabEnterAndArrowsCrossNamesHeaderAndGridWithBeepsAtTheEdges)
{
    GridWindow window(ThreeByFour());
    window.ShowTab(1);
    window.Click(window.Body(), 4);

    const struct {
        Qt::Key key;
        CGBCellPane* pane;
        int cell;
        int beeps;
    } steps[] = {
        {Qt::Key_Tab, &window.Body(), 5, 1}, // wraps to the next row, one beep
        {Qt::Key_Left, &window.Names(), 2, 0}, // the same student's name
        {Qt::Key_Right, &window.Body(), 5, 0}, // the student's first score
        {Qt::Key_Up, &window.Body(), 1, 0},
        {Qt::Key_Up, &window.Header(), 5, 0}, // the column's maximum points
        {Qt::Key_Left, &window.Header(), 5, 0}, // the header never leaves its row
        {Qt::Key_Up, &window.Header(), 1, 0}, {Qt::Key_Up, &window.Header(), 1, 1},
        {Qt::Key_Down, &window.Header(), 5, 0}, {Qt::Key_Down, &window.Body(), 1, 0},
        {Qt::Key_Return, &window.Body(), 5, 0}, {Qt::Key_Return, &window.Body(), 9, 0},
        {Qt::Key_Return, &window.Body(), 2, 1}, // on to the top of the next column
    };
    for (const auto& step : steps) {
        const int beeps = window.Beeps();
        window.Key(step.key);
        EXPECT_EQ(window.Active(), step.pane) << step.key;
        EXPECT_EQ(step.pane->CurrentCell(), step.cell) << step.key;
        EXPECT_EQ(window.Beeps() - beeps, step.beeps) << step.key;
    }
}

TEST(GridMovement, TheLastCellWrapsToTheFirstAndNamesStopAtTheSummary)
{
    GridWindow window(ThreeByFour());
    window.ShowTab(1);
    window.Click(window.Body(), 12);
    int beeps = window.Beeps();
    window.Key(Qt::Key_Tab);
    EXPECT_EQ(window.Body().CurrentCell(), 1);
    EXPECT_EQ(window.Beeps() - beeps, 2);
    window.Click(window.Body(), 12);
    window.Key(Qt::Key_Return);
    EXPECT_EQ(window.Body().CurrentCell(), 1);

    // Down from the last name beeps and stays; right from a name beside the summary too.
    window.Click(window.Names(), 3);
    beeps = window.Beeps();
    window.Key(Qt::Key_Down);
    EXPECT_EQ(window.Names().CurrentCell(), 3);
    window.ShowTab(0);
    window.Click(window.Names(), 2);
    window.Key(Qt::Key_Right);
    EXPECT_EQ(window.Active(), &window.Names());
    EXPECT_EQ(window.Beeps() - beeps, 2);
}

TEST(GridMovement, TheBodysCurrentCellHighlightsItsNameAndColumn)
{
    GridWindow window(ThreeByFour());
    window.ShowTab(1);
    window.Click(window.Body(), 7); // row 1, column 2
    EXPECT_EQ(window.Names().Highlight(), 2);
    EXPECT_EQ(window.Header().Highlight(), 3);
    window.Click(window.Names(), 1);
    EXPECT_EQ(window.Names().Highlight(), 0);
    EXPECT_EQ(window.Header().Highlight(), 0);
    EXPECT_EQ(window.Body().CurrentCell(), 0);
}

TEST(GridMovement, ShiftClickAndDragSelectBlocksFromTheCurrentCell)
{
    GridWindow window(ThreeByFour());
    window.ShowTab(1);
    CGBCellPane& body = window.Body();
    window.Click(body, 6);
    window.Click(body, 12, Qt::ShiftModifier);
    EXPECT_EQ(body.SelectedBlock(), (CellBlock {6, 3, 2}));
    EXPECT_EQ(body.CurrentCell(), 6);
    // A Shift-click in the current cell selects no block.
    window.Click(body, 6, Qt::ShiftModifier);
    EXPECT_TRUE(body.SelectedBlock().IsEmpty());

    // A drag from a cell to another selects the cells between them.
    QTest::mousePress(body.viewport(), Qt::LeftButton, {}, window.CellCentre(body, 3));
    QTest::mouseMove(body.viewport(), window.CellCentre(body, 6));
    QMouseEvent move(QEvent::MouseMove, window.CellCentre(body, 5),
        body.viewport()->mapToGlobal(window.CellCentre(body, 5)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(body.viewport(), &move);
    QTest::mouseRelease(body.viewport(), Qt::LeftButton, {}, window.CellCentre(body, 5));
    EXPECT_EQ(body.CurrentCell(), 3);
    EXPECT_EQ(body.SelectedBlock(), (CellBlock {1, 3, 2}));

    // Select All covers every cell and makes the first current.
    window.Command(ID_EDIT_SELECT_ALL_CELLS);
    EXPECT_EQ(body.CurrentCell(), 1);
    EXPECT_EQ(body.SelectedBlock(), (CellBlock {1, 4, 3}));
}
