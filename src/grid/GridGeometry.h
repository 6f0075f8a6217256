#pragma once

#include "model/FormatHelpers.h"

#include <QPoint>
#include <QRect>

#include <vector>

// The position that lies outside every grid.
constexpr CellPos kOutsideGrid{-1, -1};

inline bool IsInsideGrid(CellPos pos)
{
    return pos.column >= 0 && pos.row >= 0;
}

// A rectangular block of cells: the 1-based index of its top-left cell and its size.
struct CellBlock {
    int first = 0;
    int columns = 0;
    int rows = 0;

    bool IsEmpty() const { return first == 0 || columns <= 0 || rows <= 0; }
    bool operator==(const CellBlock&) const = default;
};

// The arithmetic of a block of equal cells numbered 1.. in row-major order (0 = no
// cell), as the grid panes lay them out: one column width, one row height, pixel
// coordinates in the pane's content (unscrolled) space.
class GridGeometry
{
public:
    GridGeometry() = default;
    GridGeometry(int rows, int columns, int rowHeight, int columnWidth);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int RowHeight() const { return m_rowHeight; }
    int ColumnWidth() const { return m_columnWidth; }
    int CellCount() const { return m_rows * m_columns; }
    int TotalWidth() const { return m_columns * m_columnWidth; }
    int TotalHeight() const { return m_rows * m_rowHeight; }

    // Position of a cell; a grid of fewer than two columns counts as one column, and
    // cell 0 or below gives (0, 0).
    CellPos CellIndexToPos(int cell) const;
    // 1-based index of a position, 0 outside the grid.
    int CellIndex(CellPos pos) const;
    // Cell under a content point, kOutsideGrid past the last column or row.
    CellPos CellFromPoint(QPoint point) const;
    // Cell under a content point where a point on a cell's right or bottom edge belongs
    // to that cell; 0 outside.
    int CellIndexFromPoint(QPoint point) const;
    // Rectangle of a cell in content coordinates.
    QRect CellRect(int cell) const;
    QRect BlockRect(const CellBlock& block) const;

    // The smallest block holding both cells.
    CellBlock Spanning(int cellA, int cellB) const;
    // The block a selected rectangle covers: (width + 5) / column width by
    // (height + 5) / row height cells (each at least 1) from the cell under its
    // top-left corner.
    CellBlock BlockFromRect(const QRect& rect) const;
    // The cells of a block row by row; cells past the grid are left out.
    std::vector<int> BlockCells(const CellBlock& block) const;

    // Rows are striped in bands of two: rows 0 and 1 dark, 2 and 3 light, and so on.
    static bool IsDarkRow(int row) { return row % 4 < 2; }

private:
    int m_rows = 0;
    int m_columns = 0;
    int m_rowHeight = 1;
    int m_columnWidth = 1;
};
