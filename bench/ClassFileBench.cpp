#include "bench/ClassGenerator.h"

#include "document/CGDoc.h"
#include "model/CGBCellRecord.h"
#include "platform/AppState.h"
#include "platform/AtomicFile.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <benchmark/benchmark.h>

// Opening and saving a class file against reading and writing the same number of bytes.
// Arguments: students, assignments in all (five categories).

namespace {

ClassShape Shape(const benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = 5;
    shape.assignments = int(state.range(1)) / shape.categories;
    shape.attendanceMarks = 20;
    return shape;
}

// A school year of attendance: 180 school days from September to June.
ClassShape SchoolYearShape(const benchmark::State& state)
{
    ClassShape shape = Shape(state);
    shape.attendanceMarks = 180;
    shape.attendanceMonths = 10;
    return shape;
}

// The bytes the heap holds for the program, from the allocator's own count, and the cells
// that live in their own pool.
double HeapBytes()
{
    return double(mallinfo2().uordblks) + double(CGBCellRecord::PooledBytes());
}

// A generated class written once into a temporary folder.
struct ClassFileFixture {
    explicit ClassFileFixture(const ClassShape& shape)
        : doc(ClassGenerator::Generate(shape))
        , path(dir.filePath(QStringLiteral("class.mkb")))
        , outPath(dir.filePath(QStringLiteral("out.mkb")))
    {
        doc->OnSaveDocument(path);
        bytes = FileBytes(path);
    }
    QTemporaryDir dir;
    std::unique_ptr<CGDoc> doc;
    QString path;
    QString outPath;
    QByteArray bytes;
};

void Report(benchmark::State& state, const QByteArray& bytes)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
}

// Opens the fixture's class in each iteration; the heap the open class holds is reported
// as heap_bytes.
void OpenClass(benchmark::State& state, const ClassShape& shape)
{
    ClassFileFixture f(shape);
    f.doc.reset();
    double heap = 0;
    for (auto _ : state) {
        const double before = HeapBytes();
        auto doc = std::make_unique<CGDoc>(AppState::Global());
        if (!doc->OnOpenDocument(f.path))
            state.SkipWithError("the class did not open");
        // Closing the class is not part of opening it.
        state.PauseTiming();
        heap = HeapBytes() - before;
        doc.reset();
        state.ResumeTiming();
    }
    Report(state, f.bytes);
    state.counters["heap_bytes"] = heap;
}

void BM_OpenClass(benchmark::State& state)
{
    OpenClass(state, Shape(state));
}

void BM_OpenSchoolYear(benchmark::State& state)
{
    OpenClass(state, SchoolYearShape(state));
}

void BM_ReadBytes(benchmark::State& state)
{
    ClassFileFixture f(Shape(state));
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    Report(state, f.bytes);
}

// Saves the class as a teacher does: opened from its file, its grades worked out by the
// first save (or by the Grade Summary) before the saves measured. The generated class
// itself is not saved: every text of its cells is a string of its own, where a class read
// from a file shares its short texts.
void BM_SaveClass(benchmark::State& state)
{
    ClassFileFixture f(Shape(state));
    f.doc.reset();
    CGDoc doc{AppState::Global()};
    if (!doc.OnOpenDocument(f.path))
        state.SkipWithError("the class did not open");
    doc.CalculateGrades(false);
    for (auto _ : state) {
        if (!doc.OnSaveDocument(f.outPath))
            state.SkipWithError("the class was not saved");
    }
    Report(state, f.bytes);
}

void BM_WriteBytes(benchmark::State& state)
{
    ClassFileFixture f(Shape(state));
    for (auto _ : state) {
        QFile file(f.outPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(f.bytes);
    }
    Report(state, f.bytes);
}

// The same bytes through the temporary file and rename that every save uses.
void BM_WriteBytesAtomically(benchmark::State& state)
{
    ClassFileFixture f(Shape(state));
    QString error;
    for (auto _ : state) {
        if (!AtomicFile::Write(f.outPath, f.bytes, &error))
            state.SkipWithError("the bytes were not written");
    }
    Report(state, f.bytes);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Args({250, 500})->Args({500, 500})->Args({1000, 500})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OpenClass)->Apply(Sizes);
BENCHMARK(BM_OpenSchoolYear)->Args({1000, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytes)->Apply(Sizes);
BENCHMARK(BM_SaveClass)->Apply(Sizes);
BENCHMARK(BM_WriteBytes)->Apply(Sizes);
BENCHMARK(BM_WriteBytesAtomically)->Apply(Sizes);
