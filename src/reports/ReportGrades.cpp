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

void ReportGrades::Calculate(CGDoc& doc, bool excuseMissing)
{
    GradeOptions options;
    options.excuseMissingAssignments = excuseMissing;
    options.askQuestions = false;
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
