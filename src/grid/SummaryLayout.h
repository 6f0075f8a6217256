#pragma once

// Column geometry of the summary grid and its header for the three grading systems.
// Per student row: the overall group, one group per category, then (when the class
// carries earlier grading periods) one block per earlier period and "Combined".
//
//   total points   3n + 3 columns: points, percent, missing count per group
//   weighted       2n + 2 columns: percent, missing count per group
//   rubric         2n + 1 columns: the overall mean alone, then mean, missing count
class SummaryLayout
{
public:
    enum class System { TotalPoints, Weighted, Rubric };

    // `percentWidth` is the extent of "00000.0%" + 3, `pointsWidth` (total points only)
    // that of the points text + 3; `termBlocks` is the number of earlier periods + 1
    // ("Combined"), 0 without earlier periods. The missing-work columns are half the
    // percent width, or `missingWidth` when their values need more.
    SummaryLayout(
        System system, int categories, int percentWidth, int pointsWidth, int termBlocks, int missingWidth = 0);

    System GetSystem() const { return m_system; }
    int Categories() const { return m_categories; }
    int Columns() const;
    // Columns of one category group (3 or 2); the printed pages hold whole groups.
    int GroupColumns() const { return m_system == System::TotalPoints ? 3 : 2; }
    int PercentWidth() const { return m_p; }
    int PointsWidth() const { return m_q; }
    int MissingWidth() const { return m_h; }
    // Whether a 0-based column of a row holds a category's missing-work count. The overall
    // group's column of that width holds its letter grade.
    bool IsMissingColumn(int column) const;
    int GroupWidth() const;
    int ExtraWidth() const;  // width of the earlier-period blocks
    int TotalWidth() const;

    // x and width of a 0-based column of a row.
    int ColumnX(int column) const;
    int ColumnWidth(int column) const;
    // Start of category i's group (1-based) and of the overall group's end.
    int CategoryX(int category) const;
    int OverallWidth() const;
    // Start of the earlier-period blocks, the width of one block and the cells of
    // one block per student row (percent and letter, or the rubric mean alone).
    int TermsX() const;
    int TermBlockWidth() const;
    int TermCellsPerBlock() const { return m_system == System::Rubric ? 1 : 2; }
    int TermCellsPerRow() const { return m_termBlocks * TermCellsPerBlock(); }
    int TermBlocks() const { return m_termBlocks; }
    // x and width of term cell `index` of a row (0-based within the row).
    int TermCellX(int index) const;
    int TermCellWidth(int index) const;
    // Which earlier period a content x lies in (0-based), -1 outside the blocks.
    int TermBlockAt(int x) const;

    // The overall columns drawn in the grading-scale colours and the overall letter,
    // which is left-aligned; -1 where the system has none.
    int OverallPercentColumn() const;
    int OverallLetterColumn() const;

    bool operator==(const SummaryLayout&) const = default;

private:
    System m_system;
    int m_categories;
    int m_p;
    int m_q;
    int m_h;
    int m_termBlocks;
};
