/*
 * Grades by category percents and weights. Empty categories are settled first, since the percent
 * pass reads their excused flag; the average then reads the percents back from the summary cells.
 * A category reading "E" hands its weight to the others for that student alone.
 */
#include "model/WeightedGrading.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "model/GradeCalculator.h"
#include "model/GradeRun.h"

#include <numeric>

namespace {

const QString kExcusedMark = QStringLiteral("E");

// Takes the weight of every category that reads "E" for the student out and scales the
// others up to a whole again: each entry becomes entry x 100 / (sum / 100), cut to whole
// hundredths, once per excused category.
void ReweightForExcused(const GradeRun& run, int row, std::vector<std::uint32_t>& weights)
{
    const int columns = run.Summary().m_columnCount;
    for (int k = 1; 2 * k < columns; ++k) {
        const CGBCellRecord* cell = run.Cell(2 * k, row);
        if (!cell || cell->m_text != kExcusedMark || std::size_t(k - 1) >= weights.size())
            continue;
        // The weight is cleared before summing so that the rest fill the whole: 5000, 3000 and
        // 2000 with the third excused sum to 80, giving 6250 and 3750. If no weight remains, the
        // zeros stay and the division is skipped.
        weights[std::size_t(k - 1)] = 0;
        const float sum = float(std::accumulate(weights.begin(), weights.end(), std::uint64_t(0))) / 100.0f;
        if (sum <= 0)
            continue;
        for (std::uint32_t& weight : weights)
            weight = std::uint32_t(SaturateToInt32(float(std::uint64_t(weight) * 100) / sum));
    }
}

} // namespace

bool WeightedGrading::Calculate(GradeRun& run)
{
    std::vector<bool> empty;
    for (int k = 1; k <= run.CategoryCount(); ++k)
        empty.push_back(run.Possible(k).count == 0);
    // Stopping here leaves the category percents, missing counts and averages unwritten.
    if (!GradeCalculator::MarkEmptyCategories(run, empty))
        return false;
    for (int k = 1; k <= run.CategoryCount(); ++k) {
        CalculateCategoryPercent(run, k);
        GradeCalculator::FillMissingColumn(run, 2 * k + 1, k, run.Possible(k).count);
    }
    CalculateWeightedAverage(run);
    return true;
}

void WeightedGrading::CalculateCategoryPercent(GradeRun& run, int k)
{
    CGBCategory& category = run.Category(k);
    CategoryScores& scores = run.Scores(k);
    const PointsPossible possible = run.Possible(k);
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        CGBCellRecord* cell = run.Cell(2 * k, r);
        if (!cell)
            continue;
        const StudentTotals& totals = run.Totals(k, r);
        // Without the test for 0, a category offering no points would match 0 against 0 and read
        // as excused for a student with nothing excused.
        const bool allExcused = possible.total != 0 && totals.excusedPossible == possible.total;
        if (allExcused || category.m_excusedEmpty) {
            GradeRun::SetText(cell, kExcusedMark);
            continue;
        }
        const GradeRun::CountedPoints left = run.PointsLeft(k, r);
        if (left.nothingLeft) {
            GradeRun::SetText(cell, kExcusedMark);
            continue;
        }
        // Holding the divisor at 1 or more avoids dividing by zero when the counted work offers no
        // points.
        const float percent = left.totals.earned * 100.0f / (left.possible > 1 ? left.possible : 1.0f);
        GradeRun::SetText(cell, left.counted != 0 ? GradeRun::PercentText(percent) : ShortText());
    }
    category.ClearStaleDropMarks(scores);
    run.Modified();
}

void WeightedGrading::CalculateWeightedAverage(GradeRun& run)
{
    CGBCategory& summary = run.Summary();
    const int categories = run.CategoryCount();
    std::vector<std::uint32_t> weights;
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        // A fresh copy for each counting student, because the reweighting changes it in place and
        // one student's excuses must not carry over to the next.
        weights = run.Subject().m_weights;
        ReweightForExcused(run, r, weights);
        float average = 0;
        std::size_t i = 0;
        // The weight index moves with k through skipped categories too, keeping entry k - 1 with
        // category k.
        for (int k = 1; 2 * k < summary.m_columnCount && k <= categories; ++k, ++i) {
            const CGBCellRecord* cell = run.Cell(2 * k, r);
            if (!cell)
                continue;
            const bool excluded = run.Category(k).m_excluded != 0;
            run.Grey(r, 2 * k, 2, excluded);
            if (excluded || i >= weights.size())
                continue;
            // Weights are hundredths of a percent: 6250 and 3750 with 80 and 60 percent give 50 +
            // 22.5 = 72.5. An excused category's weight is already 0, so its "E" adds nothing.
            average += float(weights[i]) / 100.0f / 100.0f * ParseFloatText(cell->m_text);
        }
        // The letter takes the average before it is rounded for display, and is set even when the
        // average is 0 and its cell is cleared.
        GradeCalculator::SetLetterCell(run, r, average);
        GradeRun::SetText(run.Cell(0, r), average != 0 ? GradeRun::PercentText(average) : ShortText());
    }
    summary.BuildTermCells(run.Subject());
}
