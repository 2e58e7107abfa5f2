// The start-up loader on the shipped program folder data/ (copied into a temporary
// folder, since the loader writes a few files): every file step, the settings file and the
// catalogues, with the window's handlers left out (they draw; the redraw has its own
// benchmark).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/celvo_astro.h"
#include "shell/model/control_store.h"
#include "shell/model/startup_loader.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"

namespace fs = std::filesystem;

namespace {

class TQuietWindow : public TStartupWindow {
public:
    int ClientWidth() override { return 1920; }
    int ClientHeight() override { return 1080; }
    void LayoutGroup(int) override {}
    void PlaceSecondaryWindows() override {}
    void FitEphemerisWindow() override {}
    void ApplyStartWindowChoices() override {}
    void SetTimerEnabled(int, bool) override {}
    void SetCaption(const std::string&) override {}
    void SizeBigClock(int) override {}
    void ShowAsteroidNotice() override {}
    void Button79Click() override {}
    void Button72Click() override {}
    void Panel242Click() override {}
    void Label4Click() override {}
    void Button4Click() override {}
    void Button80Click() override {}
    void Button49Click() override {}
    void Label87Click() override {}
    void Label3Click() override {}
    void Button2Click() override {}
    void Button61Click() override {}
    void Button70Click() override {}
    void Button81Click() override {}
};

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
