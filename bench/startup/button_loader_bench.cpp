// The button-picture loader on the shipped program folder data/ with every picture control
// of its table present: the window after its start-up, the controls that no part makes yet
// added as plain pictures, then the loader run again and again (as a style choice does).
#include <benchmark/benchmark.h>

#include "appearance/model/button_pictures.h"
#include "bench/startup/program_copy.h"
#include "planners/planner_windows.h"
#include "skymap/window_controls.h"
#include "vcl/gui/stdctrls.h"
#include "state/pictures.h"

namespace {

void BM_ButtonLoader(benchmark::State& state) {
    TProgramCopy copy;
    vcl::RecordingErrorBox errors;
    vcl::TApplication app(TProgramCopy::Argc(), TProgramCopy::Argv());
    if (!StartProgram(app, errors)) {
        state.SkipWithError("the start-up did not end cleanly");
        return;
    }
    // Every control of the loader's table, on a hidden panel of its window where no part
    // has made it yet.
    auto* mainHolder = new vcl::TPanel(Celvo);
    auto* annualHolder = new vcl::TPanel(Annular);
    mainHolder->Hide();
    annualHolder->Hide();
    int added = 0;
    for (const TPictureRow& r : appearance::ButtonPictureRows()) {
        const bool annual = r.control.rfind("Annular.", 0) == 0;
        const std::string control = annual ? r.control.substr(8) : r.control;
        vcl::TForm* form = annual ? static_cast<vcl::TForm*>(Annular) : static_cast<vcl::TForm*>(Celvo);
        if (TWindowControls(*form).Find(control)) continue;
        auto* image = new vcl::TImage(annual ? annualHolder : mainHolder);
        image->Name = control;
        image->SetBounds(0, 0, 30, 22);
        ++added;
    }
    for (auto _ : state) {
        Celvo->Button80Click();
        if (!errors.entries.empty()) {
            state.SkipWithError(errors.entries[0].message.c_str());
            break;
        }
    }
    state.counters["controls_added"] = added;
}
BENCHMARK(BM_ButtonLoader)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
