#pragma once

#include "shell/CommandSet.h"

class ClassWindow;

// The Grading menu's commands of the class in front: Calculate Grades, the weighting of
// the subject and its category weights, dropped scores, excluded and excused categories,
// missing assignments, decimal places, the grading periods' weights and, in a
// standards-based class, the subject averages on its reports. Each dialog's answer goes to
// one core operation, followed by the new grades and status texts on screen.
class GradingCommands : public CommandSet
{
public:
    explicit GradingCommands(ClassWindow& frame);

private:
    void OnCalculateGrades();
    void OnDropLowScore();
    void OnWeightedCategories();
    void OnUnweightedPoints();
    void OnCategoryWeights();
    void OnExcuseCategories();
    void OnShowDecimalPlaces();
    void OnGradingPeriodWeights();
    void OnDisplaySubjectAverages();
    // Rebuilds the panes of `category` (1 = the summary) when they are shown and asked
    // for, repaints the window and brings the status texts up to date.
    void ShowNewGrades(int category = 1);

    ClassWindow& m_frame;
};
