#include "grid/GridPrintLayout.h"

#include <gtest/gtest.h>

TEST(GridPrintLayout, FitsRowsAndColumnsToThePage)
{
    const GridPrintPage page{8, 10, 96, 96};
    // 10 inches of 96 pixels in rows of 16, less the four header rows.
    const auto small = GridPrintLayout::ForGrid(page, 40, 16, 125, 20, 10, false);
    EXPECT_EQ(small.rowsPerPage, 56);
    EXPECT_EQ(small.pagesDown, 1);
    EXPECT_EQ(small.columnsPerPage, 13); // 768 / 40 - 2 = 17, less 4 columns of names
    EXPECT_EQ(small.pagesAcross, 1);
    EXPECT_EQ(small.PageCount(), 1);

    // Narrow columns never give more than 20 per page.
    EXPECT_EQ(GridPrintLayout::ForGrid(page, 16, 16, 75, 5, 60, false).columnsPerPage, 20);
}

TEST(GridPrintLayout, PrintsEveryStudentAndEveryColumn)
{
    const GridPrintPage page{8, 10, 96, 96};
    const auto big = GridPrintLayout::ForGrid(page, 40, 16, 125, 1000, 100, false);
    EXPECT_GE(big.pagesDown * big.rowsPerPage, 1000);
    EXPECT_GE(big.pagesAcross * big.columnsPerPage, 100);
    // Pages run across first; every page of a band starts at the same student.
    EXPECT_EQ(big.FirstRow(big.pagesAcross + 1), big.rowsPerPage);
    EXPECT_EQ(big.FirstColumn(2), big.columnsPerPage);
    EXPECT_TRUE(big.IsLastAcross(big.pagesAcross));

    // An empty form is one page wide.
    EXPECT_EQ(GridPrintLayout::ForGrid(page, 50, 16, 125, 30, 15, true).pagesAcross, 1);
}

TEST(GridPrintLayout, SummaryPagesHoldWholeGroups)
{
    const GridPrintPage page{8, 10, 96, 96};
    for (int group : {2, 3}) {
        const auto layout = GridPrintLayout::ForSummary(page, 90, group, 16, 125, 30, 30);
        EXPECT_EQ(layout.columnsPerPage % group, 0) << group;
        EXPECT_GE(layout.pagesAcross * layout.columnsPerPage, 30) << group;
    }
    EXPECT_TRUE(GridPrintLayout::IsWiderThanPage(page, 8 * 96 + 1));
    EXPECT_FALSE(GridPrintLayout::IsWiderThanPage(page, 8 * 96));
}
