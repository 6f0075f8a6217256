// Print Class of the subject report: every student's report laid out at the report font,
// and the whole run printed as one job to a PDF, each report as the printer takes it. Both
// should grow with the students alone.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "bench/ui/PdfJob.h"
#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportPrinter.h"
#include "reports/ui/StudentReportPrint.h"
#include "studentreports/StudentReportRun.h"
#include "studentreports/SubjectReport.h"

#include <benchmark/benchmark.h>

namespace {

// The layouts of a run, counted and dropped.
class LayoutPages : public StudentReportOutput
{
public:
    LayoutPages(const FontMeasurer& measurer, const PageMetrics& page)
        : m_measurer(measurer)
        , m_page(page)
    {
    }
    Form Takes() const override { return Form::Layout; }
    const TextMeasurer* MeasurerFor(const ReportKind&) override { return &m_measurer; }
    const PageMetrics* Page() const override { return &m_page; }
    Delivery Take(const StudentReport& report) override
    {
        pages += report.layout->PageCount();
        return {};
    }
    int pages = 0;

private:
    const FontMeasurer& m_measurer;
    PageMetrics m_page;
};

StudentReportRun ClassRun(CGDoc& doc)
{
    return StudentReportRun(doc, {&SubjectReport::Kind()}, std::vector<bool>(doc.m_students.size(), true),
        ReportRequest::For(doc, 0, AppState::Global()));
}

int LayOutClass(CGDoc& doc, const FontMeasurer& measurer, const PageMetrics& page)
{
    LayoutPages output(measurer, page);
    StudentReportRun run = ClassRun(doc);
    run.Deliver(output, nullptr);
    return output.pages;
}

// The layouts of every student's report.
void BM_PrintClassLayout(benchmark::State& state)
{
    auto doc = ClassGenerator::Calculated(int(state.range(0)), 3, 10);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    const FontMeasurer measurer(font.font);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    const PageMetrics page
        = ReportPrinter::MetricsFor(PdfJob::SetUp(printer, dir, QStringLiteral("class.pdf")));
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutClass(*doc, measurer, page));
    StudentCounters::Set(state);
}
BENCHMARK(BM_PrintClassLayout)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The layouts and the PDF of the whole job.
void BM_PrintClassToPdf(benchmark::State& state)
{
    auto doc = ClassGenerator::Calculated(int(state.range(0)), 3, 10);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        PdfJob::SetUp(printer, dir, QStringLiteral("class.pdf"));
        StudentReportRun run = ClassRun(*doc);
        run.Decide(nullptr);
        StudentReportPrint print(printer, font);
        print.Print(run, {.batchMode = true}, nullptr);
        pages = print.Pages();
    }
    StudentCounters::Set(state);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintClassToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
