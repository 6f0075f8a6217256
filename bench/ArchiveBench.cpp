/*
 * Times a round trip through Archive: a fresh archive is filled with one short text range(0)
 * times, and a second archive reads as many back from its bytes.
 */
#include "platform/Archive.h"
#include "platform/ArchiveRegistry.h"

#include <benchmark/benchmark.h>

// Writing and reading texts, the bulk of a class file.
static void BM_ArchiveTexts(benchmark::State& state)
{
    const QString text = QStringLiteral("85.5");
    ArchiveRegistry registry;
    for (auto _ : state) {
        Archive out;
        for (int i = 0; i < state.range(0); ++i)
            out.WriteText(text);
        Archive in(out.TakeBytes(), registry);
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(in.ReadText());
    }
    // One item is a text both written and read.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArchiveTexts)->Arg(1000)->Arg(100000);
