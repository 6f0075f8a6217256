/*
 * Computes where each summary column starts and how wide it is, from a few text widths fixed at
 * construction. A row runs from the overall group through the category groups to the term blocks,
 * and each part starts where the widths before it end. ColumnX, ColumnWidth and IsMissingColumn
 * must agree on the column order of a system, so a change to one affects the others.
 */
#include "grid/SummaryLayout.h"

#include <algorithm>

// The points width is 0 outside total points, which lets GroupWidth use one sum for all systems.
// Negative counts become 0.
SummaryLayout::SummaryLayout(
    System system, int categories, int percentWidth, int pointsWidth, int termBlocks, int missingWidth)
    : m_system(system)
    , m_categories(categories < 0 ? 0 : categories)
    , m_p(percentWidth)
    , m_q(system == System::TotalPoints ? pointsWidth : 0)
    , m_h(std::max(percentWidth / 2, missingWidth))
    , m_termBlocks(termBlocks < 0 ? 0 : termBlocks)
{
}

int SummaryLayout::Columns() const
{
    switch (m_system) {
    case System::TotalPoints:
        return 3 * m_categories + 3;
    case System::Weighted:
        return 2 * m_categories + 2;
    case System::Rubric:
        return 2 * m_categories + 1;
    }
    return 0;
}

int SummaryLayout::GroupWidth() const
{
    return m_q + m_p + MissingWidth();
}

// The rubric's overall group is a single mean with no narrow column beside it.
int SummaryLayout::OverallWidth() const
{
    return m_system == System::Rubric ? m_p : GroupWidth();
}

int SummaryLayout::TermBlockWidth() const
{
    return m_system == System::Rubric ? m_p : m_p + MissingWidth();
}

int SummaryLayout::ExtraWidth() const
{
    return m_termBlocks * TermBlockWidth();
}

int SummaryLayout::TermsX() const
{
    return OverallWidth() + GroupWidth() * m_categories;
}

int SummaryLayout::TotalWidth() const
{
    return TermsX() + ExtraWidth() + 1;
}

// Category 1 starts right after the overall group, hence the - 1.
int SummaryLayout::CategoryX(int category) const
{
    return OverallWidth() + GroupWidth() * (category - 1);
}

int SummaryLayout::ColumnX(int column) const
{
    const int g = GroupWidth();
    switch (m_system) {
    case System::TotalPoints: {
        const int offsets[3] = {0, m_q, m_q + m_p};
        // With widths 40, 60 and 30 a group is 130 wide, so column 5 starts at 130 + 100 = 230.
        return (column / 3) * g + offsets[column % 3];
    }
    case System::Weighted:
        return (column / 2) * g + (column % 2 == 0 ? 0 : m_p);
    case System::Rubric:
        if (column == 0)
            return 0;
        // Column 0 stands alone, which shifts the category groups by one percent width. With 60
        // and 30, columns 1 to 4 start at 60, 120, 150 and 210.
        return column % 2 == 1 ? (column / 2) * g + m_p : (column / 2 - 1) * g + 2 * m_p;
    }
    return 0;
}

int SummaryLayout::ColumnWidth(int column) const
{
    // Narrow columns are 3 pixels less than the space the group reserves for them, so the next
    // group's start doesn't follow from this width.
    const int missing = MissingWidth() - 3;
    switch (m_system) {
    case System::TotalPoints: {
        const int widths[3] = {m_q, m_p, missing};
        return widths[column % 3];
    }
    case System::Weighted:
        return column % 2 == 0 ? m_p : missing;
    case System::Rubric:
        return (column == 0 || column % 2 == 1) ? m_p : missing;
    }
    return 0;
}

bool SummaryLayout::IsMissingColumn(int column) const
{
    // The overall group's narrow column holds its letter grade.
    switch (m_system) {
    case System::TotalPoints:
        // Columns 0 to 2 are the overall group, so the first missing count is column 5.
        return column > 2 && column % 3 == 2;
    case System::Weighted:
        return column > 1 && column % 2 == 1;
    case System::Rubric:
        return column > 0 && column % 2 == 0;
    }
    return false;
}

int SummaryLayout::TermCellX(int index) const
{
    const int perBlock = TermCellsPerBlock();
    const int block = index / perBlock;
    // A rubric block has one cell, and index % 1 is 0, so no rubric cell counts as a letter. With
    // two cells per block, index 3 is the letter of block 1.
    const bool letter = index % perBlock == 1;
    return TermsX() + block * TermBlockWidth() + (letter ? m_p : 0);
}

int SummaryLayout::TermCellWidth(int index) const
{
    const bool letter = TermCellsPerBlock() == 2 && index % 2 == 1;
    return letter ? MissingWidth() - 3 : m_p;
}

int SummaryLayout::TermBlockAt(int x) const
{
    const int start = TermsX();
    // Testing for no blocks and for x before the start comes first, as a small negative difference
    // would truncate to block 0.
    if (m_termBlocks == 0 || x < start)
        return -1;
    const int block = (x - start) / TermBlockWidth();
    return block < m_termBlocks ? block : -1;
}

int SummaryLayout::OverallPercentColumn() const
{
    switch (m_system) {
    case System::TotalPoints:
        return 1;
    case System::Weighted:
        return 0;
    case System::Rubric:
        return -1;
    }
    return -1;
}

int SummaryLayout::OverallLetterColumn() const
{
    // The letter sits directly after the percent; the rubric has neither, so -1 passes through.
    const int percent = OverallPercentColumn();
    return percent < 0 ? -1 : percent + 1;
}
