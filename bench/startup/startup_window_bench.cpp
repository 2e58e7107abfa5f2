// The program's start on the shipped program folder data/ as the user waits for it: the
// twelve windows created, the start-up loader on the first activation with its redraw, and
// the second redraw of the one-shot timer, on an off-screen display (the window's own size,
// 1280 x 800). The folder is copied into a temporary folder, since the start-up writes a
// few files.
#include <benchmark/benchmark.h>

#include "bench/startup/program_copy.h"

namespace {

void BM_StartupWindow(benchmark::State& state) {
    TProgramCopy copy;
    for (auto _ : state) {
        vcl::RecordingErrorBox errors;
        vcl::TApplication app(TProgramCopy::Argc(), TProgramCopy::Argv());
        if (!StartProgram(app, errors)) {
            state.SkipWithError(errors.entries.empty() ? "the start-up did not reach its two redraws"
                                                       : errors.entries[0].message.c_str());
            break;
        }
    }
}
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
