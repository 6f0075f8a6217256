/*
 * Decides whether a subject needs calculating, hands the work to one of three grading systems, and
 * turns the outcome into findings and a latch on the subject. Calculate and CalculateAhead both
 * ask Due first and then share Run, which raises the latch, builds a GradeRun and lets the chosen
 * system fill the summary through it. When that system finishes, Finish copies the overall column
 * into the student records. A run that stops takes the latch down again, except for a missing
 * maximum that is reported, where the latch stays up and is marked as stopped.
 */
#include "model/GradeCalculator.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassObserver.h"
#include "model/ClassRecords.h"
#include "model/GradeRun.h"
#include "model/StandardsGrading.h"
#include "model/TotalPointsGrading.h"
#include "model/WeightedGrading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// A subject the calculation can work on: its "Summary" and every category exist, and it
// has at least one real category.
bool Calculable(const CGBSubject* subject)
{
    // Index 0 is the Summary, so two entries are the fewest that include a real category.
    if (!subject || subject->m_categories.size() < 2)
        return false;
    return std::all_of(subject->m_categories.begin(), subject->m_categories.end(),
        [](const auto& category) { return category != nullptr; });
}

} // namespace

GradeFindings GradeCalculator::Calculate(ClassRecords& doc, CGBSubject& subject, const GradeOptions& options,
    bool invalidate)
{
    if (!Due(doc, subject, options))
        return {};
    // Reached only when a run really follows, so a call for an up-to-date subject leaves the
    // selection alone.
    doc.Observer().ClearSelection();
    return Run(doc, subject, options, invalidate, false);
}

void GradeCalculator::CalculateAhead(ClassRecords& doc, CGBSubject& subject, bool excuseMissing)
{
    // No answer is given: a run that meets the empty-categories question stops there.
    GradeOptions options;
    options.excuseMissingAssignments = excuseMissing;
    if (!Due(doc, subject, options))
        return;
    // Read before Run, which can mark the class modified. A class that already had unsaved edits
    // must keep its marker, so the marker is reset only when it was clear here.
    const bool modified = doc.IsModified();
    const GradeFindings found = Run(doc, subject, options, true, true);
    // The warning is the program's calculation's to give: it finds the subject to work on.
    if (found.dropsEveryScore)
        Expire(subject);
    // Only the Summary's texts changed, which every save works out again.
    if (!modified)
        doc.SetModified(false, false);
}

GradeFindings GradeCalculator::Run(ClassRecords& doc, CGBSubject& subject, const GradeOptions& options,
    bool invalidate, bool ahead)
{
    GradeFindings found;
    // The class's late-marks flag and the students' averages are those of the last run that
    // finished: a run that stops puts back the flag it found.
    const std::uint8_t classLateMarks = doc.m_hasLateMarks;
    doc.GradesWritten();
    // The latch goes up before the work, and each path that stops below either takes it down or
    // marks it stopped. The switch and decimal places saved beside it are what UpToDate compares
    // later.
    subject.m_gradesUpToDate = 1;
    subject.m_gradesExcuseMissing = options.excuseMissingAssignments;
    subject.m_gradesDecimalPlaces = doc.m_decimalPlaces;
    subject.m_gradesStopped = false;
    // Starts from zero so that a flag from an earlier run cannot shape this one: FillMissingColumn
    // reads it to choose the form of its text.
    doc.m_hasLateMarks = 0;
    // Building the run reads the scores of every category, and HasScoresWithoutMaximum works on
    // those tables, so this must come before the checks below.
    GradeRun run(doc, subject, options);
    int overallColumn = 0;
    bool finished = false;
    // Tested first, so a standards-based subject never stops for a missing maximum.
    if (doc.m_standardsBased) {
        finished = StandardsGrading::Calculate(run);
    } else if (HasScoresWithoutMaximum(run)) {
        doc.m_hasLateMarks = classLateMarks;
        // Ahead of the teacher the warning is kept for the calculation that can give it.
        if (ahead) {
            subject.m_gradesUpToDate = 0;
            return found;
        }
        // This flag belongs to the class and silences HasScoresWithoutMaximum from here on. Once
        // the grades are invalidated, the next run calculates in spite of the missing maximum.
        doc.m_maxPointsWarned = 1;
        subject.m_gradesStopped = true;
        found.missingMaximum = true;
        return found;
    } else if (subject.m_weighted) {
        finished = WeightedGrading::Calculate(run);
    } else {
        finished = TotalPointsGrading::Calculate(run);
        overallColumn = 1;
    }
    // Read before the finished test, so that a run stopped for the question still reports it.
    found.dropsEveryScore = run.DropsEveryScore();
    if (!finished) {
        // Stopped for the empty-categories question: the next run, with the answer, calculates.
        subject.m_gradesUpToDate = 0;
        doc.m_hasLateMarks = classLateMarks;
        found.excuseEmptyQuestion = true;
        return found;
    }
    Finish(run, overallColumn, invalidate);
    // The class flag is overwritten by the next subject's run, so the subject keeps its own copy.
    subject.m_gradesLateMarks = doc.m_hasLateMarks;
    found.calculated = true;
    return found;
}

GradeFindings GradeCalculator::CalculateAll(ClassRecords& doc, const GradeOptions& options)
{
    GradeFindings found;
    for (const auto& subject : doc.m_subjects) {
        if (!subject)
            continue;
        // Cleared directly because Expire would leave a subject latched that a missing maximum had
        // stopped.
        subject->m_gradesUpToDate = 0;
        // The merged findings may hold both calculated and missingMaximum, since one subject can
        // stop while the next one finishes.
        found |= Calculate(doc, *subject, options, true);
    }
    return found;
}

