#include "bench/ClassGenerator.h"

#include "document/CGDoc.h"
#include "exchange/ImportReader.h"
#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/RosterExport.h"
#include "exchange/ScoreImport.h"
#include "exchange/StudentInfoImport.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBStudentRecord.h"

#include <benchmark/benchmark.h>

namespace {

// A class of range(0) students and one category of range(1) assignments.
std::unique_ptr<CGDoc> ImportClass(const benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = 1;
    shape.assignments = int(state.range(1));
    shape.attendanceMarks = 0;
    return ClassGenerator::Generate(shape);
}

// The category's handheld assignments file read, matched and written back over the
// category: every line looked up once, every score written once.
void BM_ScoreOverwrite(benchmark::State& state)
{
    auto doc = ImportClass(state);
    const QByteArray file = RosterExport::HandheldAssignments(ExportClass::Of(*doc, doc->SubjectInFront()), 1);
    ImportOptions options;
    options.subject = 0;
    options.category = 1;
    for (auto _ : state) {
        const auto change = ScoreImport::Plan(*doc, ImportReader::Read(file, ImportReader::Format::Csv).records, options, ScoreImport::Mode::Overwrite);
        if (change)
            change->Apply(*doc);
        benchmark::DoNotOptimize(change.has_value());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * file.size());
}

// A student-information file with a line for every student of the class, each matched by
// ID number (the questions are answered by the absent prompt) and replacing the student.
void BM_StudentInfo(benchmark::State& state)
{
    auto doc = ImportClass(state);
    QByteArray file = "student_id,last_name,first_name,phone_number\r\n";
    for (const auto& student : doc->m_students)
        file += student->m_idNumber.toLatin1() + ",Last,First,555-0100\r\n";
    for (auto _ : state) {
        const auto change = StudentInfoImport::Plan(*doc, ImportReader::Read(file, ImportReader::Format::Csv).records, {});
        benchmark::DoNotOptimize(change.has_value());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * file.size());
}

} // namespace

BENCHMARK(BM_ScoreOverwrite)->Args({40, 40})->Args({1000, 100})->Args({1000, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudentInfo)->Args({40, 1})->Args({1000, 1})->Unit(benchmark::kMillisecond);
