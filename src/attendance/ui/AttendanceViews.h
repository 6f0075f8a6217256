#pragma once

#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"

#include <vector>

// The attendance views of the grid, each shown by its item of the Attendance menu: the
// summary (the codes counted per student) and one month per item after it, for as many
// months as the class has.
class AttendanceViews
{
public:
    static std::vector<ClassView> Entries();
    // The attendance months' bar.
    static std::vector<ContextBarDef> Bars();
};
