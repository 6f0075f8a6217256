#include "bench/ClassGenerator.h"

#include "document/CGDoc.h"
#include "exchange/ExportClass.h"
#include "exchange/GradeSummaryExport.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kExportCategories = 5;

// A calculated class of a given size and grading system: arguments students, assignments
// of the subject (spread over 5 categories) and whether the subject is weighted.
std::unique_ptr<CGDoc> CalculatedClass(const benchmark::State& state)
{
    return ClassGenerator::Calculated(
        int(state.range(0)), kExportCategories, int(state.range(1)) / kExportCategories, state.range(2) != 0);
}

void Report(benchmark::State& state, std::size_t bytes)
{
    state.counters["bytes"] = double(bytes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

// The grade-summary file of the current subject, student names.
void BM_SummaryExport(benchmark::State& state)
{
    auto doc = CalculatedClass(state);
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray csv = GradeSummaryExport::SummaryCsv(cls, StudentField::Names);
        bytes = std::size_t(csv.size());
        benchmark::DoNotOptimize(csv.constData());
    }
    Report(state, bytes);
}

// Every category's file of the current subject: all the class's scores, written once.
void BM_CategoryExports(benchmark::State& state)
{
    auto doc = CalculatedClass(state);
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int k = 1; k <= kExportCategories; ++k) {
            const QByteArray csv = GradeSummaryExport::CategoryCsv(cls, k, StudentField::Names, QStringLiteral("School"));
            bytes += std::size_t(csv.size());
            benchmark::DoNotOptimize(csv.constData());
        }
    }
    Report(state, bytes);
}

void ExportSizes(benchmark::internal::Benchmark* bench)
{
    for (int weighted : {0, 1})
        bench->Args({40, 200, weighted})->Args({1000, 500, weighted});
}

} // namespace

BENCHMARK(BM_SummaryExport)->Apply(ExportSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryExports)->Apply(ExportSizes)->Unit(benchmark::kMillisecond);
