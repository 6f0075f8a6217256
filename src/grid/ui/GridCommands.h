#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The grid bar's display buttons: the category in the grid shows its cells as points,
// percents, letters or two of them together.
class GridCommands : public CommandSet
{
public:
    explicit GridCommands(ClassWindow& frame);

private:
    // The score grid's category shows its cells as `mode` (DISPLAY_POINTS ..).
    void OnDisplayMode(int mode);

    ClassWindow& m_frame;
};
