/*
 * Drives the class grid through real Qt events and checks how its panes stay in step. Each test
 * builds its own class or dialog, so no state passes between them. The wheel test reads the scroll
 * bars of the names, scores and header; the others check that out-of-range widths and limits are
 * pulled to the nearest bound.
 */
#include "GridWindow.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBDialogStudentColumn.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

TEST(GridSplitter, OneWheelNotchScrollsNamesAndScoresThreeRowsTogether)
{
    GridWindow window(ClassBuilder().Students(200).Categories(1).Assignments(60).Build());
    window.ShowTab(1);
    CGBCellPane& body = window.Body();
    const QPoint at = window.CellCentre(body, 1);
    // Qt counts 120 units to a wheel notch, and a negative y delta scrolls down.
    QWheelEvent wheel(at, body.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(body.viewport(), &wheel);
    EXPECT_EQ(body.verticalScrollBar()->value(), 3 * body.RowHeight());
    EXPECT_EQ(window.Names().verticalScrollBar()->value(), 3 * body.RowHeight());
    EXPECT_EQ(window.Header().verticalScrollBar()->value(), 0);

    // The header follows the scores across.
    window.Split().HorizontalBar()->setValue(5 * body.ColumnWidth());
    EXPECT_EQ(window.Header().horizontalScrollBar()->value(), 5 * body.ColumnWidth());

    // A new layout scrolls the grid home and drops a selected block.
    window.Click(body, 63);
    window.Click(body, 65, Qt::ShiftModifier);
    ASSERT_FALSE(body.SelectedBlock().IsEmpty());
    window.Frame().parentWidget()->resize(700, 500);
    // Layout work the resize has queued must run before the positions are read.
    QApplication::processEvents();
    EXPECT_EQ(body.verticalScrollBar()->value(), 0);
    EXPECT_EQ(body.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(body.SelectedBlock().IsEmpty());
}

TEST(GridSplitter, TheNameColumnStaysBetween75And250Pixels)
{
    auto doc = ClassBuilder().Students(4).Build();
    // Set before the window is built, so the limit has to act on a stored width too: 40 becomes
    // 75.
    doc->m_view.nameColumnWidth = 40;
    GridWindow window(std::move(doc));
    EXPECT_EQ(window.Doc().m_view.nameColumnWidth, 75);
    EXPECT_EQ(window.Names().width(), 75);

    // Dragging the column bar past 250 leaves a column of 250.
    CGBSplit& split = window.Split();
    const QPoint bar(75, split.HeaderHeight() + 40);
    QTest::mousePress(&split, Qt::LeftButton, {}, bar);
    // A move has no button of its own; the held left button goes in the buttons state, which makes
    // it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, bar.y()), split.mapToGlobal(QPointF(400, bar.y())),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&split, &move);
    QTest::mouseRelease(&split, Qt::LeftButton, {}, QPoint(400, bar.y()));
    EXPECT_EQ(window.Doc().m_view.nameColumnWidth, 250);
    EXPECT_EQ(window.Names().width(), 250);
}

TEST(GridSplitter, TheStudentColumnDialogKeepsItsRanges)
{
    // Character limit first, then width: 50 comes down to 35 and 5 goes up to 10.
    CGBDialogStudentColumn dialog({50, 5});
    EXPECT_EQ(dialog.windowTitle(), "Change Student Column...");
    EXPECT_EQ(dialog.Result().charLimit, 35);
    EXPECT_EQ(dialog.Result().columnWidth, 10);
    dialog.findChild<QSpinBox*>(QStringLiteral("1048"))->setValue(2);
    dialog.findChild<QSpinBox*>(QStringLiteral("1051"))->setValue(200);
    EXPECT_EQ(dialog.Result().charLimit, 3);
    EXPECT_EQ(dialog.Result().columnWidth, 200);
}
