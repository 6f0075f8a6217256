#pragma once

#include <QObject>

#include <cstddef>

class ClassWindow;

// Reads the score cells of a class window's class ahead while the program is idle, one
// category at a time, into the tables its calculation keeps (GradeCalculator::
// ReadScoresAhead). A class opened with Auto Calculate off has nothing calculated yet: the
// first report shown calculates it, and then costs what a later calculation does, while no
// idle step holds the window longer than one category takes to read.
class ScoresReadAhead : public QObject
{
public:
    // Starts once the window has been painted, so that nothing of it delays what the open
    // shows; ends when every category was read, or with the window.
    static void Start(ClassWindow& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScoresReadAhead(ClassWindow& frame);
    // Reads the next category and waits for the next idle moment; done after the last.
    void ReadNext();

    ClassWindow& m_frame;
    std::size_t m_subject = 0;
    int m_category = 1;
};
