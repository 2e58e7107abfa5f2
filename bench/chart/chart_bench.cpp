// One printed chart from start to the written file: the shipped program folder (data/)
// copied into a temporary folder and loaded by the start-up loader, the print colours, a fixed
// instant, site and centre, every layer box of the generator checked, stars to magnitude 8,
// the shipped asteroids and comets placed by the main window's position procedures, the five
// stored tracks in use, the chart 2000 x 2000 saved as a BMP and handed to a recording opener.
// Both projections.
#include <benchmark/benchmark.h>

#include "state/colour_files.h"
#include "state/colours.h"
#include "bench/redraw/redraw_scene.h"
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "core/time_globals.h"
#include "objects/model/objects_commands.h"
#include "state/control_checks.h"
#include "vcl/runtime/platform.h"
#include "state/ephemeris_tracks.h"

namespace {

// The generator's drawing without its window: nothing to close, no label editor shown.
class TBenchGenerator : public chart::TChartCommands {
protected:
    void CloseWindow() override {}
    void ShowLabelEditor(bool) override {}
};

// The loaded program folder (the redraw benchmark's scene), with the print colours.
std::string Load() {
    std::string error;
    redraw_scene::Window(error);
    if (error.empty()) ReadColourFile(PrintColourFile, ColourTableSize);
    return error;
}

void BM_Chart(benchmark::State& state) {
    if (const std::string error = Load(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    CurrentJD = 2460325.3333333L;
    ChartLanguage = "polski";
    TBenchGenerator g;
    TCelvoObjectCommands main;
    g.MinorBodies = {[&] { return main.Button61Click(); }, [&] { return main.Button71Click(); }};
    // Five tracks of 100 steps through the chart, every label and mark on.
    for (int k = 1; k <= EphemerisTrackSlots; ++k) {
        TEphemerisTrack& t = EphemerisTrack[k];
        t.Steps = 100;
        t.LabelEvery = 2;
        t.PointCount = 2001;
        for (int i = 1; i <= t.PointCount; ++i)
            t.Points[static_cast<size_t>(i)] = {2460325.0 + i / 20.0, 3.5 + i / 500.0, 10.0 * k - 20, 11.5};
        controls::SetChecked("CheckBox" + std::to_string(50 + k), true);
    }
    for (const char* box : {"CheckBox24", "CheckBox25", "CheckBox26", "CheckBox27", "RadioButton20"})
        controls::SetChecked(box, true);
    chart::TMapSettings& s = g.Settings;
    for (const chart::TMapField& f : chart::MapFields())
        if (f.kind == chart::TFieldKind::Flag && std::string(f.control).rfind("CheckBox", 0) == 0)
            s.SetChecked(f.control, true);
    const bool conic = state.range(0) == 1;
    // Orion (cylindrical) or Cassiopeia and Cepheus (conic), 4 h wide, stars to 8 mag.
    s.SetValue("SpinEdit32", conic ? 0 : 5);
    s.SetValue("SpinEdit35", 30);
    s.SetValue("SpinEdit34", conic ? 65 : 0);
    s.SetChecked("RadioButton3", true);
    s.SetValue("SpinEdit33", 4);
    s.SetChecked(conic ? "RadioButton9" : "RadioButton10", true);
    s.SetValue("SpinEdit22", 80);
    s.SetEnabled("CheckBox15", true);
    s.SetChecked("CheckBox15", true);
    s.Button1Click();
    for (auto _ : state) g.Button30Click();
    vcl::SetOpener(nullptr);
    state.counters["opened"] = static_cast<double>(opener.calls.size());
}
BENCHMARK(BM_Chart)->ArgName("conic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
