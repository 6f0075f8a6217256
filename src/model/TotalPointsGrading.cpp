/*
 * Computes grades from raw points in two passes over the summary's cells. The category pass stores
 * points earned as a cell's text and points possible as its value; the total pass adds up those
 * cells without going back to the scores, so it must run second. Excused and dropped work is
 * already out of the possible points by then.
 */
#include "model/TotalPointsGrading.h"

#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "model/GradeCalculator.h"
#include "model/GradeRun.h"

namespace {

const ShortText kExcused(QLatin1StringView("E"));

// A category's points cell: the points earned as its text and the points possible as its
// value, which the total adds up. The value is a result of its own: a student who scored
// nothing keeps the points possible while the text is cleared.
void SetPoints(CGBCellRecord* cell, const ShortText& text, float possible)
{
    GradeRun::SetText(cell, text);
    cell->m_value = possible;
}

} // namespace

bool TotalPointsGrading::Calculate(GradeRun& run)
{
    for (int k = 1; k <= run.CategoryCount(); ++k) {
        CalculateCategoryPoints(run, k);
        GradeCalculator::FillMissingColumn(run, 3 * k + 2, k, run.Possible(k).count);
    }
    CalculateTotalPoints(run);
    return true;
}

void TotalPointsGrading::CalculateCategoryPoints(GradeRun& run, int k)
{
    // Three overall columns plus three per category: two categories need 9 columns, and the second
    // one uses 6 to 8.
    run.GrowSummary(3 * (run.CategoryCount() + 1));
    CGBCategory& category = run.Category(k);
    CategoryScores& scores = run.Scores(k);
    const PointsPossible possible = run.Possible(k);
    category.SetTotalPoints(SaturateToInt32(possible.total));
    category.m_excusedEmpty = possible.count == 0 && run.Doc().m_excuseEmptyCategories ? 1 : 0;
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        CGBCellRecord* points = run.Cell(3 * k, r);
        if (!points)
            continue;
        const GradeRun::CountedPoints left = run.PointsLeft(k, r);
        const StudentTotals& totals = left.totals;
        if (left.nothingLeft) {
            SetPoints(points, kExcused, left.possible);
            GradeRun::SetText(run.Cell(3 * k + 1, r), kExcused);
            continue;
        }
        // The test is on the number of scores, not on the points, so a student with scores worth 0
        // still gets a number while one without any gets a blank.
        SetPoints(points, totals.scored != 0 ? run.NumberText(totals.earned) : ShortText(), left.possible);
        CGBCellRecord* percent = run.Cell(3 * k + 1, r);
        if (!percent)
            continue;
        ShortText text;
        // The order of these cases matters. Excused comes first: drops took all that counted, or
        // the excused count equals the category's count, which also holds at 0 and 0. A blank then
        // means nothing counted, and only counted work with no points possible or excused reads as
        // extra credit. Otherwise 18 of 24 gives 75, with the divisor held at 1 or more.
        if ((left.counted == 0 && left.drops != 0) || possible.count == totals.excusedCount)
            text = kExcused;
        else if (left.counted == 0)
            text = ShortText();
        else if (left.possible == 0 && totals.excusedPossible == 0)
            text = ShortText(QLatin1StringView("E.C."));
        else
            text = GradeRun::PercentText(totals.earned * 100.0f / (left.possible > 1 ? left.possible : 1.0f));
        GradeRun::SetText(percent, text);
    }
    category.ClearStaleDropMarks(scores);
    run.Modified();
}

void TotalPointsGrading::CalculateTotalPoints(GradeRun& run)
{
    CGBCategory& summary = run.Summary();
    summary.m_excusedEmpty = 0;
    const int categories = run.CategoryCount();
    for (int r = 0; r < run.Rows(); ++r) {
        if (!run.Counts(r))
            continue;
        float earned = 0;
        float possible = 0;
        for (int k = 1; 3 * k < summary.m_columnCount && k <= categories; ++k) {
            const CGBCellRecord* points = run.Cell(3 * k, r);
            if (!points)
                continue;
            const bool excluded = run.Category(k).m_excluded != 0;
            // Greying comes before the skip and receives the flag either way, so it is applied for
            // included categories as well.
            run.Grey(r, 3 * k, 3, excluded);
            if (excluded)
                continue;
            // Possible points come from the value and earned points from the text, as rounded
            // there: 18 of 20 and 45 of 50 make 63 of 70, or 90 percent.
            possible += points->m_value;
            earned += ParseFloatText(points->m_text);
        }
        GradeRun::SetText(run.Cell(0, r), earned != 0 ? run.NumberText(earned) : ShortText());
        const float percent = earned * 100.0f / (possible > 1 ? possible : 1.0f);
        // The letter is chosen from the unrounded percent, and also at 0, where the percent cell
        // is cleared.
        GradeCalculator::SetLetterCell(run, r, percent);
        GradeRun::SetText(run.Cell(1, r), percent != 0 ? GradeRun::PercentText(percent) : ShortText());
    }
    summary.BuildTermCells(run.Subject());
}
