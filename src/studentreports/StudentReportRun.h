#pragma once

#include "reports/CollatedReports.h"
#include "reports/ReportRequest.h"
#include "reports/StudentRefusals.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class JobProgress;
struct ReportKind;

// The reports of a run over chosen students (Print Class, the collated reports, a print of
// every student from the developer program): each planned report whose kind refuses its
// student is left out and named with the reason; a notice goes only to the students on its
// side of the cut-off, and a student left out of it for having no average yet is named.
class StudentReportRun
{
public:
    // The request of every report: the run sets its student, and every subject for a kind
    // over all subjects.
    explicit StudentReportRun(const ReportRequest& base);

    // The notices' cut-off in percent instead of the class's own.
    void SetCutoff(float cutoff) { m_cutoff = cutoff; }

    // One kind's report of each chosen student, in roster order.
    static std::vector<CollatedReports::Entry> Plan(const ReportKind& kind, const std::vector<bool>& students);

    using Take = std::function<void(const ReportKind& kind, const ReportRequest& request)>;
    // Goes through the plan in order, one progress step a report, and hands each report its
    // student receives to `take`; false when the progress stopped the run.
    bool Run(const std::vector<CollatedReports::Entry>& plan, JobProgress* progress, const Take& take);

    // The reports the kinds refused, with the students and reasons.
    const StudentRefusals& Refusals() const { return m_refusals; }
    // The names of the students a notice left out for having no average yet, in order.
    const QStringList& WithoutAverage() const { return m_withoutAverage; }

private:
    // Whether the request's student receives the kind's report; notes why not.
    bool Receives(const ReportKind& kind, const ReportRequest& request);

    ReportRequest m_base;
    std::optional<float> m_cutoff;
    StudentRefusals m_refusals;
    QStringList m_withoutAverage;
};
