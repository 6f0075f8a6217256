#pragma once

class TextMeasurer;

// Where the student report and the parent letter put their columns, from the report font:
// d is the width of "0", lh the line height. The left block writes names at x 41; the
// right block of the two-column layout stands 390 pixels further right (its names at 390,
// its indented lines 349 further right).
struct StudentReportGeometry {
    static constexpr int kNameX = 41;
    static constexpr int kRightBlockX = 390;
    static constexpr int kRightIndentShift = kRightBlockX - kNameX;
    // Fonts whose names would need this much room get one column.
    static constexpr int kWideNames = 155;

    int d = 0;
    int lh = 0;
    int indentX = 0;     // indented lines of a category block: 5 (d + 3)
    int nameWidth = 0;   // subject, category and label lines: 15 (d + 3)
    int numberWidth = 0; // one number column: 5 d
    int maxPointsX = 0;
    int scoreX = 0;
    int percentX = 0;

    static StudentReportGeometry Of(const TextMeasurer& font);

    // y + 1.5 lines with the fraction dropped: the step before a first row.
    int Wide(int y) const { return y + (3 * lh) / 2; }
    // The step before the category (1 = the first): 1.5 lines for the first, one line and
    // 2 pixels for the others.
    int CategoryStep(int y, int category) const { return category == 1 ? Wide(y) : y + lh + 2; }
};
