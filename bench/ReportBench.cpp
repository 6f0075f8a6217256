/*
 * Times two reports, layout included, over generated classes of 100 and 1000 students, with the
 * class and the request built before the timed loop so that only the report work counts.
 */
#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/TextMeasurer.h"
#include "reports/AssignmentReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportRequest.h"
#include "reports/StudentInfoSheet.h"

#include <benchmark/benchmark.h>

namespace {

const FixedWidthMeasurer kFont(7, 15);

std::unique_ptr<CGDoc> ClassOf(const benchmark::State& state)
{
    return ClassGenerator::Calculated(int(state.range(0)), 4, 25);
}

// Needs a benchmark registered with an Arg, since the student count is read from range(0). At 100
// students and 5 ms a pass, per_student comes to 50 microseconds.
void Students(benchmark::State& state, std::int64_t items)
{
    StudentCounters::Set(state);
    state.counters["items"] = double(items);
}

// The assignment report of one assignment, ranked, laid out at a fixed-width font and
// written as its web page.
void BM_AssignmentReport(benchmark::State& state)
{
    auto doc = ClassOf(state);
    ReportRequest request = ReportRequest::For(*doc, 0, AppState::Global());
    request.column = 3;
    request.order = ReportRequest::Order::Ranked;
    std::int64_t items = 0;
    for (auto _ : state) {
        // Built anew each pass, so its construction is timed along with the layout and the page.
        const AssignmentReport report(request);
        const ReportLayout layout = report.Layout(kFont, PageMetrics{});
        CGBHTMLFile html;
        html.BeginPage();
        report.WriteHtml(html);
        html.EndPage();
        benchmark::DoNotOptimize(html.FileBytes());
        // Overwritten, not summed: the counter shows the body size of one layout, however many
        // passes run.
        items = std::int64_t(layout.body.size());
    }
    Students(state, items);
}

// The student information sheet of every student.
void BM_StudentInfoSheet(benchmark::State& state)
{
    auto doc = ClassOf(state);
    const ReportRequest request = ReportRequest::For(*doc, 0, AppState::Global());
    std::int64_t items = 0;
    for (auto _ : state) {
        const ReportLayout layout = StudentInfoSheet::Layout(request, kFont, PageMetrics{});
        // Keeps the compiler from discarding a layout whose content is otherwise unread.
        benchmark::DoNotOptimize(layout.body.data());
        items = std::int64_t(layout.body.size());
    }
    Students(state, items);
}

} // namespace

BENCHMARK(BM_AssignmentReport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudentInfoSheet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
