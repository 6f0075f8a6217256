// Printing every student's report of a per-student kind (the Student Report, the parent
// letter, report cards #1 and #2) of a class as one job to a PDF, as Print Class prints it:
// each student laid out through the report's descriptor, then all pages printed. The time
// per student stays flat.

#include "bench/ClassGenerator.h"
#include "bench/StudentCounters.h"
#include "bench/ui/PdfJob.h"
#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportKind.h"
#include "reports/ReportRequest.h"
#include "reports/ui/StudentReportPrint.h"
#include "studentreports/ParentLetter.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"
#include "studentreports/SubjectReport.h"
#include "studentreports/StudentReportCard.h"
#include "studentreports/StudentReportRun.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

enum StudentKind { Student, Letter, Card1, Card2, Subject, Deficiency };

const ReportKind& StudentKindOf(std::int64_t kind)
{
    switch (kind) {
    case Letter:
        return ParentLetter::Kind();
    case Card1:
        return ReportCard1::Kind();
    case Card2:
        return ReportCard2::Kind();
    case Subject:
        return SubjectReport::Kind(SubjectReport::Title::StudentReport);
    case Deficiency:
        return SubjectReport::Kind(SubjectReport::Title::Deficiency);
    default:
        return StudentReportCard::Kind();
    }
}

// Prints one kind's report of every student of a class of the given shape to a PDF and
// returns the pages; a report of one subject reports the first one.
int PrintEveryStudent(benchmark::State& state, const ClassShape& shape, const ReportKind& kind)
{
    auto doc = ClassGenerator::Generate(shape);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    const int subject = kind.allSubjects ? ReportRequest::kAllSubjects : 0;
    // A notice goes to the students whose average the subject's calculation gave.
    if (subject == 0)
        doc->CalculateGrades(false);
    const ReportRequest request = ReportRequest::For(*doc, subject, AppState::Global());
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        PdfJob::SetUp(printer, dir, QStringLiteral("students.pdf"));
        StudentReportRun run(*doc, {&kind}, std::vector<bool>(std::size_t(shape.students), true), request);
        run.SetCutoff(101); // a deficiency notice goes to every student
        run.Decide(nullptr);
        StudentReportPrint print(printer, font);
        print.Print(run, {.batchMode = true}, nullptr);
        pages = print.Pages();
    }
    return pages;
}

void BM_PrintStudentReportsToPdf(benchmark::State& state)
{
    const int pages = PrintEveryStudent(state,
        {.students = int(state.range(0)), .subjects = 3, .categories = 3, .assignments = 5}, StudentKindOf(state.range(1)));
    StudentCounters::Set(state);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintStudentReportsToPdf)
    ->Args({100, Student})->Args({1000, Student})
    ->Args({100, Letter})->Args({1000, Letter})
    ->Args({100, Card1})->Args({1000, Card1})
    ->Args({100, Card2})->Args({1000, Card2})
    ->Unit(benchmark::kMillisecond);

// The Student Report of every student of a class of 4 subjects of 5 weighted categories of
// 10 assignments: each report reads its own student's scores, so the time per student stays
// flat from 100 to 2,000 students.
void BM_PrintStudentReportsWeighted(benchmark::State& state)
{
    const ClassShape shape{
        .students = int(state.range(0)), .subjects = 4, .categories = 5, .assignments = 10, .weighted = true};
    const int pages = PrintEveryStudent(state, shape, StudentKindOf(state.range(1)));
    StudentCounters::Set(state);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintStudentReportsWeighted)
    ->Args({100, Student})->Args({1000, Student})->Args({2000, Student})
    ->Args({100, Letter})->Args({1000, Letter})->Args({2000, Letter})
    ->Args({100, Subject})->Args({1000, Subject})->Args({2000, Subject})
    ->Args({100, Deficiency})->Args({1000, Deficiency})->Args({2000, Deficiency})
    ->Unit(benchmark::kMillisecond);

} // namespace
