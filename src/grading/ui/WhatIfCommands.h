#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The grid bar's What If? of the class in front: the weighted or the total-points dialog
// after the current subject's grading, over the current student.
class WhatIfCommands : public CommandSet
{
public:
    explicit WhatIfCommands(ClassWindow& frame);

private:
    void OnWhatIf();

    ClassWindow& m_frame;
};
