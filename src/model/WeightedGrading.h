#pragma once

class GradeRun;

// Weighted categories: each category gives a student a percent and the overall average is
// the sum of the percents times the category weights (hundredths of a percent, entry k - 1
// for category k). A category excused for a student ("E") leaves that student's average and
// the other weights are scaled up for that student alone. Summary columns: 0 overall
// average, 1 letter, and for category k 2k percent, 2k + 1 missing count.
class WeightedGrading
{
public:
    // Settles empty categories first, so that the answer holds for this calculation; false,
    // with nothing calculated, when the empty-categories question is to be asked.
    static bool Calculate(GradeRun& run);

    // Category k's percent of every counting student; a category that Calculate marked
    // excused-empty reads "E" for everyone.
    static void CalculateCategoryPercent(GradeRun& run, int k);
    // The average and letter of every counting student; an excluded category is greyed and
    // its weight is skipped. Then the earlier-period cells.
    static void CalculateWeightedAverage(GradeRun& run);
};
