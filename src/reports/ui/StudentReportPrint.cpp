/*
 * Feeds the reports of a run over students into one print job. Print begins the job and passes
 * itself to the run, which delivers reports through Take. MeasurerFor and Take use the same FontOf
 * entry for a kind, so its reports are drawn in the font they were measured with.
 */
#include "reports/ui/StudentReportPrint.h"

#include "model/CGBStudentRecord.h"
#include "platform/JobProgress.h"
#include "reports/ui/CGBReportKindPane.h"
#include "reports/ui/ReportPrinter.h"
#include "studentreports/StudentReportRun.h"

StudentReportPrint::StudentReportPrint(QPrinter& printer, std::optional<ReportFont> font)
    : m_job(printer)
    , m_page(ReportPrinter::MetricsFor(printer))
    , m_font(std::move(font))
{
}

const StudentReportPrint::Font& StudentReportPrint::FontOf(const ReportKind& kind)
{
    auto found = m_fonts.find(&kind);
    if (found == m_fonts.end()) {
        const ReportFont font = m_font.value_or(CGBReportKindPane::FontFor(kind));
        // Map nodes stay in place, so measurer pointers already handed out survive the adding of
        // other kinds.
        found = m_fonts.emplace(&kind, Font{font, FontMeasurer(font.font)}).first;
    }
    return found->second;
}

const TextMeasurer* StudentReportPrint::MeasurerFor(const ReportKind& kind)
{
    return &FontOf(kind).measurer;
}

StudentReportOutput::Delivery StudentReportPrint::Take(const StudentReport& report)
{
    // A font given for the whole run also turns the second language off.
    const bool secondLanguage = !m_font && report.student.m_secondLanguage != 0;
    if (m_job.Add(*report.layout, FontOf(*report.kind).font, secondLanguage))
        return {};
    return {StudentReportResults::Outcome::Failed};
}

bool StudentReportPrint::Print(StudentReportRun& run, const PrintChoice& choice, JobProgress* progress)
{
    if (run.Receiving() == 0)
        return false;
    PrintChoice job = choice;
    job.progress = nullptr; // the run steps a student at a time
    if (!m_job.Begin(job))
        return false;
    run.Deliver(*this, progress);
    // Asked before End, which would complete the document with the pages printed so far.
    if (progress && progress->Stopped()) {
        m_job.Abandon();
        return false;
    }
    return m_job.End();
}
