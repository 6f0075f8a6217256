/*
 * Works out a keyboard move by index arithmetic alone, without touching a pane. Step tries the
 * horizontal part first and goes on to the vertical part unless Horizontal ended the move. Both
 * fill in the same Move, so beeps add up, and a target left at None means the current cell stays.
 */
#include "grid/GridNavigator.h"

#include "grid/GridGeometry.h"
#include "grid/PaneKind.h"

GridNavigator::GridNavigator(Pane pane, std::uint32_t bodyKind, int bodyColumns)
    : m_pane(pane)
    , m_bodyKind(bodyKind)
    , m_bodyColumns(bodyColumns)
{
}

bool GridNavigator::IsGrid() const
{
    return m_pane.kind == PANE_KIND_GRADE || m_pane.kind == PANE_KIND_ATTEND;
}

GridNavigator::Move GridNavigator::Step(int current, int columns, int rows) const
{
    Move move;
    if (columns != 0 && !Horizontal(current, columns, move))
        return move;
    if (rows != 0)
        Vertical(move.target == Target::Self ? move.cell : current, rows, move);
    return move;
}

// Returns false when the move ended here (nothing, or a switch to another pane).
bool GridNavigator::Horizontal(int current, int columns, Move& move) const
{
    // Cell sizes play no part in index arithmetic, so 1 by 1 pixels will do.
    const GridGeometry grid(m_pane.rows, m_pane.columns, 1, 1);
    const int count = grid.CellCount();
    int target = current + columns;
    const CellPos from = grid.CellIndexToPos(current);
    const CellPos to = grid.CellIndexToPos(target);

    if (m_pane.kind == PANE_KIND_NAME) {
        if (columns < 0)
            return false;
        if (m_bodyKind == PANE_KIND_SUMMARY_W || m_bodyKind == PANE_KIND_SUMMARY_T) {
            move.beeps += 1;
            return false;
        }
        move.target = Target::Body;
        // The first body cell of the same student: with 4 body columns, the name in row 2
        // (0-based) leads to cell 9.
        move.cell = m_bodyColumns * from.row + 1;
        return false;
    }
    if (m_pane.kind == PANE_KIND_ASSIGN && (target == 0 || target > count || from.row != to.row))
        return false;
    if (IsGrid()) {
        // The row of the uncorrected target was taken above, so leaving the last cell also passes
        // the row test below: in a 3 by 4 grid, 12 goes to 1 with two beeps and a scroll to the
        // left.
        if (target > count) {
            move.beeps += 1;
            target = 1;
        }
        if (from.row < to.row) {
            move.beeps += 1;
            move.scrollLeft = true;
        }
        // Going left from a row's first cell lands in the row above, which means the names. From
        // cell 1 the target is 0, whose position is also row 0, so it needs its own test.
        if (from.row > to.row || target == 0) {
            move.target = Target::Names;
            move.cell = from.row + 1;
            return false;
        }
    }
    move.target = Target::Self;
    move.cell = target;
    return true;
}

void GridNavigator::Vertical(int current, int rows, Move& move) const
{
    const GridGeometry grid(m_pane.rows, m_pane.columns, 1, 1);
    const int count = grid.CellCount();
    int target = current + rows * m_pane.columns;
    const int column = grid.CellIndexToPos(current).column;

    const bool below = target > count;
    const bool above = target < 1;
    if (m_pane.kind == PANE_KIND_NAME && (above || below)) {
        move.beeps += 1;
        return;
    }
    if (m_pane.kind == PANE_KIND_ASSIGN && above) {
        move.beeps += 1;
        return;
    }
    if (IsGrid() && below) {
        move.beeps += 1;
        move.scrollTop = true;
        // The column is 0-based, so + 2 is the 1-based cell at the top of the next column; the
        // last column wraps to cell 1.
        target = column + 2;
        if (target > m_pane.columns)
            target = 1;
    } else if (m_pane.kind == PANE_KIND_ASSIGN && below) {
        move.target = Target::Body;
        move.cell = column + 1;
        return;
    } else if (m_pane.kind == PANE_KIND_GRADE && above) {
        move.target = Target::Header;
        // Enters the header in its second row: with 4 columns, column 2 gives cell 7.
        move.cell = column + m_pane.columns + 1;
        return;
    } else if (m_pane.kind == PANE_KIND_ATTEND && above) {
        move.beeps += 1;
        return;
    }
    move.target = Target::Self;
    move.cell = target;
}
