#pragma once

#include "model/GradeFindings.h"
#include "model/GradeOptions.h"

#include <vector>

class CGBSubject;
class ClassRecords;
class GradeRun;

// The grade calculation as a query: Calculate works out one given subject of a class into
// its "Summary" and copies each student's overall result into the student record;
// CalculateAll does so for every subject. Neither asks or shows anything, reads no
// application state and leaves the class's current subject alone: what a run finds (a
// scored column without maximum, the empty-categories question, a category that drops
// every score) comes back as GradeFindings, and the caller shows it, asks, and runs again
// with the answer in GradeOptions (grading/GradeCalculation is how the program does it).
// Each subject has its own grades-up-to-date latch and missing-maximum finding.
class GradeCalculator
{
public:
    // Recalculates the subject unless it is up to date (UpToDate), when it changes nothing:
    // the class's late-marks flag and the students' averages stay those of the last run
    // that finished. A subject without a real category is left alone, latch included. With
    // invalidate the class window is repainted when it shows the summary.
    static GradeFindings Calculate(ClassRecords& doc, CGBSubject& subject, const GradeOptions& options,
        bool invalidate);
    // Calculates the subject unless it is up to date, as a report calculates it before it
    // is laid out, ahead of the teacher (while the program is idle): a report then finds it
    // up to date. Nothing else the teacher sees changes: the selection and the modified
    // marker stay as they were, and a run that finds something to tell (a scored column
    // without maximum, the empty-categories question, a category that drops every score)
    // leaves the latch clear, so that the next calculation the program runs tells it.
    static void CalculateAhead(ClassRecords& doc, CGBSubject& subject, bool excuseMissing);
    // Every subject of the class afresh, in order, each latch cleared first.
    static GradeFindings CalculateAll(ClassRecords& doc, const GradeOptions& options);
    // Whether the subject's latch holds: set by a calculation with the same missing-work
    // switch and decimal places that nothing invalidated since (ClassRecords::
    // InvalidateGrades), or by a run that the missing-maximum finding stopped.
    static bool UpToDate(const ClassRecords& doc, const CGBSubject& subject, const GradeOptions& options);
    // Whether Calculate would work on the subject: it has a real category and is not up to
    // date.
    static bool Due(const ClassRecords& doc, const CGBSubject& subject, const GradeOptions& options);
    // Lets the next calculation of the subject work afresh (the Calculate Grades command),
    // unless a run that the missing-maximum finding stopped holds the latch.
    static void Expire(CGBSubject& subject);
    // Reads up to `cells` more score cells (whole rows, at least one) of real category k of
    // the subject into the table the calculation keeps of them (CGBCategory::KeptScores),
    // as a calculation's first run would; nothing the teacher sees changes, the latch
    // included. A class just opened reads them ahead, a slice at a time, so that its first
    // calculation costs what a later one does. True once the category is read (or has
    // nothing to read).
    static bool ReadScoresAhead(CGBSubject& subject, int k, bool excuseMissing, int cells);

    // Writes category k's missing count into summary column `column` of every counting row:
    // expected - scored - excused cells, written "missing/late" once the class has late
    // marks; empty when there is neither.
    static void FillMissingColumn(GradeRun& run, int column, int k, int expected);
    // The letter column (1 weighted, 2 total points) of a row.
    static void SetLetterCell(GradeRun& run, int row, float percent);
    // The excuse-empty marks of the categories; empty[k - 1] tells whether category k has
    // nothing to count. While other categories count and the class was never asked, the
    // options' answer becomes the class's switch; false, with nothing marked, when the
    // question is to be asked first (GradeFindings::excuseEmptyQuestion).
    static bool MarkEmptyCategories(GradeRun& run, const std::vector<bool>& empty);

private:
    // Calculate without its checks; ahead as CalculateAhead runs it.
    static GradeFindings Run(ClassRecords& doc, CGBSubject& subject, const GradeOptions& options, bool invalidate,
        bool ahead);
    // A scored column without maximum that the teacher was not warned of.
    static bool HasScoresWithoutMaximum(GradeRun& run);
    static void Finish(GradeRun& run, int overallColumn, bool invalidate);
};
