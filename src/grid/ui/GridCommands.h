#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// The grid bar's display buttons: the category in the grid shows its cells as points,
// percents, letters or two of them together.
class GridCommands : public CommandSet
{
public:
    explicit GridCommands(CChildFrame& frame);

private:
    // The score grid's category shows its cells as `mode` (DISPLAY_POINTS ..).
    void OnDisplayMode(int mode);

    CChildFrame& m_frame;
};
