// Printing a whole report to a PDF: the assignment report and the student information sheet
// of a class, laid out at the report font and printed page by page.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "bench/ui/PdfJob.h"
#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/AssignmentReport.h"
#include "reports/ReportRequest.h"
#include "reports/StudentInfoSheet.h"
#include "reports/ui/ReportPrinter.h"

#include <benchmark/benchmark.h>

namespace {

enum Kind { Assignment, StudentInfo };

void BM_PrintReportToPdf(benchmark::State& state)
{
    auto doc = ClassGenerator::Calculated(int(state.range(0)), 2, 10);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    const ReportRequest request = ReportRequest::For(*doc, 0, AppState::Global());
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        const PageMetrics page
            = ReportPrinter::MetricsFor(PdfJob::SetUp(printer, dir, QStringLiteral("report.pdf")));
        const FontMeasurer measurer(font.font);
        const ReportLayout layout = state.range(1) == Assignment
            ? AssignmentReport(request).Layout(measurer, page)
            : StudentInfoSheet::Layout(request, measurer, page);
        ReportPrinter::Print(printer, layout, font, {.batchMode = true});
        pages = layout.PageCount();
    }
    StudentCounters::Set(state);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintReportToPdf)
    ->Args({100, Assignment})->Args({1000, Assignment})
    ->Args({100, StudentInfo})->Args({1000, StudentInfo})
    ->Unit(benchmark::kMillisecond);

} // namespace
