/*
 * Lays out a plan of student reports in memory, then prints them as one job. LayOut has to run
 * before Print, which returns false while there are no reports.
 */
#include "reports/ui/CollatedPrintRun.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBReportKindPane.h"

CollatedPrintRun::CollatedPrintRun(const ReportRequest& base, std::vector<CollatedReports::Entry> plan)
    : m_run(base)
    , m_plan(std::move(plan))
{
}

bool CollatedPrintRun::LayOut(const PageMetrics& page, JobProgress* progress)
{
    // A repeated call replaces the earlier reports. A run that is stopped can leave some behind,
    // so check the result before printing.
    m_reports.clear();
    m_reports.reserve(m_plan.size());
    return m_run.Run(m_plan, progress, [&](const ReportKind& kind, const ReportRequest& request) {
        // The request needs a document and a valid student row; an empty record counts as not
        // using the second language.
        const CGBStudentRecord* student = request.doc->m_students[std::size_t(request.student)].get();
        LaidOut report{.font = CGBReportKindPane::FontFor(kind), .secondLanguage = student && student->m_secondLanguage != 0};
        report.layout = kind.layout(request, FontMeasurer(report.font.font), page);
        m_reports.push_back(std::move(report));
    });
}

bool CollatedPrintRun::Print(QPrinter& printer, const PrintChoice& choice) const
{
    if (m_reports.empty())
        return false;
    std::vector<ReportInJob> job;
    job.reserve(m_reports.size());
    // The job points into m_reports rather than copying, so the reports must stay in place until
    // printing returns.
    for (const LaidOut& report : m_reports)
        job.push_back({&report.layout, &report.font, report.secondLanguage});
    return ReportPrinter::Print(printer, job, choice);
}
