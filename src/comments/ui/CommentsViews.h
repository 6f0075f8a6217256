#pragma once

#include "grid/ui/ClassView.h"

#include <vector>

// The comments view of the class window: a tool view that Report Comments shows.
class CommentsViews
{
public:
    static std::vector<ClassView> Entries();
};
