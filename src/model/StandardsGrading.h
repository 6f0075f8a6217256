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
    // False, with the weighted mean not written, when the empty-categories question is to
    // be asked (GradeCalculator::MarkEmptyCategories).
    static bool Calculate(GradeRun& run);

    // Category k's mean of every counting student. Excused levels take no part in the mean,
    // and dropping removes exactly the dropped levels from sum and count.
    static void CalculateStandardCategory(GradeRun& run, int k);
    // Overall mean of a subject that is not weighted: the levels of all counted categories
    // together (nothing dropped), then the earlier-period cells.
    static void CalculateStandardMean(GradeRun& run);
    // Overall mean of a weighted subject: the category means times the weights, once the
    // categories nobody was assessed in are settled (false when the question is to be
    // asked first). Then the earlier-period cells.
    static bool CalculateStandardWeightedMean(GradeRun& run);
};
