// File Open and File Save of a large class as the teacher waits for them, offscreen: the
// application's own commands run as the menu runs them, from the file chosen in the open
// dialog to the class window painted, and from Save to the class written and the window's
// title painted again. Both should stay within a blink (50 ms) for the biggest class.

#include "bench/ClassGenerator.h"
#include "bench/ui/TeacherLooks.h"
#include "classwindow/ClassWindowManager.h"
#include "document/CGDoc.h"
#include "grid/ui/CChildFrame.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "shell/CommandRouter.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// The program started without a class, its main window shown, and a class file stored
// with Auto Calculate off, as marklow_generate_class writes it, that the open dialog chooses.
class ProgramWithClassFile
{
public:
    explicit ProgramWithClassFile(const benchmark::State& state)
        : m_path(m_env.dir() + QStringLiteral("/class.mkb"))
    {
        AppState::Global().autoCalculate = false;
        // Made on a thread of its own, whose cells' memory is its own: the program's thread
        // meets the class first when it opens the file, as a program does.
        std::thread([this, shape = ClassShape::FiveWeightedCategories(int(state.range(0)), int(state.range(1)))] {
            ClassGenerator::Generate(shape)->OnSaveDocument(m_path);
        }).join();
        m_app.SetSplashEnabled(false);
        m_app.InitInstance({});
        m_app.SetDocumentManager(&m_documents);
        CMainFrame& main = *m_app.MainFrame();
        main.showNormal();
        main.resize(1280, 900);
        QApplication::processEvents();
    }

    ~ProgramWithClassFile() { Close(); }

    ProgramWithClassFile(const ProgramWithClassFile&) = delete;
    ProgramWithClassFile& operator=(const ProgramWithClassFile&) = delete;

    // File > Open of the class file, up to its window painted.
    bool Open()
    {
        m_env.prompt().QueueFileName(m_path);
        const bool ran = Router().Run(ID_FILE_OPEN);
        QApplication::processEvents();
        return ran && Window() != nullptr;
    }

    // File > Save of the class in front, up to its window painted again.
    bool Save()
    {
        const bool ran = Router().Run(ID_FILE_SAVE);
        QApplication::processEvents();
        return ran && m_env.prompt().Messages().empty();
    }

    // Closes the class window; the class is unchanged, so nothing asks.
    void Close()
    {
        m_app.MainFrame()->MdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    CommandRouter& Router() { return m_app.MainFrame()->Router(); }
    CChildFrame* Window()
    {
        QMdiSubWindow* window = m_app.MainFrame()->MdiArea()->currentSubWindow();
        return window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
    }

    TestEnvironment m_env;
    QString m_path;
    CGApp m_app{CGApp::Services{&m_env.profile(), &m_env.prompt(), &m_env.clock(), nullptr}};
    QString m_webId;
    ClassWindowManager m_documents{[this] { return m_app.MainFrame(); }, m_webId};
};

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

// The CPU time of this thread in milliseconds.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// How long a key pressed at some moment would have waited for the event loop: the gap
// between two ticks of a zero timer, in milliseconds, as the clock on the wall and as the
// program's thread worked (the wall time of a loaded machine adds the time other programs
// had the core).
struct Wait {
    double wall = 0;
    double cpu = 0;
};

// The waits between the ticks of a zero timer over `span`.
std::vector<Wait> EventLoopWaits(std::chrono::milliseconds span)
{
    std::vector<Wait> waits;
    QElapsedTimer clock;
    double cpu = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = ThreadCpuMs();
        waits.push_back({double(clock.nsecsElapsed()) / 1e6, now - cpu});
        clock.restart();
        cpu = now;
    });
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    clock.start();
    cpu = ThreadCpuMs();
    probe.start();
    loop.exec();
    return waits;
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
