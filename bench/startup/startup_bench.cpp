// The start-up loader on the shipped program folder data/ (copied into a temporary
// folder, since the loader writes a few files): every file step, the settings file and the
// catalogues, with the window's handlers left out (they draw; the redraw has its own
// benchmark).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bench/quiet_startup_window.h"
#include "core/celvo_astro.h"
#include "state/control_store.h"
#include "shell/model/startup_loader.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"

namespace fs = std::filesystem;

namespace {

void BM_StartupLoader(benchmark::State& state) {
    char tmpl[] = "/tmp/velmora-bench-XXXXXX";
    const fs::path folder = ::mkdtemp(tmpl);
    fs::copy(fs::path(VELMORA_SOURCE_DIR) / "data", folder, fs::copy_options::recursive);
    vcl::SetProgramFolder(folder);
    TQuietWindow window;
    for (auto _ : state) {
        shell::ResetStartup();
        ControlStore().Clear();
        try {
            shell::FormCreate(window);
            shell::FormActivate(window);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_StartupLoader)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
