// A full repaint of an attendance month and of the attendance summary of a large class,
// offscreen: the cost follows the window, not the class.

#include "attendance/ui/CGBAttendanceGradePane.h"
#include "attendance/ui/CGBAttendanceSumPane.h"
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// range(0) students with attendance from September to June and a mark on each of their
// first 200 school days.
std::unique_ptr<CGDoc> SchoolYear(const benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = 1;
    shape.assignments = 1;
    shape.attendanceMarks = 200;
    shape.attendanceMonths = 10;
    return ClassGenerator::Generate(shape);
}

template <typename Pane, typename... Month>
void PaintPane(benchmark::State& state, Month... month)
{
    auto doc = SchoolYear(state);
    doc->m_charWidths = GridStyle::CharWidths(); // as the class window does
    Pane pane(doc.get(), nullptr, month...);
    pane.resize(1280, 900);
    pane.show();
    pane.OnInitialUpdate();
    QApplication::processEvents();
    for (auto _ : state)
        pane.viewport()->repaint();
}

// The fifth month (January) of the year.
void BM_PaintAttendanceMonth(benchmark::State& state)
{
    PaintPane<CGBAttendanceGradePane>(state, 4);
}
BENCHMARK(BM_PaintAttendanceMonth)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PaintAttendanceSummary(benchmark::State& state)
{
    PaintPane<CGBAttendanceSumPane>(state);
}
BENCHMARK(BM_PaintAttendanceSummary)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
