// The program's start on the shipped program folder data/ as the user waits for it: the
// twelve windows created, the start-up loader on the first activation with its redraw, and
// the second redraw of the one-shot timer, on an off-screen display (the window's own size,
// 1280 x 800). The folder is copied into a temporary folder, since the start-up writes a
// few files.
#include <benchmark/benchmark.h>

#include "bench/startup/program_copy.h"
#include "shell/celvo.h"
#include "shell/model/control_store.h"
#include "shell/model/startup_loader.h"
#include "vcl/gui/forms.h"

namespace {

void BM_StartupWindow(benchmark::State& state) {
    TProgramCopy copy;
    for (auto _ : state) {
        shell::ResetStartup();
        ControlStore().Clear();
        vcl::RecordingErrorBox errors;
        vcl::TApplication app(TProgramCopy::Argc(), TProgramCopy::Argv());
        app.SetErrorBox(&errors);
        shell::CreateWindows(app);
        Celvo->Show();
        Celvo->Timer[5]->Fire();
        if (!errors.entries.empty() || Celvo->RedrawCount != 2) {
            state.SkipWithError(errors.entries.empty() ? "the start-up did not reach its two redraws"
                                                       : errors.entries[0].message.c_str());
            break;
        }
    }
}
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
