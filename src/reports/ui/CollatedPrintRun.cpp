#include "reports/ui/CollatedPrintRun.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/JobProgress.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBReportKindPane.h"

CollatedPrintRun::CollatedPrintRun(const ReportRequest& base, std::vector<CollatedReports::Entry> plan)
    : m_base(base)
    , m_plan(std::move(plan))
{
}

bool CollatedPrintRun::LayOut(const PageMetrics& page, JobProgress* progress)
{
    m_reports.clear();
    m_refusals = {};
    m_reports.reserve(m_plan.size());
    if (progress)
        progress->Begin(int(m_plan.size()));
    for (const CollatedReports::Entry& entry : m_plan) {
        if (progress && !progress->Step())
            return false;
        const ReportKind& kind = *entry.kind;
        ReportRequest request = m_base;
        request.student = entry.student;
        request.subject = kind.allSubjects ? ReportRequest::kAllSubjects : m_base.subject;
        if (!m_refusals.Reports(kind, request))
            continue;
        const CGBStudentRecord* student = m_base.doc->m_students[std::size_t(entry.student)].get();
        LaidOut report{.font = CGBReportKindPane::FontFor(kind), .secondLanguage = student && student->m_secondLanguage != 0};
        report.layout = kind.layout(request, FontMeasurer(report.font.font), page);
        m_reports.push_back(std::move(report));
    }
    return true;
}

bool CollatedPrintRun::Print(QPrinter& printer, const PrintChoice& choice) const
{
    if (m_reports.empty())
        return false;
    std::vector<ReportInJob> job;
    job.reserve(m_reports.size());
    for (const LaidOut& report : m_reports)
        job.push_back({&report.layout, &report.font, report.secondLanguage});
    return ReportPrinter::Print(printer, job, choice);
}
