#pragma once

#include "grid/ui/ClassView.h"

#include <vector>

// The report tabs of the category strip, after the categories: the report cards (two
// layouts, or one in a standards-based class), the student and subject reports, the
// notices and the assignment and missing-assignment reports. A tab whose report is not
// built yet keeps the grid in front.
class ReportViews
{
public:
    static std::vector<ClassView> Entries();
};
