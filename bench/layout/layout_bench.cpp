// One pass of the main window's layout on resize, on the full window: the twelve windows
// with every part's controls, started on a copy of the shipped program folder, off-screen,
// at 1920 x 1080. The redraw the pass asks for is not run (its timer never ticks here).
//   FixedSize: the pass for the size the window already has (every box read and computed,
//              none changes).
//   Dragging:  the client size changes by a pixel, as while the user drags the frame: the
//              window's resize (the platform's part included) with the pass its resize event
//              runs, which moves everything that follows the size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "shell/celvo.h"
#include "state/control_store.h"
#include "state/main_window_state.h"
#include "shell/model/startup_loader.h"
#include "vcl/gui/forms.h"
#include "vcl/runtime/paths.h"

namespace fs = std::filesystem;

namespace {

class TStartedWindow {
public:
    TStartedWindow() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char tmpl[] = "/tmp/velmora-bench-XXXXXX";
        folder_ = ::mkdtemp(tmpl);
        fs::copy(fs::path(VELMORA_SOURCE_DIR) / "data", folder_, fs::copy_options::recursive);
        vcl::SetProgramFolder(folder_);
        static int argc = 1;
        static char name[] = "velmora";
        static char* argv[] = {name, nullptr};
        shell::ResetStartup();  // the benchmark library may run a benchmark more than once
        ControlStore().Clear();
        app_ = std::make_unique<vcl::TApplication>(argc, argv);
        app_->SetErrorBox(&errors_);
        shell::CreateWindows(*app_);
        Celvo->Show();
        Celvo->Timer[5]->Fire();
        Celvo->SetBounds(0, 0, 1920, 1080);
        Celvo->FormResize();
    }
    ~TStartedWindow() {
        app_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Empty when the start-up ended with its two redraws.
    std::string Failure() const {
        if (!errors_.entries.empty()) return errors_.entries[0].message;
        return Celvo->RedrawCount == 2 ? "" : "the start-up made " + std::to_string(Celvo->RedrawCount) + " redraws, not 2";
    }

private:
    fs::path folder_;
    vcl::RecordingErrorBox errors_;
    std::unique_ptr<vcl::TApplication> app_;
};

void BM_LayoutFixedSize(benchmark::State& state) {
    TStartedWindow window;
    if (const std::string failure = window.Failure(); !failure.empty()) return state.SkipWithError(failure.c_str());
    for (auto _ : state) Celvo->FormResize();
}
BENCHMARK(BM_LayoutFixedSize)->Unit(benchmark::kMicrosecond);

void BM_LayoutDragging(benchmark::State& state) {
    TStartedWindow window;
    if (const std::string failure = window.Failure(); !failure.empty()) return state.SkipWithError(failure.c_str());
    int step = 0;
    for (auto _ : state) {
        ++step;
        KeepTimer8 = 0;
        // The window's resize event runs the layout for the new size.
        Celvo->SetClientWidth(1920 - (step & 1));
        Celvo->SetClientHeight(1080 - (step & 1));
        if (KeepTimer8 != 1) return state.SkipWithError("the resize event did not lay the window out");
    }
}
BENCHMARK(BM_LayoutDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
