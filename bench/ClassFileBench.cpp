#include "bench/ClassGenerator.h"

#include "document/AtomicFile.h"
#include "document/CGDoc.h"

#include <QFile>
#include <QTemporaryDir>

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

// A generated class written once into a temporary folder.
struct ClassFileFixture {
    explicit ClassFileFixture(const benchmark::State& state)
        : doc(ClassGenerator::Generate(Shape(state)))
        , path(dir.filePath(QStringLiteral("class.mkb")))
        , outPath(dir.filePath(QStringLiteral("out.mkb")))
    {
        QString error;
        doc->OnSaveDocument(path);
        AtomicFile::Read(path, &bytes, &error);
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

void BM_OpenClass(benchmark::State& state)
{
    ClassFileFixture f(state);
    for (auto _ : state) {
        auto doc = std::make_unique<CGDoc>();
        if (!doc->OnOpenDocument(f.path))
            state.SkipWithError("the class did not open");
        // Closing the class is not part of opening it.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    Report(state, f.bytes);
}

void BM_ReadBytes(benchmark::State& state)
{
    ClassFileFixture f(state);
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    Report(state, f.bytes);
}

void BM_SaveClass(benchmark::State& state)
{
    ClassFileFixture f(state);
    for (auto _ : state) {
        if (!f.doc->OnSaveDocument(f.outPath))
            state.SkipWithError("the class was not saved");
    }
    Report(state, f.bytes);
}

void BM_WriteBytes(benchmark::State& state)
{
    ClassFileFixture f(state);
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
    ClassFileFixture f(state);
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
BENCHMARK(BM_ReadBytes)->Apply(Sizes);
BENCHMARK(BM_SaveClass)->Apply(Sizes);
BENCHMARK(BM_WriteBytes)->Apply(Sizes);
BENCHMARK(BM_WriteBytesAtomically)->Apply(Sizes);
