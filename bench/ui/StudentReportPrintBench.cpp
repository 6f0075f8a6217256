// Printing every student's Student Report (or parent letter) of a class as one job to a
// PDF: each student laid out through the report's descriptor, then all pages printed.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportPrinter.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/StudentReportCard.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_PrintStudentReportsToPdf(benchmark::State& state)
{
    const int students = int(state.range(0));
    auto doc = ClassGenerator::Generate({.students = students, .subjects = 3, .categories = 3, .assignments = 5});
    const ReportKind& kind = state.range(1) == 0 ? StudentReportCard::Kind() : ParentLetter::Kind();
    const ReportFont font = ReportFont::FromProfile(nullptr);
    ReportRequest request = ReportRequest::For(*doc, ReportRequest::kAllSubjects, AppState::Global());
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("students.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        const PageMetrics page = ReportPrinter::MetricsFor(printer);
        const FontMeasurer measurer(font.font);
        std::vector<ReportLayout> layouts;
        layouts.reserve(std::size_t(students));
        for (int student = 0; student < students; ++student) {
            request.student = student;
            layouts.push_back(kind.layout(request, measurer, page));
        }
        std::vector<const ReportLayout*> job;
        pages = 0;
        for (const ReportLayout& layout : layouts) {
            job.push_back(&layout);
            pages += layout.PageCount();
        }
        ReportPrinter::Print(printer, job, font, {.batchMode = true});
    }
    StudentCounters::Set(state);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintStudentReportsToPdf)
    ->Args({100, 0})->Args({1000, 0})
    ->Args({100, 1})->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
