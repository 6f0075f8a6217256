#include "grid/GridGeometry.h"

#include <gtest/gtest.h>

namespace {

bool Same(CellPos a, CellPos b)
{
    return a.column == b.column && a.row == b.row;
}

} // namespace

TEST(GridGeometry, NumbersCellsRowByRow)
{
    const GridGeometry grid(4, 5, 16, 40);
    EXPECT_TRUE(Same(grid.CellIndexToPos(1), CellPos{0, 0}));
    EXPECT_TRUE(Same(grid.CellIndexToPos(18), CellPos{2, 3}));
    EXPECT_TRUE(Same(grid.CellIndexToPos(0), CellPos{0, 0}));
    EXPECT_EQ(grid.CellIndex({2, 3}), 18);
    EXPECT_EQ(grid.CellIndex({0, 4}), 0);
    EXPECT_EQ(grid.CellIndex({5, 0}), 0);
    // A one-column grid counts its cells down the rows.
    EXPECT_TRUE(Same(GridGeometry(3, 1, 16, 40).CellIndexToPos(3), CellPos{0, 2}));
}

TEST(GridGeometry, FindsTheCellUnderAPoint)
{
    const GridGeometry grid(4, 5, 16, 40);
    EXPECT_TRUE(Same(grid.CellFromPoint({0, 0}), CellPos{0, 0}));
    EXPECT_TRUE(Same(grid.CellFromPoint({85, 20}), CellPos{2, 1}));
    EXPECT_TRUE(Same(grid.CellFromPoint({200, 0}), kOutsideGrid));
    EXPECT_TRUE(Same(grid.CellFromPoint({0, 64}), kOutsideGrid));
    // The edge variant gives a point on a cell's right or bottom edge to that cell.
    EXPECT_EQ(grid.CellIndexFromPoint({40, 16}), 1);
    EXPECT_EQ(grid.CellIndexFromPoint({41, 17}), 7);
    EXPECT_EQ(grid.CellIndexFromPoint({0, 0}), 1);
    EXPECT_EQ(grid.CellIndexFromPoint({201, 1}), 0);
    EXPECT_EQ(grid.CellRect(7), QRect(40, 16, 40, 16));
}

TEST(GridGeometry, BlocksSpanTwoCellsAndReadBackFromTheirRectangle)
{
    const GridGeometry grid(4, 5, 16, 40);
    const CellBlock block = grid.Spanning(14, 2); // (3, 2) and (1, 0)
    EXPECT_EQ(block, (CellBlock{2, 3, 3}));
    EXPECT_EQ(grid.BlockFromRect(grid.BlockRect(block)), block);
    EXPECT_EQ(grid.BlockCells(block), (std::vector<int>{2, 3, 4, 7, 8, 9, 12, 13, 14}));
    // A rectangle one pixel short on each side still covers its cells.
    EXPECT_EQ(grid.BlockFromRect(QRect(41, 0, 79, 31)), (CellBlock{2, 2, 2}));
    // Cells past the grid are left out of a block.
    EXPECT_EQ(grid.BlockCells(CellBlock{19, 3, 3}), (std::vector<int>{19, 20}));
    EXPECT_TRUE(grid.BlockFromRect(QRect()).IsEmpty());
}

TEST(GridGeometry, StripesRowsInBandsOfTwo)
{
    const bool dark[] = {true, true, false, false, true, true, false};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(GridGeometry::IsDarkRow(row), dark[row]) << row;
}
