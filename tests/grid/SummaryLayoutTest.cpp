/*
 * Tests the column arithmetic of the summary grid for the three grading systems. The overall
 * columns come first, then one group per category, then the blocks for earlier periods. Each
 * position builds on the widths before it, so widening one narrow column moves everything to its
 * right. The expected numbers are written out, so that a change of any width shows up here.
 */
#include "grid/SummaryLayout.h"

#include <gtest/gtest.h>

#include <vector>

using System = SummaryLayout::System;

TEST(SummaryLayout, CountsColumnsPerGradingSystem)
{
    // Total points has three columns per group and weighted two, and the overall grade is a group
    // of its own: 4 x 3 = 12 and 4 x 2 = 8. Rubric has a single overall column, so 1 + 3 x 2 = 7.
    EXPECT_EQ(SummaryLayout(System::TotalPoints, 3, 60, 50, 0).Columns(), 12);
    EXPECT_EQ(SummaryLayout(System::Weighted, 3, 60, 50, 0).Columns(), 8);
    EXPECT_EQ(SummaryLayout(System::Rubric, 3, 60, 50, 0).Columns(), 7);
}

TEST(SummaryLayout, PlacesColumnsInGroups)
{
    // p = 60, q = 50, h = 30.
    const SummaryLayout total(System::TotalPoints, 2, 60, 50, 0);
    EXPECT_EQ(total.GroupWidth(), 140);
    const int totalX[] = {0, 50, 110, 140, 190, 250, 280};
    // The narrow columns take up 30 but are drawn 27 wide, so the next group starts 3 further on
    // than the width alone suggests.
    const int totalW[] = {50, 60, 27, 50, 60, 27, 50};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(total.ColumnX(c), totalX[c]) << c;
        EXPECT_EQ(total.ColumnWidth(c), totalW[c]) << c;
    }
    EXPECT_EQ(total.CategoryX(1), total.ColumnX(3));
    // The overall group and two categories, plus one closing pixel.
    EXPECT_EQ(total.TotalWidth(), 3 * 140 + 1);

    const SummaryLayout weighted(System::Weighted, 2, 60, 50, 0);
    const int weightedX[] = {0, 60, 90, 150, 180};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(weighted.ColumnX(c), weightedX[c]) << c;
    EXPECT_EQ(weighted.CategoryX(2), weighted.ColumnX(4));

    const SummaryLayout rubric(System::Rubric, 2, 60, 50, 0);
    const int rubricX[] = {0, 60, 120, 150, 210};
    const int rubricW[] = {60, 60, 27, 60, 27};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(rubric.ColumnX(c), rubricX[c]) << c;
        EXPECT_EQ(rubric.ColumnWidth(c), rubricW[c]) << c;
    }
    EXPECT_EQ(rubric.CategoryX(1), rubric.ColumnX(1));
    EXPECT_EQ(rubric.TotalWidth(), 60 + 2 * 90 + 1);
    // -1 means that the system has no such column.
    EXPECT_EQ(rubric.OverallPercentColumn(), -1);
    EXPECT_EQ(weighted.OverallLetterColumn(), 1);
    EXPECT_EQ(total.OverallLetterColumn(), 2);
}

TEST(SummaryLayout, PutsEarlierPeriodsAfterTheGroups)
{
    // Two earlier periods and "Combined".
    const SummaryLayout weighted(System::Weighted, 2, 60, 0, 3);
    // Three groups of 90 come first, and the closing pixel of TotalWidth is not counted here.
    EXPECT_EQ(weighted.TermsX(), 270);
    EXPECT_EQ(weighted.ExtraWidth(), 270);
    // Three periods with a percent and a letter each. Even cells start a block and odd ones sit 60
    // into it.
    EXPECT_EQ(weighted.TermCellsPerRow(), 6);
    EXPECT_EQ(weighted.TermCellX(2), 270 + 90);
    EXPECT_EQ(weighted.TermCellX(3), 270 + 90 + 60);
    EXPECT_EQ(weighted.TermCellWidth(3), 27);
    // 95 is past the first block of 90. The pixel before the blocks and the first one after them,
    // 270 + 270 = 540, belong to none.
    EXPECT_EQ(weighted.TermBlockAt(270 + 95), 1);
    EXPECT_EQ(weighted.TermBlockAt(269), -1);
    EXPECT_EQ(weighted.TermBlockAt(540), -1);

    const SummaryLayout rubric(System::Rubric, 2, 60, 0, 3);
    EXPECT_EQ(rubric.TermCellsPerRow(), 3);
    // Rubric has one cell of 60 per period, and its groups end at 60 + 2 x 90 = 240.
    EXPECT_EQ(rubric.TermCellX(2), 240 + 120);
}

// The missing-work columns are the categories' narrow ones, not the overall letter grade, and
// a wider value widens them, their groups and the whole row.
TEST(SummaryLayout, MissingWorkColumnsWidenForTheirWidestValue)
{
    const struct {
        System system;
        std::vector<int> missing;
    } cases[] = {
        {System::TotalPoints, {5, 8}},
        {System::Weighted, {3, 5}},
        {System::Rubric, {2, 4}},
    };
    for (const auto& c : cases) {
        const SummaryLayout plain(c.system, 2, 60, 50, 0);
        std::vector<int> missing;
        for (int column = 0; column < plain.Columns(); ++column) {
            if (plain.IsMissingColumn(column))
                missing.push_back(column);
        }
        EXPECT_EQ(missing, c.missing) << int(c.system);
        // The last argument is the widest missing-work value. At 45 it replaces the usual 30, and
        // the column is again drawn 3 narrower, at 42.
        const SummaryLayout wide(c.system, 2, 60, 50, 0, 45);
        EXPECT_EQ(wide.MissingWidth(), 45);
        EXPECT_EQ(wide.ColumnWidth(c.missing.front()), 42);
        // Each of the two categories grows by 45 - 30 = 15. The growth of the overall columns is
        // taken from the layout itself, as it differs between systems.
        EXPECT_EQ(wide.TotalWidth() - plain.TotalWidth(), (wide.OverallWidth() - plain.OverallWidth()) + 2 * 15);
        // A value narrower than half the percent width keeps the column as it was.
        EXPECT_EQ(SummaryLayout(c.system, 2, 60, 50, 0, 20).MissingWidth(), 30);
    }
}
