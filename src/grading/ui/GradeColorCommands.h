#pragma once

#include "shell/CommandSet.h"

class CChildFrame;

// Grading > Color Code Grades and the grid bar's "Color Grades": the subjects to colour,
// then, letter by letter from the bottom of the first one's scale, whether to change the
// letter's colour and which colour. A standards-based class has no letters to colour.
class GradeColorCommands : public CommandSet
{
public:
    explicit GradeColorCommands(CChildFrame& frame);

private:
    void OnGradingColorCodeGrades();

    CChildFrame& m_frame;
};
