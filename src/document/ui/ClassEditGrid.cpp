/*
 * Turns the cursor and the name selection of a class window into student rows and assignment
 * columns that index the class, and redraws the window after a change. GridInFront gates the row
 * and column lookups, and results are checked against the class's own counts. Nothing is cached:
 * the window is asked on each call, so a row read before a rebuild may be out of date after it.
 */
#include "document/ui/ClassEditGrid.h"

#include "document/CGDoc.h"
#include "grid/PaneKind.h"
#include "model/CGBCategory.h"
#include "shell/ClassWindow.h"
#include "shell/ContextBarTable.h"

#include <algorithm>

CGDoc& ClassEditGrid::Doc() const
{
    return *m_frame.Document();
}

bool ClassEditGrid::GridInFront() const
{
    return m_frame.CurrentView() == VIEW_GRID && m_frame.Cursor();
}

bool ClassEditGrid::AttendanceShown() const
{
    return m_frame.CurrentView() == VIEW_GRID && m_frame.CursorOf(ClassWindow::GridCursor::Pane::Body).kind == PANE_KIND_ATTEND;
}

int ClassEditGrid::CurrentRow() const
{
    if (!GridInFront())
        return -1;
    const ClassWindow::GridCursor cursor = m_frame.Cursor();
    if (cursor.cell == 0 || cursor.kind == PANE_KIND_ASSIGN || AttendanceShown())
        return -1;
    return cursor.row < Doc().m_studentCount ? cursor.row : -1;
}

int ClassEditGrid::TargetRow() const
{
    return GridInFront() ? CurrentRow() : 0;
}

int ClassEditGrid::CurrentColumn() const
{
    if (!GridInFront())
        return -1;
    const ClassWindow::GridCursor cursor = m_frame.Cursor();
    const CGBCategory* category = cursor.category;
    const bool assignments = cursor.kind == PANE_KIND_GRADE || cursor.kind == PANE_KIND_ASSIGN;
    if (!assignments || !category || category->IsSummary() || cursor.cell == 0)
        return -1;
    // A negative column becomes 0, which still ends as -1 in a category without columns.
    const int column = std::max(0, cursor.column);
    return column < category->m_columnCount ? column : -1;
}

bool ClassEditGrid::SelectedRows(int& first, int& last) const
{
    const CellBlock selected = m_frame.SelectedNames();
    if (selected.IsEmpty() || AttendanceShown())
        return false;
    // The block counts from 1: first 3 with 2 rows gives the half-open range 2 to 4, cut off at
    // the student count.
    first = selected.first - 1;
    last = std::min<int>(first + selected.rows, Doc().m_studentCount);
    return first < last;
}

void ClassEditGrid::Rebuild(int category) const
{
    CGDoc& doc = Doc();
    const int shown = category > 0 ? category : doc.m_currentCategory;
    m_frame.RebuildNames();
    doc.m_rebuildPanes = 1;
    // At most one past the real categories can be shown: with 3 of them, 6 becomes 4.
    m_frame.ShowCategory(std::min(shown, ClassWindow::RealCategoryCount(&doc) + 1));
    m_frame.FillTabs();
    Repaint();
}

void ClassEditGrid::Repaint() const
{
    m_frame.RepaintGrid();
}
