#pragma once

#include "document/AssignmentInfo.h"

class CGBCategory;
class CGDoc;

// Reads and writes what the Assignment Information dialog shows for one column of a
// category: the assignment record's texts, the ID and maximum-points headings, and the
// column's statistics.
class AssignmentInfoEditor
{
public:
    static const QString kShowPointsQuestion;

    // The values of the 0-based column, the statistics with one decimal.
    static AssignmentInfo Read(const CGBCategory& category, int column);
    // Stores the edited values into the column. A maximum changed from the one shown, in
    // a category that does not show points, asks first whether to show points: No keeps
    // the old maximum. When a text differs from the one shown, the class is marked modified
    // and the column widths recalculated; otherwise nothing is written.
    static void Write(CGDoc& doc, CGBCategory& category, int column, const AssignmentInfo& shown,
        const AssignmentInfo& edited);
};
