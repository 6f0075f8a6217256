/*
 * Works out how many points the current student needs on added work to reach a target average.
 * ProjectWhatIf brings the subject's grades up to date and then collects each category's earned
 * and possible points, through GetWhatIfCategoryTotals in an unweighted subject and
 * GetWhatIfCategoryPercent in a weighted one. Both take excused and dropped work off through
 * RemainingPoints and read scores under the program's missing-work switch. The target is a
 * fraction, 0.9 for 90 percent, while category percents run on a scale of 100.
 */
#include "grading/WhatIfProjection.h"

#include "grading/GradeCalculation.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/CategoryScores.h"
#include "model/ClassObserver.h"
#include "model/ClassRecords.h"
#include "model/FormatHelpers.h"
#include "model/GradeRun.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

const QString kNoWeight = QStringLiteral(
    "The category you selected has not been assigned a weight and scores will not count toward your average.");

// Returns null for 0 and below, so the summary can never be taken for a category of scores.
CGBCategory* CategoryOf(CGBSubject& subject, int k)
{
    return k >= 1 ? subject.Category(k) : nullptr;
}

// The subject's categories besides its "Summary".
int RealCategories(const CGBSubject& subject)
{
    return int(subject.m_categories.size()) - 1;
}

// Earned and remaining possible points after excused and dropped work.
WhatIfProjection::CategoryPoints RemainingPoints(AppState& program, CGBCategory& category,
    CategoryScores& scores, int row, const PointsPossible& possible, const StudentTotals& totals)
{
    WhatIfProjection::CategoryPoints points{0, possible.total, totals.earned};
    if (totals.excusedPossible != 0 && totals.excusedCount != 0)
        points.possible -= totals.excusedPossible;
    if (category.m_dropLowest) {
        // Dropped scores leave both sides of the fraction: dropping 2 of 10 from 80 of 100 leaves
        // 78 of 90. DropLowScores runs before the scores are asked whether every one was dropped.
        const DroppedScores dropped = category.DropLowScores(row, scores, false);
        if (scores.DropsEveryScore())
            GradeCalculation::WarnDropsEveryScore(program);
        points.possible -= dropped.possible;
        points.earned -= dropped.earned;
    }
    return points;
}

// A category's scores as the program's calculation reads them.
CategoryScores ScoresOf(const CGBSubject& subject, const AppState& program, const CGBCategory& category)
{
    return CategoryScores(
        category, &subject, GradeCalculation::ProgramOptions(program).excuseMissingAssignments);
}

} // namespace

float WhatIfProjection::ProjectWhatIf(
    ClassRecords& doc, CGBSubject& subject, AppState& program, int k, float target, int addedPoints)
{
    // Without a category or a current student there is nothing to project, and the row must not be
    // negative further down.
    if (RealCategories(subject) < 1 || doc.m_currentStudent < 0)
        return 0;
    doc.Observer().ClearSelection();
    doc.CalculateGrades(&subject, false);
    const int n = RealCategories(subject);
    if (!subject.m_weighted) {
        float earned = 0;
        float possible = 0;
        for (int i = 1; i <= n; ++i) {
            const CategoryPoints points = GetWhatIfCategoryTotals(doc, subject, program, i);
            earned += points.earned;
            possible += points.possible;
        }
        // With 150 of 200 points earned, 100 points added and a target of 0.9, the student needs
        // 0.9 * 300 - 150 = 120. The result is not limited: it exceeds the added points when the
        // target is out of reach and is negative when it is already passed.
        return target * (float(addedPoints) + possible) - earned;
    }
    const CGBCategory* chosen = CategoryOf(subject, k);
    const float share = chosen ? float(chosen->m_weight) / 100.0f : 0.0f;
    // A category that does not exist gets the same message as one without weight. The return also
    // keeps the share from being a divisor of 0 below.
    if (share == 0) {
        if (Prompt* prompt = program.prompt)
            prompt->Inform(ProgramName::kTitle, kNoWeight, Prompt::Icon::Warning);
        return 0;
    }
    const CategoryPoints own = GetWhatIfCategoryPercent(doc, subject, program, k);
    float others = 0;
    // Adds up what the other categories contribute to the average, in percent: 90 percent at a
    // weight of 60 adds 54.
    for (int i = 1; i <= n; ++i) {
        if (i != k)
            others += GetWhatIfCategoryPercent(doc, subject, program, i).percent
                * float(CategoryOf(subject, i)->m_weight) / 100.0f;
    }
    // Solves the weighted average for the new points. With 80 of 100 in a category of weight 40,
    // 54 from the others, 100 points added and a target of 0.8, it is 200 * (0.8 - 0.54) / 0.4 -
    // 80 = 50. Check: 130 of 200 is 65 percent, which adds 26 to the 54.
    return (float(addedPoints) + own.possible) * (target - others / 100.0f) / share - own.earned;
}

WhatIfProjection::CategoryPoints WhatIfProjection::GetWhatIfCategoryPercent(
    ClassRecords& doc, CGBSubject& subject, AppState& program, int k)
{
    CGBCategory* category = CategoryOf(subject, k);
    if (!category)
        return {};
    const int row = doc.m_currentStudent;
    CategoryScores scores = ScoresOf(subject, program, *category);
    const PointsPossible possible = category->GetPointsPossible(scores);
    const StudentTotals totals = category->GetStudentTotals(row, scores, true);
    const CGBCategory* summary = subject.Category(0);
    // A category whose possible points are all excused, or that has no summary cell for the
    // student, counts as 0 percent; its points are returned before excused and dropped work is
    // taken off.
    if (!summary || !summary->Cell(row, 2 * k) || possible.total == totals.excusedPossible)
        return {0, possible.total, totals.earned};
    CategoryPoints points = RemainingPoints(program, *category, scores, row, possible, totals);
    // Possible points of 1 or less are replaced by 1, which avoids dividing by 0 when dropping has
    // removed everything.
    points.percent = points.earned * 100.0f / (points.possible > 1 ? points.possible : 1.0f);
    return points;
}

WhatIfProjection::CategoryPoints WhatIfProjection::GetWhatIfCategoryTotals(
    ClassRecords& doc, CGBSubject& subject, AppState& program, int k)
{
    CGBCategory* category = CategoryOf(subject, k);
    CGBCategory* summary = subject.Category(0);
    if (!category || !summary)
        return {};
    // Asking for the totals also changes the class: the summary is grown here, and the category's
    // total below is stored as it stands before excused and dropped work is taken off.
    GradeRun::GrowSummary(doc, *summary, 3 * (RealCategories(subject) + 1));
    CategoryScores scores = ScoresOf(subject, program, *category);
    const PointsPossible possible = category->GetPointsPossible(scores);
    category->SetTotalPoints(SaturateToInt32(possible.total));
    const StudentTotals totals = category->GetStudentTotals(doc.m_currentStudent, scores, true);
    return RemainingPoints(program, *category, scores, doc.m_currentStudent, possible, totals);
}
