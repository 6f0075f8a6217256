/*
 * Brings the grades in a class up to date before anything that shows them is laid out.
 * CalculateFor turns report kinds and a request into one flag per subject with ShownBy and passes
 * them to Calculate, which does the work. The flags set the order of the calculation and decide
 * the result; they do not limit which subjects are visited. CellsToCalculate walks the subjects
 * with the same options but only counts, so a cost can be told beforehand.
 */
#include "reports/ReportGrades.h"

#include "document/CGDoc.h"
#include "grading/GradeCalculation.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"

#include <algorithm>

namespace {

// The options of a report's calculation.
GradeOptions ReportOptions(CGDoc& doc, bool excuseMissing)
{
    GradeOptions options = GradeCalculation::ProgramOptions(doc.Program());
    options.excuseMissingAssignments = excuseMissing;
    return options;
}

// A subject a report of the chosen subjects lists: every one in a standards-based class.
bool ChosenForReports(const CGDoc& doc, const CGBSubject* subject)
{
    return subject && (doc.m_standardsBased || subject->m_selectedForReports);
}

} // namespace

ReportGrades::Shown ReportGrades::SubjectShown(const CGDoc& doc, int subject)
{
    // kAllSubjects is -1, so it fills the vector with true and fails the index test below. Any
    // other index out of range leaves every flag false. In a class of three, subject 1 gives
    // false, true, false.
    Shown shown(doc.m_subjects.size(), subject == ReportRequest::kAllSubjects);
    if (subject >= 0 && std::size_t(subject) < shown.size())
        shown[std::size_t(subject)] = true;
    return shown;
}

ReportGrades::Shown ReportGrades::ShownBy(
    const CGDoc& doc, std::span<const ReportKind* const> kinds, const ReportRequest& request)
{
    Shown shown(doc.m_subjects.size(), false);
    for (const ReportKind* kind : kinds) {
        if (!kind || !kind->readsGrades)
            continue;
        for (std::size_t s = 0; s < shown.size(); ++s) {
            const bool one = !kind->allSubjects && int(s) == request.subject;
            const bool every = kind->allSubjects && (!kind->chosenSubjects || ChosenForReports(doc, doc.m_subjects.Get(s)));
            // Flags are only ever added, so the order of the kinds does not matter. With request
            // subject 0, a one-subject kind and a kind of chosen subjects that finds only subject
            // 2 chosen together give true, false, true.
            shown[s] = shown[s] || one || every;
        }
    }
    return shown;
}

bool ReportGrades::Calculate(CGDoc& doc, bool excuseMissing, const Shown& shown)
{
    const GradeOptions options = ReportOptions(doc, excuseMissing);
    // The subjects shown first: a missing maximum is told once for the class and stops only
    // the calculation that finds it, which must be one of what the route shows when it can.
    for (const bool shownPass : {true, false}) {
        for (std::size_t s = 0; s < doc.m_subjects.size(); ++s) {
            CGBSubject* subject = doc.m_subjects[s].get();
            // A subject beyond the end of the flags counts as not shown, so each subject that
            // exists falls into exactly one pass. Flags false, true, false calculate subjects 1,
            // 0, 2 in that order.
            if (subject && (s < shown.size() && shown[s]) == shownPass)
                GradeCalculation::RunWith(doc, doc.Program(), *subject, options, false);
        }
    }
    // The answer is read from the subjects' own marks once both passes are done, so a stop in one
    // subject does not keep the others from being calculated.
    for (std::size_t s = 0; s < doc.m_subjects.size() && s < shown.size(); ++s) {
        const CGBSubject* subject = doc.m_subjects.Get(s);
        if (shown[s] && subject && subject->m_gradesUpToDate && subject->m_gradesStopped)
            return false;
    }
    return true;
}

bool ReportGrades::Calculate(CGDoc& doc, bool excuseMissing)
{
    return Calculate(doc, excuseMissing, SubjectShown(doc, ReportRequest::kAllSubjects));
}

bool ReportGrades::CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, const ReportRequest& request)
{
    // Returning here keeps a report without grades from starting a calculation, which could put
    // questions to the teacher.
    if (std::none_of(kinds.begin(), kinds.end(), [](const ReportKind* kind) { return kind && kind->readsGrades; }))
        return true;
    return Calculate(doc, request.excuseMissing, ShownBy(doc, kinds, request));
}

bool ReportGrades::CalculateFor(CGDoc& doc, const ReportKind& kind, const ReportRequest& request)
{
    // The array converts to a span, so the call below goes to the other overload and not back into
    // this one.
    const ReportKind* kinds[] = {&kind};
    return CalculateFor(doc, kinds, request);
}

std::size_t ReportGrades::CellsToCalculate(CGDoc& doc, const ReportKind& kind, bool excuseMissing)
{
    if (!kind.readsGrades)
        return 0;
    const GradeOptions options = ReportOptions(doc, excuseMissing);
    std::size_t cells = 0;
    for (const auto& subject : doc.m_subjects) {
        // Due gets the options Calculate would use, because the missing-work switch is part of
        // them.
        if (!subject || !GradeCalculator::Due(doc, *subject, options))
            continue;
        for (const auto& category : subject->m_categories)
            cells += category->m_cells.size();
    }
    return cells;
}
