// The altitude chart's activation as the user waits for it after a rise and set search:
// two drawings, each with the sky map's redraw of a 1920 x 1080 main window and the sweeps
// of the centre, the Sun and the Moon over the day.
#include <benchmark/benchmark.h>

#include "bench/startup/program_copy.h"
#include "core/time_globals.h"
#include "planners/planner_windows.h"

namespace {

void BM_AltitudeChartActivation(benchmark::State& state) {
    TProgramCopy copy;
    vcl::RecordingErrorBox errors;
    vcl::TApplication app(TProgramCopy::Argc(), TProgramCopy::Argv());
    if (!StartProgram(app, errors)) {
        state.SkipWithError("the program did not start");
        return;
    }
    Celvo->SetClientWidth(1920);
    Celvo->SetClientHeight(1080);
    const long double shown = CurrentJD;
    for (auto _ : state) {
        Widok->FormActivate();
        CurrentJD = shown;
    }
    if (!errors.entries.empty()) state.SkipWithError(errors.entries[0].message.c_str());
}
BENCHMARK(BM_AltitudeChartActivation)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
