#pragma once

#include <QObject>

#include <cstddef>

class ClassWindow;

// Reads the score cells of a class window's class ahead while the program is idle, a
// slice of rows at a time, into the tables its calculation keeps (GradeCalculator::
// ReadScoresAhead), then calculates its subjects as a report would, one at a time
// (GradeCalculator::CalculateAhead). A class opened with Auto Calculate off has nothing
// calculated yet: the first report shown then finds its grades up to date, the same
// grades it would have calculated, while no idle step holds the window longer than a
// slice takes to read or one subject to calculate.
class ScoresReadAhead : public QObject
{
public:
    // Starts once the window has been painted, so that nothing of it delays what the open
    // shows; ends when every subject was calculated, or with the window.
    static void Start(ClassWindow& frame);

private:
    explicit ScoresReadAhead(ClassWindow& frame);
    // Reads the next slice and waits for the next idle moment; calculates after the last.
    void ReadNext();
    // Calculates the next subject and waits for the next idle moment; done after the last.
    void CalculateNext();

    ClassWindow& m_frame;
    std::size_t m_subject = 0;
    int m_category = 1;
};
