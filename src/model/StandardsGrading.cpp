/*
 * Turns rubric levels into mean levels and writes them to the summary's cells as text. The
 * category columns are filled first, with dropped levels taken out; the overall mean follows by
 * one of two paths. The unweighted path goes back to the level sums, so drops don't reach it,
 * while the weighted path reads the category means back from their cells and therefore depends on
 * the earlier pass.
 */
#include "model/StandardsGrading.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "model/GradeCalculator.h"
#include "model/GradeRun.h"

namespace {

// Whether nobody has an assessed or excused cell in category k.
bool NobodyAssessed(GradeRun& run, int k)
{
    // The scored count still includes excused levels here, so a single excused cell is enough to
    // make the category count as used.
    for (int r = 0; r < run.Rows(); ++r) {
        if (run.StandardTotals(k, r).scored != 0)
            return false;
    }
    return true;
}

// A student's levels in category k as its mean counts them, the dropped ones left out.
// Unless letters stand without a maximum (worth something only to the overall mean) the
// overall mean's sums serve, less the dropped levels, each of which counted its weight
// (the counts need no rounding while the weights are whole).
StudentTotals CategoryLevels(GradeRun& run, int k, int row, const DroppedScores& dropped)
{
    const CategoryScores& scores = run.Scores(k);
    // Subtracting works only when the shared sums hold exactly what the category mean counts and
    // the dropped weight converts to int without loss; otherwise the totals are gathered anew.
    if (scores.LettersWithoutMaximum() || !scores.WholeWeights())
        return run.Category(k).GetStudentStandardTotals(row, scores, true, dropped.count != 0);
    StudentTotals totals = run.StandardTotals(k, row);
    totals.earned -= dropped.earned;
    totals.scored -= int(dropped.weight);
    return totals;
}

} // namespace

bool StandardsGrading::Calculate(GradeRun& run)
{
    for (int k = 1; k <= run.CategoryCount(); ++k) {
        CGBCategory& category = run.Category(k);
        category.m_excusedEmpty = 0;
        CalculateStandardCategory(run, k);
        GradeCalculator::FillMissingColumn(run, 2 * k, k, category.CountLabelledAssignments());
    }
    // A false result passes straight to the caller, with the category means and missing counts
    // already written and the overall cells untouched.
    if (run.Subject().m_weighted)
        return CalculateStandardWeightedMean(run);
    CalculateStandardMean(run);
    return true;
}

void StandardsGrading::CalculateStandardCategory(GradeRun& run, int k)
{
    // Column 0 plus two per category: three categories need 7 columns, and the last pair is 5 and
    // 6.
    run.GrowSummary(2 * run.CategoryCount() + 1);
    CGBCategory& category = run.Category(k);
    CategoryScores& scores = run.Scores(k);
    const bool dropping = category.m_dropLowest != 0;
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        CGBCellRecord* cell = run.Cell(2 * k - 1, r);
        if (!cell)
            continue;
        const DroppedScores dropped = dropping ? category.DropLowScores(r, scores, false) : DroppedScores{};
        const StudentTotals totals = CategoryLevels(run, k, r, dropped);
        // Excused levels sit in the scored count and have to come off before dividing: 12 earned
        // with 5 scored and 1 excused gives 12 / 4 = 3. When nothing remains the cell is cleared,
        // which also avoids dividing by zero.
        const int assessed = totals.scored - totals.excusedCount;
        GradeRun::SetText(cell, assessed != 0 ? run.NumberText(totals.earned / float(assessed)) : ShortText());
    }
    category.ClearStaleDropMarks(scores);
    run.Modified();
}

void StandardsGrading::CalculateStandardMean(GradeRun& run)
{
    CGBCategory& summary = run.Summary();
    summary.m_excusedEmpty = 0;
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        float levels = 0;
        int assessed = 0;
        for (int k = 1; k <= run.CategoryCount(); ++k) {
            const CGBCategory& category = run.Category(k);
            if (category.m_excluded)
                continue;
            // Sums are pooled, not averaged per category: 12 over 4 and 4 over 2 give 16 / 6,
            // about 2.67, where the mean of the two means would be 2.5.
            const StudentTotals& totals = run.StandardTotals(k, r);
            levels += totals.earned;
            assessed += totals.scored - totals.excusedCount;
        }
        const float mean = assessed != 0 ? levels / float(assessed) : levels;
        GradeRun::SetText(run.Cell(0, r), mean != 0 ? run.NumberText(mean) : ShortText());
    }
    summary.BuildStandardTermCells(run.Subject());
}

bool StandardsGrading::CalculateStandardWeightedMean(GradeRun& run)
{
    std::vector<bool> empty;
    for (int k = 1; k <= run.CategoryCount(); ++k)
        empty.push_back(NobodyAssessed(run, k));
    // Entry k - 1 of the list stands for category k. This has to be settled before the loop below
    // writes an overall mean.
    if (!GradeCalculator::MarkEmptyCategories(run, empty))
        return false;
    CGBCategory& summary = run.Summary();
    summary.m_excusedEmpty = 0;
    const std::vector<std::uint32_t>& weights = run.Subject().m_weights;
    const int categories = run.CategoryCount();
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        float mean = 0;
        std::size_t i = 0;
        // The bound asks for both columns of the category, 2k - 1 and 2k. The weight index
        // advances with k even when a category is skipped, so weights stay paired with their
        // categories.
        for (int k = 1; 2 * k - 1 < summary.m_columnCount - 1 && k <= categories; ++k, ++i) {
            const CGBCellRecord* cell = run.Cell(2 * k - 1, r);
            if (!cell)
                continue;
            const bool excluded = run.Category(k).m_excluded != 0;
            run.Grey(r, 2 * k - 1, 2, excluded);
            if (excluded || i >= weights.size())
                continue;
            // Weights are in hundredths of a percent, hence the two divisions: 6000 and 4000 with
            // means 3 and 2 give 1.8 + 0.8 = 2.6. The mean comes from the cell's text, so it
            // enters with the decimals shown there.
            mean += float(weights[i]) / 100.0f / 100.0f * ParseFloatText(cell->m_text);
        }
        GradeRun::SetText(run.Cell(0, r), mean != 0 ? run.NumberText(mean) : ShortText());
    }
    summary.BuildStandardTermCells(run.Subject());
    return true;
}
