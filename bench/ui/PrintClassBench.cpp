// Print Class of the subject report: every student's report laid out at the report font,
// then printed as one job to a PDF. Both halves should grow with the students alone.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "bench/ui/PdfJob.h"
#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportPrinter.h"
#include "studentreports/StudentReportRun.h"
#include "studentreports/SubjectReport.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<ReportLayout> LayOutClass(const CGDoc& doc, const FontMeasurer& measurer, const PageMetrics& page)
{
    StudentReportRun run(ReportRequest::For(doc, 0, AppState::Global()));
    std::vector<ReportLayout> layouts;
    layouts.reserve(doc.m_students.size());
    run.Run(StudentReportRun::Plan(SubjectReport::Kind(), std::vector<bool>(doc.m_students.size(), true)), nullptr,
        [&](const ReportKind& kind, const ReportRequest& request) { layouts.push_back(kind.layout(request, measurer, page)); });
    return layouts;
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
    const FontMeasurer measurer(font.font);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        const std::vector<ReportLayout> layouts = LayOutClass(*doc, measurer,
            ReportPrinter::MetricsFor(PdfJob::SetUp(printer, dir, QStringLiteral("class.pdf"))));
        pages = PdfJob::Pages(layouts);
        ReportPrinter::Print(printer, layouts, font, {.batchMode = true});
    }
    StudentCounters::Set(state);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintClassToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
