#pragma once

#include <vector>

class ClassRecords;
class GradeRun;

// The grade calculation of a class's current subject, ClassRecords::CalculateGrades: the
// grades-up-to-date latch, the one-time warning about scores without a maximum, the
// hand-over to the subject's grading system (TotalPointsGrading, WeightedGrading,
// StandardsGrading) and the copy of each student's overall result into the student record.
// The missing-work column, the letter column and the question about empty categories serve
// all three systems.
class GradeCalculator
{
public:
    // Recalculates the current subject unless the latch is set (a calculation is running,
    // or the missing-maximum warning stopped the last one). A subject without a real
    // category is left alone, latch included. With invalidate the class window is
    // repainted when it shows the summary.
    static void CalculateGrades(ClassRecords& doc, bool invalidate);

    // Writes category k's missing count into summary column `column` of every counting row:
    // expected - scored - excused cells, written "missing/late" once the class has late
    // marks; empty when there is neither.
    static void FillMissingColumn(GradeRun& run, int column, int k, int expected);
    // The letter column (1 weighted, 2 total points) of a row.
    static void SetLetterCell(GradeRun& run, int row, float percent);
    // The excuse-empty marks of the categories; empty[k - 1] tells whether category k has
    // nothing to count. While other categories count and the class was never asked, the
    // teacher is asked once whether empty categories are excused.
    static void MarkEmptyCategories(GradeRun& run, const std::vector<bool>& empty);

private:
    static bool StoppedForMissingMaximum(GradeRun& run);
    static void Finish(GradeRun& run, int overallColumn, bool invalidate);
};
