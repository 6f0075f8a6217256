#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// Grading > Color Code Grades and the grid bar's "Color Grades": the subjects to colour,
// then, letter by letter from the bottom of the first one's scale, whether to change the
// letter's colour and which colour. A standards-based class has no letters to colour.
class GradeColorCommands : public CommandSet
{
public:
    explicit GradeColorCommands(ClassWindow& frame);

private:
    void OnGradingColorCodeGrades();

    ClassWindow& m_frame;
};
