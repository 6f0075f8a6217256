#pragma once

class GradeRun;

// Unweighted total points: a student's grade is the points earned over all counted
// categories divided by the points they offered. Summary columns: 0 total points, 1 overall
// percent, 2 letter, and for category k 3k points, 3k + 1 percent, 3k + 2 missing count.
class TotalPointsGrading
{
public:
    // Always true: total points ask nothing.
    static bool Calculate(GradeRun& run);

    // Category k's points and percent of every counting student. The points cell keeps the
    // student's points possible after excused and dropped work in its value.
    static void CalculateCategoryPoints(GradeRun& run, int k);
    // The totals, percent and letter of every counting student; an excluded category is
    // greyed and left out. Then the earlier-period cells.
    static void CalculateTotalPoints(GradeRun& run);
};
