#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// The class in front's commands that set up grading structure: Grading > Grading Scale
// and Class > Add Subject.
class SetupCommands : public CommandSet
{
public:
    explicit SetupCommands(CChildFrame& frame);

private:
    void OnGradingScale();
    void OnClassAddSubject();

    CChildFrame& m_frame;
};
