#pragma once

#include "reports/CollatedReports.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportFont.h"
#include "reports/ui/ReportPrinter.h"
#include "studentreports/StudentReportRun.h"

#include <vector>

class JobProgress;
class QPrinter;

// A run of collated reports: each report of the plan laid out through its kind for its
// student, in its kind's font and the student's language, then all of them printed as one
// job. A report whose kind refuses the student's request is left out and its refusal kept.
class CollatedPrintRun
{
public:
    CollatedPrintRun(const ReportRequest& base, std::vector<CollatedReports::Entry> plan);

    // Lays out every report for the page, one progress step each; false when the progress
    // stopped the run.
    bool LayOut(const PageMetrics& page, JobProgress* progress);
    // The reports laid out.
    int Count() const { return int(m_reports.size()); }
    // The reports of chosen students that their kinds refused.
    const StudentRefusals& Refusals() const { return m_run.Refusals(); }
    // One job of every report laid out; false when nothing was printed.
    bool Print(QPrinter& printer, const PrintChoice& choice) const;

private:
    struct LaidOut {
        ReportLayout layout{};
        ReportFont font{};
        bool secondLanguage = false;
    };

    StudentReportRun m_run;
    std::vector<CollatedReports::Entry> m_plan;
    std::vector<LaidOut> m_reports;
};
