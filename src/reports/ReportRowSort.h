#pragma once

#include "reports/CGBTextCell.h"

#include <vector>

// The orders of the student rows of a report.
enum class RowOrder {
    ByName,   // by the row's name text, ignoring case; rows without a name last
    ByNumber, // by student ID, highest first; rows without a numeric ID last
    ByScore,  // by sort value, highest first; rows with sort value 0 last
};

// Reorders the student rows of a body list. A row is its 'name' item and the items after
// the headings that share its top. The rows trade contents, not places: the new first row
// is drawn on the old first row's line, and so on; the headings before the first row, the
// items after the rows and every page-break marker keep their places.
void SortReportRows(std::vector<CGBTextCell>& body, RowOrder order);
