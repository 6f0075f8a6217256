// Printing a whole report to a PDF: the assignment report and the student information sheet
// of a class, laid out at the report font and printed page by page; and Print Class of the
// report cards, every student's card as one job, whose time per student stays flat.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "document/CGDoc.h"
#include "reports/AssignmentReport.h"
#include "platform/AppState.h"
#include "reports/ReportRequest.h"
#include "reports/StudentInfoSheet.h"
#include "reports/ReportKind.h"
#include "reports/ui/ReportPrinter.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum Kind { Assignment, StudentInfo, Card1, Card2 };

void SetUpPdf(QPrinter& printer, const QTemporaryDir& dir)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

void BM_PrintReportToPdf(benchmark::State& state)
{
    auto doc = ClassGenerator::Calculated(int(state.range(0)), 2, 10);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    const ReportRequest request = ReportRequest::For(*doc, 0, AppState::Global());
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, dir);
        const PageMetrics page = ReportPrinter::MetricsFor(printer);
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

void BM_PrintEveryReportCard(benchmark::State& state)
{
    auto doc = ClassGenerator::Calculated(int(state.range(0)), 4, 10);
    const ReportKind& kind = state.range(1) == Card1 ? ReportCard1::Kind() : ReportCard2::Kind();
    const ReportFont font = ReportFont::FromProfile(nullptr);
    ReportRequest request = ReportRequest::For(*doc, ReportRequest::kAllSubjects, AppState::Global());
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, dir);
        const PageMetrics page = ReportPrinter::MetricsFor(printer);
        const FontMeasurer measurer(font.font);
        std::vector<ReportLayout> layouts;
        layouts.reserve(doc->m_students.size());
        for (int student = 0; student < int(doc->m_students.size()); ++student) {
            request.student = student;
            layouts.push_back(kind.layout(request, measurer, page));
        }
        std::vector<const ReportLayout*> job;
        for (const ReportLayout& layout : layouts)
            job.push_back(&layout);
        ReportPrinter::Print(printer, job, font, {.batchMode = true});
    }
    StudentCounters::Set(state);
}
BENCHMARK(BM_PrintEveryReportCard)
    ->Args({100, Card1})->Args({1000, Card1})
    ->Args({100, Card2})->Args({1000, Card2})
    ->Unit(benchmark::kMillisecond);

} // namespace
