#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"
#include "reports/ui/ReportPrintJob.h"
#include "studentreports/StudentReportOutput.h"

#include <map>
#include <optional>

class JobProgress;
class QPrinter;
class StudentReportRun;
struct PrintChoice;

// The print job of a run over the students (Print Class, the collated reports): each
// report the run lays out for the printer's page, in its font, goes into one job as the
// printer takes it, so that the job holds the pages in flight only.
class StudentReportPrint : public StudentReportOutput
{
public:
    // `font`: every report's font (the report shown); none: each kind's own, each report
    // in its student's language (the collated reports).
    StudentReportPrint(QPrinter& printer, std::optional<ReportFont> font);

    // Prints the reports the run decided on as one job: the print dialog unless the choice
    // says not to, then the reports laid out and printed one by one, a progress step a
    // student; a stop abandons the job and leaves no file. False when nothing was printed:
    // no report to print, the dialog cancelled, the run stopped or the printer failed.
    bool Print(StudentReportRun& run, const PrintChoice& choice, JobProgress* progress);
    // The pages of the job.
    int Pages() const { return m_job.Pages(); }

    Form Takes() const override { return Form::Layout; }
    const TextMeasurer* MeasurerFor(const ReportKind& kind) override;
    const PageMetrics* Page() const override { return &m_page; }
    Delivery Take(const StudentReport& report) override;
    // A job that failed, or whose page range has been printed, takes nothing more.
    bool Closed() const override { return m_job.Failed() || m_job.PastRange(); }

private:
    struct Font {
        ReportFont font;
        FontMeasurer measurer;
    };
    const Font& FontOf(const ReportKind& kind);

    ReportPrintJob m_job;
    PageMetrics m_page;
    std::optional<ReportFont> m_font;
    std::map<const ReportKind*, Font> m_fonts;
};
