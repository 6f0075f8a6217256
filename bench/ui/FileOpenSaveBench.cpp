// File Open and File Save of a large class as the teacher waits for them, offscreen: the
// application's own commands run as the menu runs them, from the file chosen in the open
// dialog to the class window painted, and from Save to the class written and the window's
// title painted again. Both should stay within a blink (50 ms) for the biggest class.

#include "bench/ui/LoopProbe.h"
#include "bench/ui/ProgramWithClassFile.h"
#include "bench/ui/TeacherLooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// File > Open of the class, again and again in one program after its first open (not
// timed: BM_FirstFileOpen measures that one); each window is closed (not timed) before the
// next open.
void BM_FileOpen(benchmark::State& state)
{
    ProgramWithClassFile program(state);
    if (!program.Open()) {
        state.SkipWithError("the class did not open");
        return;
    }
    program.Close();
    for (auto _ : state) {
        if (!program.Open()) {
            state.SkipWithError("the class did not open");
            break;
        }
        state.PauseTiming();
        program.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FileOpen)->Args({40, 20})->Args({1000, 500})->Unit(benchmark::kMillisecond);

// The first File > Open of a program: fonts, glyphs and the cells' memory are new to it.
// Only the first open of the process measures that, so run this benchmark alone in its
// process (--benchmark_filter) and start the process again for another measurement.
void BM_FirstFileOpen(benchmark::State& state)
{
    ProgramWithClassFile program(state);
    for (auto _ : state) {
        if (!program.Open())
            state.SkipWithError("the class did not open");
    }
}
BENCHMARK(BM_FirstFileOpen)->Args({1000, 500})->Iterations(1)->Unit(benchmark::kMillisecond);

// The waits between the ticks of a zero timer over `span`.
std::vector<Wait> EventLoopWaits(std::chrono::milliseconds span)
{
    LoopProbe probe;
    probe.RunFor(span);
    return probe.Waits();
}

// The work a class window does while idle after File > Open (its cells read ahead, its
// grades calculated, the screen's report page worked out) goes step by step, so that a key
// pressed meanwhile is answered within a frame. Timed (manual time) is the longest wait of
// the event loop in the second after the open's first paint, in the program's CPU time;
// counters give the longest wait on the wall clock, the longest of the program's first open
// and the median of the waits of the steps (those over half a millisecond of CPU). Each
// iteration opens the class anew (not timed); the first one of the process also meets the
// program's one-time work, the later ones what closing the class before left to do.
void BM_LongestIdleStepAfterOpen(benchmark::State& state)
{
    ProgramWithClassFile program(state);
    std::vector<double> steps;
    double longestWall = 0;
    double longestCpu = 0;
    for (auto _ : state) {
        if (!program.Open()) {
            state.SkipWithError("the class did not open");
            break;
        }
        double longest = 0;
        for (const Wait& wait : EventLoopWaits(std::chrono::milliseconds(1000))) {
            longest = std::max(longest, wait.cpu);
            longestWall = std::max(longestWall, wait.wall);
            if (wait.cpu > 0.5)
                steps.push_back(wait.cpu);
        }
        if (longestCpu == 0)
            state.counters["first_open_longest_cpu_ms"] = longest;
        longestCpu = std::max(longestCpu, longest);
        state.SetIterationTime(longest / 1e3);
        program.Close();
    }
    std::sort(steps.begin(), steps.end());
    state.counters["longest_cpu_ms"] = longestCpu;
    state.counters["longest_wall_ms"] = longestWall;
    state.counters["median_step_cpu_ms"] = steps.empty() ? 0.0 : steps[steps.size() / 2];
    state.counters["steps"] = double(steps.size()) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_LongestIdleStepAfterOpen)->Args({1000, 500})->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// File > Save of the class opened from its file and looked at a moment; its grades are
// worked out by the first save (not timed) before the saves measured.
void BM_FileSave(benchmark::State& state)
{
    ProgramWithClassFile program(state);
    if (!program.Open() || !program.Save()) {
        state.SkipWithError("the class did not open and save");
        return;
    }
    TeacherLooksAMoment();
    for (auto _ : state) {
        if (!program.Save()) {
            state.SkipWithError("the class was not saved");
            break;
        }
    }
}
BENCHMARK(BM_FileSave)->Args({40, 20})->Args({1000, 500})->Unit(benchmark::kMillisecond);

} // namespace
