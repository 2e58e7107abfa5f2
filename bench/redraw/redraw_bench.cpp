// A full redraw of the sky map, off-screen at 1920 x 1080, for a fixed instant and site, on
// the real catalogues of data/ (a copy of it is the program folder, loaded by the start-up
// loader), with every display switch on: scales 250 (the whole sky), 3000 and 20000, the
// last with the in-memory zone stars and with the fainter set; and the same with the frame
// and the star layer alone (all = 0), and every layer but the ecliptic, the meteor showers,
// the galaxy clusters, the variable and double stars, the pulsars and the carbon stars
// (all = 2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "bench/quiet_startup_window.h"
#include "appearance/model/colours.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/globals.h"
#include "shell/model/startup_loader.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/view.h"
#include "skymap/skymap_part.h"
#include "vcl/runtime/paths.h"

namespace fs = std::filesystem;

namespace {

class BenchWindow : public vcl::TForm, public TCelvoSkyMap {
public:
    BenchWindow() : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)) {
        SetClientWidth(1920);
        SetClientHeight(1080);
    }
    void SetTimerEnabled(int, bool) override {}
};

BenchWindow* Window(std::string& error) {
    // Both live to the end of the program (Qt is not torn down at exit).
    static QApplication* app = nullptr;
    static BenchWindow* window = nullptr;
    static std::string failure;
    if (!app) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "redraw_bench";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        const fs::path folder = fs::temp_directory_path() / "velmora-skymap-bench";
        fs::remove_all(folder);
        fs::copy(fs::path(VELMORA_SOURCE_DIR) / "data", folder, fs::copy_options::recursive);
        vcl::SetProgramFolder(folder);
        try {
            TQuietWindow quiet;
            shell::FormCreate(quiet);
            shell::FormActivate(quiet);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        window = new BenchWindow();
    }
    error = failure;
    return window;
}

// Every layer and label on; Warsaw, 2024-01-15 20:00 UT, looking south at 45 degrees.
void SetScene(long double scale, int32_t deepStars, int allLayers) {
    CurrentJD = 2460325.3333333;
    AlwaysNow = 0;
    ObserverLatitude = 52.23L;
    ObserverLongitude = ObserverLongitudeCopy = 21.01L;
    DisplayMode = 1;
    ThemeTextColour = 0x000099;
    ThemeBackColour = 0;
    NightVisObjMode = 0;
    InfoMode = 0;
    FilmRecording = 0;
    ViewAltitude = 45;
    ViewAzimuth = 90.001L;
    MapScale = scale;
    skymap::RecomputeViewCentre(skymap::WidePoleGuard);
    for (int32_t* flag : {&ShowNgc, &ShowFlamsteed, &ShowCaldwell, &ShowEcliptic, &ShowIc, &ShowMessier,
                          &ShowImageMarkers, &ShowDarkNebulae, &ShowPalomar, &ShowCollinder, &ShowMelotte,
                          &ShowHerschel, &ShowUserObjects, &ShowAsterisms, &ShowFovCircles, &ShowGalaxyClusters,
                          &ShowCarbonStars, &ShowConstellationBoundaries, &ShowBigAsterisms, &ShowAsteroids,
                          &ShowComets, &ShowPulsars, &ShowDeepStarLabels, &ShowConstellationLines,
                          &ShowMeteorShowers, &ShowBuildings, &ShowPlanets, &ShowEcliptic, &ShowLayer73})
        *flag = 1;
    for (int32_t* mode : {&StarNameMode, &BayerMode, &ConstellationNameMode, &ShowVariableStars,
                          &ShowDoubleStars, &HorizonMode})
        *mode = 2;
    GridMode = 1;
    Controls().SetChecked("CheckBox1", true);
    CrossMode = 2;
    if (allLayers == 2) {
        for (int32_t* flag : {&ShowEcliptic, &ShowMeteorShowers, &ShowGalaxyClusters, &ShowVariableStars,
                              &ShowDoubleStars, &ShowPulsars, &ShowCarbonStars})
            *flag = 0;
    }
    if (allLayers == 0) {
        // The frame and the star layer alone, with all star labels.
        skymap::ClearAllLayers();
        StarNameMode = BayerMode = 2;
        ShowFlamsteed = ShowDeepStarLabels = 1;
        ShowPlanets = 0;
        CrossMode = 0;
    }
    ShowStarsTo12 = deepStars;
    Controls().SetText("Edit21", "8");
}

void BM_Redraw(benchmark::State& state) {
    std::string error;
    BenchWindow* window = Window(error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SetScene(state.range(0), static_cast<int32_t>(state.range(1)), static_cast<int>(state.range(2)));
        state.ResumeTiming();
        window->Button1Click();
    }
}
BENCHMARK(BM_Redraw)
    ->ArgNames({"scale", "deep", "all"})
    ->Args({250, 0, 1})
    ->Args({3000, 0, 1})
    ->Args({20000, 0, 1})
    ->Args({20000, 1, 1})
    ->Args({250, 0, 2})
    ->Args({3000, 0, 2})
    ->Args({20000, 0, 2})
    ->Args({250, 0, 0})
    ->Args({3000, 0, 0})
    ->Args({20000, 0, 0})
    ->Args({20000, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
