#include "reports/ReportGrades.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "reports/ReportKind.h"

#include <algorithm>

void ReportGrades::CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, bool excuseMissing)
{
    if (std::any_of(kinds.begin(), kinds.end(), [](const ReportKind* kind) { return kind && kind->readsGrades; }))
        Calculate(doc, excuseMissing);
}

namespace {

// The options of a report's calculation: it asks nothing.
GradeOptions ReportOptions(bool excuseMissing)
{
    GradeOptions options;
    options.excuseMissingAssignments = excuseMissing;
    options.askQuestions = false;
    return options;
}

} // namespace

void ReportGrades::Calculate(CGDoc& doc, bool excuseMissing)
{
    const GradeOptions options = ReportOptions(excuseMissing);
    for (const auto& subject : doc.m_subjects) {
        if (subject)
            GradeCalculator::Calculate(doc, *subject, options, false);
    }
}

void ReportGrades::CalculateFor(CGDoc& doc, const ReportKind& kind, bool excuseMissing)
{
    const ReportKind* kinds[] = {&kind};
    CalculateFor(doc, kinds, excuseMissing);
}

bool ReportGrades::Due(const CGDoc& doc, const ReportKind& kind, bool excuseMissing)
{
    const GradeOptions options = ReportOptions(excuseMissing);
    return kind.readsGrades && std::any_of(doc.m_subjects.begin(), doc.m_subjects.end(), [&](const auto& subject) {
        return subject && GradeCalculator::Due(doc, *subject, options);
    });
}
