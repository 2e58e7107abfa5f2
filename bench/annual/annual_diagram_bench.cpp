// The annual visibility diagrams as the user waits for them in the window: the annual diagram
// of a planet (both caches read, every dot and mark drawn, the picture saved), the same for
// the object at the map centre (its altitudes computed for every cell instead of read), and
// the monthly Moon diagram (1,488 cells computed).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/startup/program_copy.h"
#include "core/time_globals.h"
#include "planners/planner_windows.h"
#include "state/sites.h"

namespace {

// A year of positions that passes through every colour: the Sun's altitude swinging over the
// day, the planet's over the day and the year.
planners::TVisibilityTable Swinging(double dayPhase, double yearPhase) {
    planners::TVisibilityTable t;
    t.Days = planners::VisibilityDays;
    for (int S = 0; S < planners::VisibilityDays; ++S)
        for (int U = 0; U < planners::VisibilitySteps; ++U) {
            const double hour = 2 * M_PI * U / planners::VisibilitySteps;
            t.Altitude.push_back(40 * std::cos(hour + dayPhase) + 15 * std::sin(2 * M_PI * S / 366 + yearPhase));
            t.Azimuth.push_back(std::remainder(U * 1.25 + S, 360.0));
        }
    return t;
}

// 0: Saturn, 1: the map centre, 2: the monthly Moon diagram.
void BM_AnnualDiagram(benchmark::State& state) {
    TProgramCopy copy;
    vcl::RecordingErrorBox errors;
    vcl::TApplication app(TProgramCopy::Argc(), TProgramCopy::Argv());
    if (!StartProgram(app, errors)) {
        state.SkipWithError("the program did not start");
        return;
    }
    const int which = static_cast<int>(state.range(0));
    DisplayMode = which == 2 ? 2 : 1;
    Annular->FormActivate();
    planners::WriteVisibilityCache(planners::SunCacheFileName(SiteFileKey, AnnualYear), Swinging(0, 0),
                                   planners::CurrentCacheSite());
    planners::WriteVisibilityCache(planners::BodyCacheFileName(6, SiteFileKey, AnnualYear), Swinging(2, 1),
                                   planners::CurrentCacheSite());
    if (which == 0) Annular->PlanetImage[4]->Click();
    if (which == 2) {
        VisibilityObjectKind = 12;
        Annular->CheckBox1->SetChecked(true);
    }
    Annular->Panel2->Hide();
    // Shown: the map centre's table is computed behind its notice, which runs only while the
    // window shows.
    Annular->Show();
    for (auto _ : state) Annular->Button1Click();
    if (!errors.entries.empty()) state.SkipWithError(errors.entries[0].message.c_str());
    if (Annular->Panel2->Visible()) state.SkipWithError("the diagram was not drawn");
    state.SetLabel(which == 0 ? "Saturn" : which == 1 ? "map centre" : "monthly Moon");
}
BENCHMARK(BM_AnnualDiagram)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
