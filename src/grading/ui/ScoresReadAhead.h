#pragma once

#include "shell/IdleWork.h"

#include <cstddef>

class ClassWindow;

// Reads the score cells of a class window's class ahead while the program is idle, into the
// tables its calculation keeps (GradeCalculator::ReadScoresAhead), then calculates its
// subjects as a report would, one at a time (GradeCalculator::CalculateAhead). A class
// opened with Auto Calculate off has nothing calculated yet: the first report shown then
// finds its grades up to date, the same grades it would have calculated. A step reads small
// slices of rows until it has taken a few milliseconds, however fast the machine and its
// fresh memory are, or calculates one subject.
class ScoresReadAhead : public IdleWork
{
public:
    // Starts once the window has been painted, so that nothing of it delays what the open
    // shows; ends when every subject was calculated, or with the window.
    static void Start(ClassWindow& frame);

private:
    explicit ScoresReadAhead(ClassWindow& frame);
    bool Step() override;
    // Reads slices until the step's time is up; false once every category was read.
    bool ReadNext();
    // Calculates the next subject; false once every subject was calculated.
    bool CalculateNext();

    ClassWindow& m_frame;
    bool m_read = false; // every category read
    std::size_t m_subject = 0;
    int m_category = 1;
};
