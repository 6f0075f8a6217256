#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// The grid bar's What If? of the class in front: the weighted or the total-points dialog
// after the current subject's grading, over the current student.
class WhatIfCommands : public CommandSet
{
public:
    explicit WhatIfCommands(CChildFrame& frame);

private:
    void OnWhatIf();

    CChildFrame& m_frame;
};
