#include "reports/ReportGrades.h"

#include "document/CGDoc.h"
#include "grading/GradeCalculation.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "reports/ReportKind.h"

#include <algorithm>

bool ReportGrades::CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, bool excuseMissing)
{
    if (std::any_of(kinds.begin(), kinds.end(), [](const ReportKind* kind) { return kind && kind->readsGrades; }))
        return Calculate(doc, excuseMissing);
    return true;
}

namespace {

// The options of a report's calculation.
GradeOptions ReportOptions(CGDoc& doc, bool excuseMissing)
{
    GradeOptions options = GradeCalculation::ProgramOptions(doc.Program());
    options.excuseMissingAssignments = excuseMissing;
    return options;
}

} // namespace

bool ReportGrades::Calculate(CGDoc& doc, bool excuseMissing)
{
    const GradeOptions options = ReportOptions(doc, excuseMissing);
    for (const auto& subject : doc.m_subjects) {
        if (subject)
            GradeCalculation::RunWith(doc, doc.Program(), *subject, options, false);
    }
    return std::none_of(doc.m_subjects.begin(), doc.m_subjects.end(), [](const auto& subject) {
        return subject && subject->m_gradesUpToDate && subject->m_gradesStopped;
    });
}

bool ReportGrades::CalculateFor(CGDoc& doc, const ReportKind& kind, bool excuseMissing)
{
    const ReportKind* kinds[] = {&kind};
    return CalculateFor(doc, kinds, excuseMissing);
}

std::size_t ReportGrades::CellsToCalculate(CGDoc& doc, const ReportKind& kind, bool excuseMissing)
{
    if (!kind.readsGrades)
        return 0;
    const GradeOptions options = ReportOptions(doc, excuseMissing);
    std::size_t cells = 0;
    for (const auto& subject : doc.m_subjects) {
        if (!subject || !GradeCalculator::Due(doc, *subject, options))
            continue;
        for (const auto& category : subject->m_categories)
            cells += category->m_cells.size();
    }
    return cells;
}
