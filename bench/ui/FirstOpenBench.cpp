// The first File Open of a program that has just started, as the teacher meets it: the
// open itself once the file is chosen, then the program's own event loop in the second
// after the class window's paint, while the window reads and calculates ahead. Each measures
// only the first open of its process: run one benchmark alone in its process
// (--benchmark_filter) and start the process again for another measurement. Offscreen by
// default; under a virtual X server with QT_QPA_PLATFORM=xcb.

#include "bench/ui/LoopProbe.h"
#include "bench/ui/ProgramWithClassFile.h"
#include "bench/ui/ReportTabs.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "shell/ContextBarTable.h"

#include <QFile>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kSecond(1000);

// The holds longer than a frame's half (8 ms) among the waits.
double HoldsOverHalfAFrame(const std::vector<Wait>& waits)
{
    return double(std::count_if(waits.begin(), waits.end(), [](const Wait& wait) { return wait.wall > 8.0; }));
}

// The longest hold of the program's event loop between two events in the second after the
// first open's paint (the paint itself is the open's), on the wall (timed) and in the
// program's CPU time.
void BM_LongestHoldAfterFirstOpen(benchmark::State& state)
{
    ProgramWithClassFile program(state);
    for (auto _ : state) {
        if (!program.Choose()) {
            state.SkipWithError("the class did not open");
            break;
        }
        LoopProbe probe(program.Window());
        probe.RunFor(kSecond);
        const Wait longest = probe.Longest();
        state.SetIterationTime(longest.wall / 1e3);
        state.counters["longest_cpu_ms"] = longest.cpu;
        state.counters["holds_over_8ms"] = HoldsOverHalfAFrame(probe.Waits());
    }
}
BENCHMARK(BM_LongestHoldAfterFirstOpen)->Args({1000, 500})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A Down key pressed in the grid every 7 ms for the second after the first open's paint:
// the longest a key waited (timed), from the moment it was pressed to the grid getting it.
void BM_DownKeyWaitAfterFirstOpen(benchmark::State& state)
{
    ProgramWithClassFile program(state);
    for (auto _ : state) {
        if (!program.Choose()) {
            state.SkipWithError("the class did not open");
            break;
        }
        CChildFrame& window = *program.Window();
        DownKeys keys(*window.Split()->Body(), window);
        QEventLoop second;
        QTimer::singleShot(kSecond, &second, &QEventLoop::quit);
        second.exec();
        keys.Stop();
        state.SetIterationTime(keys.Longest() / 1e3);
        state.counters["keys"] = double(keys.Count());
    }
}
BENCHMARK(BM_DownKeyWaitAfterFirstOpen)->Args({1000, 500})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program's resident memory in MiB (VmRSS of /proc/self/status); 0 when unknown.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// File > Open cancelled in a program whose teacher opened the class last time, with no
// class open (0) or with that class open (1): the program's resident memory once it has
// settled before the command and a second after it (counters, in MiB; the time is not the
// figure). A cancelled open leaves nothing behind: grown_mib stays near 0.
void BM_MemoryAfterCancelledOpen(benchmark::State& state)
{
    ProgramWithClassFile program(state, ProgramWithClassFile::OpenedBefore{});
    if (state.range(2) != 0 && !program.Open()) {
        state.SkipWithError("the class did not open");
        return;
    }
    // The window's work ahead runs to its end first.
    LoopProbe().RunFor(kSecond * 3);
    for (auto _ : state) {
        const double before = ResidentMiB();
        if (!program.Cancel()) {
            state.SkipWithError("File > Open did not run");
            break;
        }
        LoopProbe().RunFor(kSecond);
        const double after = ResidentMiB();
        state.counters["before_mib"] = before;
        state.counters["after_mib"] = after;
        state.counters["grown_mib"] = after - before;
    }
}
BENCHMARK(BM_MemoryAfterCancelledOpen)->Args({1000, 500, 0})->Args({1000, 500, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

// A report tab clicked at the first turn of the loop after the first open's paint, before
// the window's work ahead is done: timed from the click to the report shown and painted;
// counters give the longest hold of the loop meanwhile, on the wall and in CPU time.
void BM_FirstSwitchRightAfterPaint(benchmark::State& state)
{
    const DeclineDialogs decline;
    ProgramWithClassFile program(state);
    const QString title = QString::fromLatin1(kReportTabs[state.range(2)]);
    state.SetLabel(title.toStdString());
    for (auto _ : state) {
        if (!program.Choose()) {
            state.SkipWithError("the class did not open");
            break;
        }
        CChildFrame& window = *program.Window();
        QTabBar& tabs = *window.CategoryTabs();
        const int report = TabWithText(tabs, title);
        if (report < 0) {
            state.SkipWithError("no such report tab");
            break;
        }
        qint64 clicked = 0;
        LoopProbe probe(&window);
        const bool shown = probe.RunUntil(
            [&] {
                if (clicked == 0) {
                    clicked = ProgramWithClassFile::Now();
                    tabs.setCurrentIndex(report);
                }
                return window.CurrentView() == VIEW_OTHER && tabs.currentIndex() == report;
            },
            kSecond * 5);
        QApplication::processEvents();
        if (!shown) {
            state.SkipWithError("the report did not come");
            break;
        }
        state.SetIterationTime(double(ProgramWithClassFile::Now() - clicked) / 1e9);
        const Wait longest = probe.Longest();
        state.counters["longest_hold_ms"] = longest.wall;
        state.counters["longest_hold_cpu_ms"] = longest.cpu;
    }
}
BENCHMARK(BM_FirstSwitchRightAfterPaint)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
