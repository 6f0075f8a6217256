// Switching the tabs of a class window of a large class, offscreen, each switch painted:
// the Grade Summary (its averages up to date) and a category of 100 assignment columns
// must each come up within one frame, and so must each report tab.

#include "bench/ui/OpenClassWindow.h"
#include "shell/DialogRunner.h"

#include <QDialog>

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

// The report tabs measured, by the benchmark's third argument.
const char* const kReportTabs[] = {"Report Card #1", "Student Report", "Subject Report", "Proficiency", "Deficiency"};

int TabWithText(const QTabBar& tabs, const QString& text)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == text)
            return i;
    }
    return -1;
}

// Declines every dialog: the offer to customize the report that some report tabs make
// before they show it.
struct DeclineDialogs : DialogRunner {
    DeclineDialogs() { DialogRunner::Install(this); }
    ~DeclineDialogs() override { DialogRunner::Install(nullptr); }
    DeclineDialogs(const DeclineDialogs&) = delete;
    DeclineDialogs& operator=(const DeclineDialogs&) = delete;
    int Run(QDialog&) override { return QDialog::Rejected; }
};

// From the first category to a report tab, painted; only the switch to the report is
// timed, the way back to the grid is not.
void BM_SwitchToReportTab(benchmark::State& state)
{
    const DeclineDialogs decline;
    OpenClassWindow open(FiveCategories(state));
    QTabBar* tabs = open.frame->CategoryTabs();
    const QString title = QString::fromLatin1(kReportTabs[state.range(2)]);
    const int report = TabWithText(*tabs, title);
    if (report < 0) {
        state.SkipWithError("no such report tab");
        return;
    }
    for (auto _ : state) {
        tabs->setCurrentIndex(report);
        QApplication::processEvents();
        state.PauseTiming();
        tabs->setCurrentIndex(1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(title.toStdString());
}
BENCHMARK(BM_SwitchToReportTab)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

} // namespace
