#pragma once

class GradeRun;

// Standards-based grading: scores are rubric levels; each category gives a student the
// mean level of the assessed assignments (weighted by assignment weight) and the subject the
// mean over all assessed assignments, or, for a weighted subject, the weighted mean of the
// category means. Means carry the class's decimal places and no percent sign. Summary
// columns: 0 overall mean, and for category k 2k - 1 mean, 2k missing count.
class StandardsGrading
{
public:
    static void Calculate(GradeRun& run);

    // Category k's mean of every counting student. Excused levels take no part in the mean,
    // and dropping removes exactly the dropped levels from sum and count.
    static void CalculateStandardCategory(GradeRun& run, int k);
    // Overall mean of a subject that is not weighted: the levels of all counted categories
    // together (nothing dropped), then the earlier-period cells.
    static void CalculateStandardMean(GradeRun& run);
    // Overall mean of a weighted subject: the category means times the weights; asks once
    // about categories nobody was assessed in. Then the earlier-period cells.
    static void CalculateStandardWeightedMean(GradeRun& run);
};
