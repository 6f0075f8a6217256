/*
 * Converts between cell indexes, positions, pixels and blocks for a grid of equal cells. Indexes
 * start at 1 while positions start at 0, so conversions add or subtract one. Index 0 stands for no
 * cell and makes a block empty, which is how a miss in one method passes through the next. The
 * constructor keeps cell sizes at 1 or more, so the divisions are defined.
 */
#include "grid/GridGeometry.h"

#include <algorithm>
#include <cstdlib>

GridGeometry::GridGeometry(int rows, int columns, int rowHeight, int columnWidth)
    : m_rows(std::max(rows, 0))
    , m_columns(std::max(columns, 0))
    , m_rowHeight(std::max(rowHeight, 1))
    , m_columnWidth(std::max(columnWidth, 1))
{
}

CellPos GridGeometry::CellIndexToPos(int cell) const
{
    if (cell <= 0)
        return {0, 0};
    const int columns = m_columns < 2 ? 1 : m_columns;
    return {(cell - 1) % columns, (cell - 1) / columns};
}

// In a grid of 4 columns, column 2 of row 1 gives 1 * 4 + 2 + 1 = 7.
int GridGeometry::CellIndex(CellPos pos) const
{
    if (!IsInsideGrid(pos) || pos.column >= m_columns || pos.row >= m_rows)
        return 0;
    return pos.row * m_columns + pos.column + 1;
}

CellPos GridGeometry::CellFromPoint(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0)
        return kOutsideGrid;
    const CellPos pos{point.x() / m_columnWidth, point.y() / m_rowHeight};
    if (pos.column > m_columns - 1 || pos.row > m_rows - 1)
        return kOutsideGrid;
    return pos;
}

int GridGeometry::CellIndexFromPoint(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0)
        return 0;
    // A point on a cell's right or bottom edge belongs to that cell; 0 to the first.
    const int row = (point.y() - 1) / m_rowHeight + 1;
    // With 50-pixel columns, x = 50 gives 49 / 50 + 1 = 1 and x = 51 gives 2. At x = 0 the
    // division of -1 truncates to 0, hence column 1.
    const int column = (point.x() - 1) / m_columnWidth + 1;
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return 0;
    return (row - 1) * m_columns + column;
}

QRect GridGeometry::CellRect(int cell) const
{
    const CellPos pos = CellIndexToPos(cell);
    return {pos.column * m_columnWidth, pos.row * m_rowHeight, m_columnWidth, m_rowHeight};
}

QRect GridGeometry::BlockRect(const CellBlock& block) const
{
    if (block.IsEmpty())
        return {};
    const QRect first = CellRect(block.first);
    return {first.topLeft(), QSize(block.columns * m_columnWidth, block.rows * m_rowHeight)};
}

CellBlock GridGeometry::Spanning(int cellA, int cellB) const
{
    if (cellA <= 0 || cellB <= 0)
        return {};
    const CellPos a = CellIndexToPos(cellA);
    const CellPos b = CellIndexToPos(cellB);
    const CellPos topLeft{std::min(a.column, b.column), std::min(a.row, b.row)};
    return {CellIndex(topLeft), std::abs(a.column - b.column) + 1, std::abs(a.row - b.row) + 1};
}

CellBlock GridGeometry::BlockFromRect(const QRect& rect) const
{
    if (rect.isEmpty())
        return {};
    // A corner exactly on a cell boundary would count for the cell before it, so the point moves
    // one pixel inwards.
    const int first = CellIndexFromPoint(rect.topLeft() + QPoint(1, 1));
    // A rectangle up to 5 pixels short of a full cell still counts it: 95 pixels over 50-pixel
    // columns give 100 / 50 = 2.
    const int columns = std::max(1, (rect.width() + 5) / m_columnWidth);
    const int rows = std::max(1, (rect.height() + 5) / m_rowHeight);
    return {first, columns, rows};
}

std::vector<int> GridGeometry::BlockCells(const CellBlock& block) const
{
    std::vector<int> cells;
    if (block.IsEmpty())
        return cells;
    const CellPos start = CellIndexToPos(block.first);
    // These bounds are exclusive, and clipping them to the grid keeps a block that is too wide
    // from running on into the next row's indexes.
    const int lastColumn = std::min(start.column + block.columns, m_columns);
    const int lastRow = std::min(start.row + block.rows, m_rows);
    for (int row = start.row; row < lastRow; ++row) {
        for (int column = start.column; column < lastColumn; ++column)
            cells.push_back(row * m_columns + column + 1);
    }
    return cells;
}
