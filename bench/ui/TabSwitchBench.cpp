// Switching the tabs of a class window of a large class, offscreen, each switch painted:
// the Grade Summary (its averages up to date) and a category of 100 assignment columns
// must each come up within one frame, and so must each report tab: the first time (the
// grades calculated before, or the class just opened with nothing calculated), shown
// again unchanged, and shown again after a score edit.

#include "bench/ui/OpenClassWindow.h"
#include "bench/ui/ReportTabs.h"
#include "bench/ui/TeacherLooks.h"
#include "platform/AppState.h"

#include <QKeyEvent>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

// range(0) students, five categories of range(1) / 5 assignments, weighted.
ClassShape FiveCategories(const benchmark::State& state)
{
    return ClassShape::FiveWeightedCategories(int(state.range(0)), int(state.range(1)));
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

// The report tab of the benchmark's third argument in a class window; -1, the benchmark
// skipped, when the window has none.
int ReportTab(benchmark::State& state, const OpenClassWindow& open)
{
    const QString title = QString::fromLatin1(kReportTabs[state.range(2)]);
    state.SetLabel(title.toStdString());
    const int report = TabWithText(*open.frame->CategoryTabs(), title);
    if (report < 0)
        state.SkipWithError("no such report tab");
    return report;
}

// Shows a tab and paints it.
void ShowTab(const OpenClassWindow& open, int tab)
{
    open.frame->CategoryTabs()->setCurrentIndex(tab);
    QApplication::processEvents();
}

// Types a digit over the first student's first score in the grid's category in front and
// enters it: a score edit of the report's student.
void EditScore(const OpenClassWindow& open, int digit)
{
    CGBCellPane* body = open.frame->Split()->Body();
    body->setFocus();
    open.frame->Split()->SetActivePane(body);
    body->SelectCell(1);
    for (const auto& [key, text] : {std::pair{Qt::Key_0 + digit, QString::number(digit)}, std::pair{int(Qt::Key_Return), QStringLiteral("\r")}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(body, &press);
    }
    QApplication::processEvents();
}

// Times the first switch to the report tab of the benchmark's third argument, each in a
// window that `open` makes anew (not timed); null when the class did not open.
void TimeFirstSwitches(benchmark::State& state, const std::function<std::unique_ptr<OpenClassWindow>()>& open)
{
    const DeclineDialogs decline;
    std::unique_ptr<OpenClassWindow> window;
    for (auto _ : state) {
        state.PauseTiming();
        window.reset();
        window = open();
        if (!window) {
            state.SkipWithError("the class did not open");
            break;
        }
        const int report = ReportTab(state, *window);
        state.ResumeTiming();
        if (report < 0)
            break;
        ShowTab(*window, report);
    }
}

// The first switch to a report tab in a class window: its report pane is made and laid
// out. Each switch is timed in a new window whose grades were calculated, as the Grade
// Summary calculates them: the calculation is not the tab's.
void BM_SwitchToReportTab(benchmark::State& state)
{
    TimeFirstSwitches(state, [&state] {
        auto window = std::make_unique<OpenClassWindow>(FiveCategories(state));
        window->frame->Document()->CalculateAllSubjects();
        return window;
    });
}
BENCHMARK(BM_SwitchToReportTab)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The class of the benchmark written to a file of `dir`, to be opened as the teacher opens
// it, Auto Calculate off as the class was stored.
QString StoredClass(const benchmark::State& state, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("class.mkb"));
    ClassGenerator::Generate(FiveCategories(state))->OnSaveDocument(path);
    AppState::Global().autoCalculate = false;
    return path;
}

// A class window of the class read from its file, left idle a moment, as the teacher looks
// at the class before choosing a tab; null when the class did not open.
std::unique_ptr<OpenClassWindow> OpenAndLook(const QString& path)
{
    auto doc = std::make_unique<CGDoc>(AppState::Global());
    if (!doc->OnOpenDocument(path))
        return nullptr;
    auto window = std::make_unique<OpenClassWindow>(std::move(doc));
    TeacherLooksAMoment();
    return window;
}

// The first switch to a report tab after the class was opened from its file: nothing
// calculated the grades since the open but what the window did while idle. Each switch is
// timed in a window opened anew; the one-time costs of the process (the printer's page,
// fonts) fall into the first of the ten, which BM_FirstSwitchInFreshProgram times alone.
void BM_FirstSwitchToReportTabAfterOpen(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = StoredClass(state, dir);
    TimeFirstSwitches(state, [&path] { return OpenAndLook(path); });
}
BENCHMARK(BM_FirstSwitchToReportTabAfterOpen)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The first switch to a report tab of a program, after its first open of the class and a
// moment's look: what the teacher waits for when the program has just started. Only the
// process's first switch measures that, so run this benchmark alone in its process
// (--benchmark_filter) and start the process again for another measurement.
void BM_FirstSwitchInFreshProgram(benchmark::State& state)
{
    BM_FirstSwitchToReportTabAfterOpen(state);
}
BENCHMARK(BM_FirstSwitchInFreshProgram)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Shows a report tab, then again and again: before each time the grid is shown and
// `away` done there (neither timed). Only the switch back to the report is timed.
void ShowReportAgain(benchmark::State& state, const std::function<void(const OpenClassWindow&)>& away)
{
    const DeclineDialogs decline;
    OpenClassWindow open(FiveCategories(state));
    const int report = ReportTab(state, open);
    if (report < 0)
        return;
    ShowTab(open, report);
    for (auto _ : state) {
        state.PauseTiming();
        ShowTab(open, 1);
        away(open);
        state.ResumeTiming();
        ShowTab(open, report);
    }
}

// A report tab shown again, nothing it shows changed meanwhile: the kept pane comes back
// as it was.
void BM_SwitchToKeptReportTab(benchmark::State& state)
{
    ShowReportAgain(state, [](const OpenClassWindow&) {});
}
BENCHMARK(BM_SwitchToKeptReportTab)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

// A report tab shown again after a score of its student was typed in the grid: the kept
// pane is laid out again.
void BM_SwitchToReportTabAfterEdit(benchmark::State& state)
{
    int digit = 0;
    ShowReportAgain(state, [&digit](const OpenClassWindow& open) {
        digit = digit % 9 + 1;
        EditScore(open, digit);
    });
}
BENCHMARK(BM_SwitchToReportTabAfterEdit)
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

} // namespace
