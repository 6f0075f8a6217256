#include "bench/ClassGenerator.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/GradeCalculator.h"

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
    for (auto& category : doc->m_pCurrentSubject->m_categories) {
        category->m_dropCount = std::int16_t(state.range(3));
        category->m_dropLowest = state.range(3) != 0;
    }
    CGBSubject& subject = *doc->m_pCurrentSubject;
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

} // namespace

BENCHMARK(BM_CalculateGrades)->Apply(CalculationSizes)->Unit(benchmark::kMillisecond);