bool GradeCalculator::UpToDate(const ClassRecords& doc, const CGBSubject& subject, const GradeOptions& options)
{
    if (!subject.m_gradesUpToDate)
        return false;
    // A stopped run wrote no grades that depend on the options, so changing them does not start it
    // again; only a cleared latch does.
    return subject.m_gradesStopped
        || (subject.m_gradesExcuseMissing == options.excuseMissingAssignments
            && subject.m_gradesDecimalPlaces == doc.m_decimalPlaces);
}

bool GradeCalculator::Due(const ClassRecords& doc, const CGBSubject& subject, const GradeOptions& options)
{
    return Calculable(&subject) && !UpToDate(doc, subject, options);
}

bool GradeCalculator::ReadScoresAhead(CGBSubject& subject, int k, bool excuseMissing, int cells)
{
    // Answers true when there is nothing to read, so a caller that repeats until the category is
    // read comes to an end.
    if (!Calculable(&subject) || k < 1 || std::size_t(k) >= subject.m_categories.size())
        return true;
    CGBCategory& category = *subject.m_categories[std::size_t(k)];
    // With 30 columns, 200 cells make 6 whole rows, while 20 cells would make 0 and are raised to
    // 1. The inner max avoids a division by zero for a category without columns.
    const int rows = std::max(1, cells / std::max<int>(category.m_columnCount, 1));
    return category.ReadScoresAhead(&subject, excuseMissing, rows);
}

void GradeCalculator::Expire(CGBSubject& subject)
{
    if (!subject.m_gradesStopped)
        subject.m_gradesUpToDate = 0;
}

bool GradeCalculator::HasScoresWithoutMaximum(GradeRun& run)
{
    if (run.Doc().m_maxPointsWarned)
        return false;
    for (int k = 1; k <= run.CategoryCount(); ++k) {
        if (run.Category(k).m_excluded)
            continue;
        const CategoryScores& scores = run.Scores(k);
        for (int c = 0; c < scores.Columns(); ++c) {
            const CategoryScores::Column& column = scores.ColumnAt(c);
            if (column.hasHeader && !column.maximumText && column.hasScores)
                return true;
        }
    }
    return false;
}

void GradeCalculator::Finish(GradeRun& run, int overallColumn, bool invalidate)
{
    // The summary is number 1 here, although it sits at index 0 of m_categories.
    if (invalidate && run.Doc().m_currentCategory == 1)
        run.Doc().Observer().Repaint();
    // Archived students are included: their cells keep earlier results, so the average copied from
    // them still matches the summary.
    for (int r = 0; r < run.Rows(); ++r) {
        CGBStudentRecord* student = run.Student(r);
        const CGBCellRecord* overall = run.Cell(overallColumn, r);
        if (student && overall)
            student->SetAverageText(overall->m_text);
    }
}

void GradeCalculator::FillMissingColumn(GradeRun& run, int column, int k, int expected)
{
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        const StudentTotals& totals = run.Totals(k, r);
        // With 10 expected, 7 scored and 1 excused, 2 are missing. If the class has late marks and
        // this student has one, the cell reads "2/1".
        const int missing = expected - totals.scored - totals.excusedCount;
        const int late = totals.lateCount;
        if (missing == 0 && late == 0) {
            GradeRun::SetText(run.Cell(column, r), QString());
            continue;
        }
        // Eleven characters hold the longest int, -2147483648, and the one extra is for the slash.
        // No terminator is needed because the view is built from two pointers.
        constexpr int kIntChars = 11;
        char text[2 * kIntChars + 1];
        char* end = std::to_chars(text, text + kIntChars, missing).ptr;
        if (run.Doc().m_hasLateMarks) {
            *end = '/';
            end = std::to_chars(end + 1, end + 1 + kIntChars, late).ptr;
        }
        GradeRun::SetText(run.Cell(column, r), QLatin1StringView(text, end));
    }
    run.Modified();
}

void GradeCalculator::SetLetterCell(GradeRun& run, int row, float percent)
{
    const int column = run.Subject().m_weighted ? 1 : 2;
    GradeRun::SetText(run.Cell(column, row), run.LetterText(row, percent));
}

bool GradeCalculator::MarkEmptyCategories(GradeRun& run, const std::vector<bool>& empty)
{
    ClassRecords& doc = run.Doc();
    const GradeOptions& options = run.Options();
    const bool anyCounted = std::find(empty.begin(), empty.end(), false) != empty.end();
    const bool anyEmpty = std::find(empty.begin(), empty.end(), true) != empty.end();
    // The question matters only when some categories are empty and others count. If all or none
    // are empty, the class's present switch is used without asking.
    if (anyEmpty && anyCounted && !doc.m_excuseEmptyAsked && options.askQuestions) {
        if (!options.excuseEmptyCategories)
            return false;
        doc.m_excuseEmptyCategories = *options.excuseEmptyCategories ? 1 : 0;
        doc.m_excuseEmptyAsked = 1;
    }
    // Every category is written, so a mark from an earlier run goes away once the category has
    // something to count. The vector must hold one entry per real category.
    for (int k = 1; k <= run.CategoryCount(); ++k)
        run.Category(k).m_excusedEmpty = empty[std::size_t(k - 1)] && doc.m_excuseEmptyCategories ? 1 : 0;
    return true;
}
