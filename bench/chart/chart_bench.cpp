// One printed chart from start to the written file: the shipped program folder (data/)
// copied into a temporary folder and loaded by the start-up loader, the print colours, a fixed
// instant, site and centre, every layer box of the generator checked, stars to magnitude 8,
// the chart 2000 x 2000 saved as a BMP and handed to a recording opener. Both projections.
#include <benchmark/benchmark.h>

#include "appearance/model/colours.h"
#include "bench/redraw/redraw_scene.h"
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "core/time_globals.h"
#include "vcl/runtime/platform.h"

namespace {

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
    PiConst = 3.14159265358979L;
    chart::TChartCommands g;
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
    s.Button1Click();
    for (auto _ : state) g.Button30Click();
    vcl::SetOpener(nullptr);
    state.counters["opened"] = static_cast<double>(opener.calls.size());
}
BENCHMARK(BM_Chart)->ArgName("conic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
