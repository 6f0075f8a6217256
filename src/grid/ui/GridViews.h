#pragma once

#include "grid/ui/ClassView.h"
#include "grid/ui/ContextBarButtons.h"

#include <vector>

// The views of the grade grid: the summary of each grading system (rubric, weighted
// categories, total points) and a category's scores.
class GridViews
{
public:
    static std::vector<ClassView> Entries();
    // The grid's bar.
    static std::vector<ContextBarDef> Bars();
};
