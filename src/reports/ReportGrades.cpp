#include "reports/ReportGrades.h"

#include "document/CGDoc.h"
#include "grading/GradeCalculation.h"
#include "model/CGBSubject.h"
#include "reports/ReportKind.h"

#include <algorithm>

bool ReportGrades::CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, bool excuseMissing)
{
    if (std::any_of(kinds.begin(), kinds.end(), [](const ReportKind* kind) { return kind && kind->readsGrades; }))
        return Calculate(doc, excuseMissing);
    return true;
}

bool ReportGrades::Calculate(CGDoc& doc, bool excuseMissing)
{
    GradeOptions options = GradeCalculation::ProgramOptions(doc.Program());
    options.excuseMissingAssignments = excuseMissing;
    for (const auto& subject : doc.m_subjects) {
        if (subject)
            GradeCalculation::RunWith(doc, *subject, options, false);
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
