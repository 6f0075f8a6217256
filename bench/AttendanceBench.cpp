#include "bench/ClassGenerator.h"

#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/AttendanceSummary.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/Prompt.h"

#include <benchmark/benchmark.h>

namespace {

// Answers every question with Yes and shows nothing.
class SilentPrompt : public Prompt
{
public:
    Answer Ask(const QString&, const QString&, Icon, Buttons) override { return Answer::Yes; }
    std::optional<QString> AskFileName(const FileRequest&) override { return std::nullopt; }
};

// A class of `students` with attendance from September to June and a mark on each of
// its first 200 school days.
std::unique_ptr<CGDoc> SchoolYear(int students)
{
    ClassShape shape;
    shape.students = students;
    shape.categories = 1;
    shape.assignments = 1;
    shape.attendanceMarks = 200;
    shape.attendanceMonths = 10;
    return ClassGenerator::Generate(shape);
}

// The attendance summary of a class: every student's count of every code.
void BM_AttendanceSummary(benchmark::State& state)
{
    auto doc = SchoolYear(int(state.range(0)));
    for (auto _ : state) {
        AttendanceSummary summary(doc->m_students, doc->m_attendance.codes);
        benchmark::DoNotOptimize(summary.At(0, 0));
    }
    state.counters["marks"] = double(doc->m_students.size() * doc->m_students.front()->m_attendance.size());
}

// Modify Attendance Dates with the same answers: rebuilds the ten months, each fitting its
// cell width to the marks of its month.
void BM_AttendanceSetUp(benchmark::State& state)
{
    auto doc = SchoolYear(int(state.range(0)));
    ClassAttendance attendance(*doc);
    SilentPrompt prompt;
    for (auto _ : state) {
        AttendanceSetUpOperation::Apply(attendance, {QDate(2024, 9, 2), QDate(2025, 6, 12), std::nullopt, std::nullopt},
            prompt, nullptr);
    }
}

} // namespace

BENCHMARK(BM_AttendanceSummary)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttendanceSetUp)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);
