// Switching the tabs of a class window of a large class, offscreen, each switch painted:
// the Grade Summary (its averages up to date) and a category of 100 assignment columns
// must each come up within one frame.

#include "bench/ui/OpenClassWindow.h"

#include <benchmark/benchmark.h>

namespace {

// range(0) students, five categories of range(1) / 5 assignments, weighted.
ClassShape FiveCategories(const benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = 5;
    shape.assignments = int(state.range(1)) / shape.categories;
    shape.weighted = true;
    return shape;
}

// Shows tab `to` and paints it, then tab `back` (timed as well): one iteration is two
// switches.
void SwitchTabs(benchmark::State& state, int to, int back)
{
    OpenClassWindow open(FiveCategories(state));
    QTabBar* tabs = open.frame->CategoryTabs();
    for (auto _ : state) {
        tabs->setCurrentIndex(to);
        QApplication::processEvents();
        tabs->setCurrentIndex(back);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// From the first category to the Grade Summary and back.
void BM_SwitchToGradeSummary(benchmark::State& state)
{
    SwitchTabs(state, 0, 1);
}
BENCHMARK(BM_SwitchToGradeSummary)->Args({40, 20})->Args({1000, 500})->Unit(benchmark::kMillisecond);

// Between the first two categories.
void BM_SwitchCategoryTabs(benchmark::State& state)
{
    SwitchTabs(state, 2, 1);
}
BENCHMARK(BM_SwitchCategoryTabs)->Args({40, 20})->Args({1000, 500})->Unit(benchmark::kMillisecond);

} // namespace
