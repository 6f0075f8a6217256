// Printing a whole report to a PDF: the assignment report and the student information sheet
// of a class, laid out at the report font and printed page by page; and the discipline
// referral of a name that is one long word, cut into lines at the report font.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "bench/ui/PdfJob.h"
#include "discipline/DisciplineReferral.h"
#include "discipline/ReferralForm.h"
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

// The form of a name of N characters without a blank, laid out once: a font keeps the widths
// it measured, so a second layout of the same name would measure nothing.
void BM_LayOutReferralOfALongWord(benchmark::State& state)
{
    ReferralForm form;
    for (int i = 0; i < state.range(0); ++i)
        form.name += QChar(u'a' + i % 26);
    const FontMeasurer measurer(ReportFont::FromProfile(nullptr).font);
    for (auto _ : state)
        benchmark::DoNotOptimize(DisciplineReferral::Layout(form, measurer));
}
BENCHMARK(BM_LayOutReferralOfALongWord)
    ->Arg(16 * 1024)->Arg(32 * 1024)->Arg(64 * 1024)
    ->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
