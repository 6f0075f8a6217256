#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The class in front's commands that set up grading structure: Grading > Grading Scale
// and Class > Add Subject.
class SetupCommands : public CommandSet
{
public:
    explicit SetupCommands(ClassWindow& frame);

private:
    void OnGradingScale();
    void OnClassAddSubject();

    ClassWindow& m_frame;
};
