#include "bench/ClassGenerator.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"

#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

enum System { TotalPoints, Weighted, Standards };

constexpr int kCategories = 5;

// One run after an edit: only the latch is cleared. Kept out of line so that a profiler can
// count the steady run alone (valgrind --toggle-collect=CalculateAfterEdit*).
[[gnu::noinline]] void CalculateAfterEdit(CGDoc& doc, CGBSubject& subject, const GradeOptions& options)
{
    subject.m_gradesUpToDate = 0;
    GradeCalculator::Calculate(doc, subject, options, false);
}

// The calculation query of one subject of a generated class: arguments students, assignments of
// the subject (spread over 5 categories), grading system and drop count of every category.
void BM_CalculateGrades(benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = kCategories;
    shape.assignments = int(state.range(1)) / kCategories;
    shape.weighted = state.range(2) == Weighted;
    shape.standardsBased = state.range(2) == Standards;
    shape.attendanceMarks = 0;
    auto doc = ClassGenerator::Generate(shape);
    for (auto& category : doc->SubjectInFront()->m_categories) {
        category->m_dropCount = std::int16_t(state.range(3));
        category->m_dropLowest = state.range(3) != 0;
    }
    CGBSubject& subject = *doc->SubjectInFront();
    const GradeOptions options;
    // The first run reads every cell; the runs measured find the category tables kept.
    GradeCalculator::Calculate(*doc, subject, options, false);
    for (auto _ : state)
        CalculateAfterEdit(*doc, subject, options);
    const double cells = double(shape.students) * shape.assignments * kCategories;
    state.counters["cells"] = cells;
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CalculationSizes(benchmark::internal::Benchmark* bench)
{
    for (int system : {TotalPoints, Weighted, Standards}) {
        bench->Args({40, 200, system, 0})->Args({300, 400, system, 0})->Args({1000, 500, system, 0});
        bench->Args({1000, 500, system, 2});
    }
}

// A weighted subject of five categories: arguments students and assignments in all.
ClassShape WeightedShape(const benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = kCategories;
    shape.assignments = int(state.range(1)) / kCategories;
    shape.weighted = true;
    return shape;
}

// An edit of one cell of the first category of a weighted subject and the calculation that
// follows it: a score, which its category reads again alone, or a column's maximum points,
// whose column alone is read again. Arguments: students, assignments of the subject and
// 0 for a score, 1 for a maximum.
void BM_EditAndCalculate(benchmark::State& state)
{
    ClassShape shape = WeightedShape(state);
    shape.attendanceMarks = 0;
    auto doc = ClassGenerator::Generate(shape);
    CGBSubject& subject = *doc->SubjectInFront();
    CGBCategory& category = *subject.Category(1);
    const bool maximum = state.range(2) != 0;
    CGBCellRecord& cell = maximum ? *category.HeaderCell(1, 3) : *category.Cell(7, 3);
    const QString texts[] = {cell.m_text, maximum ? QStringLiteral("37") : QStringLiteral("3")};
    const GradeOptions options;
    GradeCalculator::Calculate(*doc, subject, options, false);
    std::size_t edits = 0;
    for (auto _ : state) {
        cell.SetText(texts[++edits % 2]);
        GradeCalculator::Calculate(*doc, subject, options, false);
    }
}
BENCHMARK(BM_EditAndCalculate)->Args({1000, 500, 0})->Args({1000, 500, 1})->Unit(benchmark::kMillisecond);

// The first calculation of a class just read from its file (nothing calculated since, as
// with Auto Calculate off), against a later one that reads every cell again (the grades
// and the cells' tables invalidated). Arguments: students, assignments (five categories),
// 0 for the first, 1 for the later.
void BM_CalculateOpenedClass(benchmark::State& state)
{
    const ClassShape shape = WeightedShape(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.mkb"));
    ClassGenerator::Generate(shape)->OnSaveDocument(path);
    GradeOptions options;
    options.askQuestions = false;
    const bool later = state.range(2) != 0;
    std::unique_ptr<CGDoc> doc;
    for (auto _ : state) {
        state.PauseTiming();
        if (!doc || !later) {
            doc.reset();
            doc = std::make_unique<CGDoc>(AppState::Global());
            if (!doc->OnOpenDocument(path)) {
                state.SkipWithError("the class did not open");
                break;
            }
            if (later)
                GradeCalculator::CalculateAll(*doc, options);
        }
        doc->InvalidateGrades();
        state.ResumeTiming();
        for (const auto& subject : doc->m_subjects)
            GradeCalculator::Calculate(*doc, *subject, options, false);
    }
}
BENCHMARK(BM_CalculateOpenedClass)->Args({1000, 500, 0})->Args({1000, 500, 1})->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_CalculateGrades)->Apply(CalculationSizes)->Unit(benchmark::kMillisecond);
