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
#include "platform/AppState.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <charconv>

namespace {

const QString kTitle = QStringLiteral("Marklow Rudodiruv");
const QString kMissingMaximum = QStringLiteral(
    "Assignments have been entered without a maximum point value and calculation of averages will not be correct.\n\n"
    "Maximum values can be entered in the 2nd row of the gradebook or in the Assignment Information window.\n"
    "If you are entering letter grades or percents, 100 is a good value to use.");
const QString kExcuseEmptyTitle = QStringLiteral("Excuse Empty Categories");
const QString kExcuseEmptyText = QStringLiteral(
    "You have categories with no assignments entered. If those categories are not excused, your students grade "
    "will appear low. You can turn this feature on and off using the Grading menu.\n\n"
    "Do you want to excuse empty categories?");

// A subject the calculation can work on: its "Summary" and every category exist, and it
// has at least one real category.
bool Calculable(const CGBSubject* subject)
{
    if (!subject || subject->m_categories.size() < 2)
        return false;
    return std::all_of(subject->m_categories.begin(), subject->m_categories.end(),
        [](const auto& category) { return category != nullptr; });
}

} // namespace

void GradeCalculator::CalculateGrades(ClassRecords& doc, bool invalidate)
{
    if (!Calculable(doc.m_pCurrentSubject) || doc.m_gradesUpToDate)
        return;
    doc.m_gradesUpToDate = 1;
    doc.Observer().ClearSelection();
    doc.m_hasLateMarks = 0;
    GradeRun run(doc);
    if (doc.m_standardsBased) {
        StandardsGrading::Calculate(run);
        Finish(run, 0, invalidate);
        return;
    }
    if (StoppedForMissingMaximum(run))
        return;
    doc.m_gradesUpToDate = 1;
    const bool weighted = run.Subject().m_weighted != 0;
    if (weighted)
        WeightedGrading::Calculate(run);
    else
        TotalPointsGrading::Calculate(run);
    Finish(run, weighted ? 0 : 1, invalidate);
}

bool GradeCalculator::StoppedForMissingMaximum(GradeRun& run)
{
    ClassRecords& doc = run.Doc();
    if (doc.m_maxPointsWarned)
        return false;
    for (int k = 1; k <= run.CategoryCount(); ++k) {
        if (run.Category(k).m_excluded)
            continue;
        const CategoryScores& scores = run.Scores(k);
        for (int c = 0; c < scores.Columns(); ++c) {
            const CategoryScores::Column& column = scores.ColumnAt(c);
            if (column.hasHeader && !column.maximumText && column.hasScores) {
                doc.m_maxPointsWarned = 1;
                if (Prompt* prompt = AppState::Global().prompt)
                    prompt->Inform(kTitle, kMissingMaximum, Prompt::Icon::Warning);
                return true;
            }
        }
    }
    return false;
}

void GradeCalculator::Finish(GradeRun& run, int overallColumn, bool invalidate)
{
    if (invalidate && run.Doc().m_currentCategory == 1)
        run.Doc().Observer().Repaint();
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
        const int missing = expected - totals.scored - totals.excusedCount;
        const int late = totals.lateCount;
        if (missing == 0 && late == 0) {
            GradeRun::SetText(run.Cell(column, r), QString());
            continue;
        }
        constexpr int kIntChars = 11;
        char text[2 * kIntChars + 1];
        char* end = std::to_chars(text, text + kIntChars, missing).ptr;
        if (run.Doc().m_hasLateMarks) {
            *end = '/';
            end = std::to_chars(end + 1, end + 1 + kIntChars, late).ptr;
        }
        GradeRun::SetText(run.Cell(column, r), QLatin1StringView(text, end));
    }
    run.Modified(false);
}

void GradeCalculator::SetLetterCell(GradeRun& run, int row, float percent)
{
    const int column = run.Subject().m_weighted ? 1 : 2;
    GradeRun::SetText(run.Cell(column, row), run.LetterText(row, percent));
}

void GradeCalculator::MarkEmptyCategories(GradeRun& run, const std::vector<bool>& empty)
{
    ClassRecords& doc = run.Doc();
    const bool anyCounted = std::find(empty.begin(), empty.end(), false) != empty.end();
    for (int k = 1; k <= run.CategoryCount(); ++k) {
        const bool isEmpty = empty[std::size_t(k - 1)];
        Prompt* prompt = AppState::Global().prompt;
        if (isEmpty && !doc.m_excuseEmptyAsked && anyCounted && prompt) {
            const Prompt::Answer answer = prompt->Ask(kExcuseEmptyTitle, kExcuseEmptyText, Prompt::Icon::Question,
                Prompt::Buttons::YesNo);
            doc.m_excuseEmptyCategories = answer == Prompt::Answer::Yes ? 1 : 0;
            doc.m_excuseEmptyAsked = 1;
        }
        run.Category(k).m_excusedEmpty = isEmpty && doc.m_excuseEmptyCategories ? 1 : 0;
    }
}
