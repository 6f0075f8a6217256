// A keystroke in a score cell of a large class, handled and repainted offscreen: the
// grid must answer within one frame whatever the size of the class.

#include "bench/ui/OpenClassWindow.h"
#include "classwindow/ClassFeatures.h"

#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

// One category of range(0) students by range(1) assignments.
ClassShape OneCategory(const benchmark::State& state)
{
    ClassShape shape;
    shape.students = int(state.range(0));
    shape.categories = 1;
    shape.assignments = int(state.range(1));
    return shape;
}

void Press(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Types a digit and takes it back again; after each keystroke the event loop paints
// what the keystroke changed.
void BM_KeystrokeInLargeClass(benchmark::State& state)
{
    OpenClassWindow open(OneCategory(state));
    CGBCellPane* body = open.frame->Split()->Body();
    for (auto _ : state) {
        Press(body, Qt::Key_7, QStringLiteral("7"));
        QApplication::processEvents();
        Press(body, Qt::Key_Backspace, QString(QChar(8)));
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeystrokeInLargeClass)->Args({40, 20})->Args({1000, 500})->Unit(benchmark::kMillisecond);

// A full repaint of the visible part of the grid: the cost follows the window, not
// the class.
void BM_PaintGrid(benchmark::State& state)
{
    OpenClassWindow open(OneCategory(state));
    CGBCellPane* body = open.frame->Split()->Body();
    for (auto _ : state)
        body->viewport()->repaint();
}
BENCHMARK(BM_PaintGrid)->Args({40, 20})->Args({1000, 500})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ClassFeatures features;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
