// The computations of the Sun, planet and Moon, grid and horizon, constellation and deep-sky
// layers for a map of 1920 x 1080 pixels, without the canvas, on the real catalogues of
// data/, for a fixed instant and site: all of them together at scales 250 (the whole sky)
// and 3000, and each alone at 250. (The full redraw with these layers on is measured by
// the sky map's own benchmark, bench/redraw.)
#include <benchmark/benchmark.h>

#include <filesystem>

#include "state/colour_files.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "skymap/model/constellations.h"
#include "skymap/model/deepsky.h"
#include "skymap/model/grids.h"
#include "skymap/model/messier.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/model/pole.h"
#include "vcl/runtime/paths.h"

namespace {

// The program folder: a copy of data/, so that nothing is written there.
void SetUpProgramFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-sky-layers-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    for (const auto& entry : std::filesystem::directory_iterator(data))
        std::filesystem::copy(entry.path(), folder / entry.path().filename(), std::filesystem::copy_options::recursive);
    vcl::SetProgramFolder(folder);

    SetPiConstAndObliquity();
    ReadColourFile("./colours.txt", 200);
    shell::LoadClusterSizes();
    shell::LoadDeepSkyCatalogues();
    shell::LoadConstellationBoundaries();
    shell::LoadBrightStars();
    shell::LoadStarZones();
    shell::LoadFaintStarZones();
    shell::LoadEclipseTables();
}

void SetScene(long double scale) {
    ObserverLatitude = 52.2297L;
    ObserverLongitude = 21.0122L;
    CurrentJD = 2460542.60416667;  // 2024-08-20 02:30 UT
    DeltaT = 69;
    AlwaysNow = 0;
    UiLanguage = "polski";
    ConstellationLanguage = "polski";
    for (int i = 1; i <= 4; ++i) MapFontNames[i] = "Arial";
    ViewAltitude = 30;
    ViewAzimuth = 90.001L;
    MapScale = scale;
    PulsarMinScale = 350;
    ShowPlanets = 1;
    ShowConstellationBoundaries = ShowConstellationLines = ShowBigAsterisms = ShowAsterisms = 1;
    ConstellationNameMode = 1;
    ShowNgc = ShowIc = ShowPalomar = ShowCollinder = ShowMelotte = ShowHerschel = ShowDarkNebulae = 1;
    ShowMessier = ShowCaldwell = 1;
    ShowBuildings = 1;
    HorizonMode = 2;
    GridMode = 2;
    DsoTypeFilter = {1, 1, 1, 1, 1, 1, 1, 1};
    LimitMagnitudes.Ngc = LimitMagnitudes.Ic = 12;
    LimitMagnitudes.Messier = LimitMagnitudes.Caldwell = LimitMagnitudes.Palomar = LimitMagnitudes.DarkNebulae = 12;
}

// The layers of this set alone, without the canvas, at the whole-sky scale.
void BM_LayerComputations(benchmark::State& state) {
    SetUpProgramFolder();
    SetScene(static_cast<long double>(state.range(0)));
    skymap::SetViewGeometry(1920, 1080);
    MapWidth = 1920;
    MapHeight = 1080;
    MapClipRect = {0, 0, 1920, 1080};
    const skymap::TPickPoint pick{960, 540};
    for (auto _ : state) {
        skymap::ComputePoleScreenPoint();
        benchmark::DoNotOptimize(skymap::ComputeBoundaries());
        benchmark::DoNotOptimize(skymap::ComputePlanetsLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeMoonLayer(skymap::UpdateEclipseStatus(), pick));
        benchmark::DoNotOptimize(skymap::ComputeEquatorialGrid(2));
        benchmark::DoNotOptimize(skymap::ComputeHorizonRing());
        benchmark::DoNotOptimize(skymap::ComputeAltAzGrid(2));
        benchmark::DoNotOptimize(skymap::ComputeFigures());
        benchmark::DoNotOptimize(skymap::ComputeBigAsterisms("polski"));
        benchmark::DoNotOptimize(skymap::ComputeNgcLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputePalomarLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeCollinderLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeMelotteLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeHerschelLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeDarkNebulaLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeIcLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeSmallAsterisms("polski", pick));
        benchmark::DoNotOptimize(skymap::ComputeMessierLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeCaldwellLayer(pick));
        benchmark::DoNotOptimize(skymap::ComputeConstellationNames(1, "./konstelacje_polski.txt"));
        benchmark::DoNotOptimize(skymap::HorizonProfileSegments(skymap::ReadHorizonProfile()));
    }
}
BENCHMARK(BM_LayerComputations)->Arg(250)->Arg(3000)->Unit(benchmark::kMillisecond);

// One layer's computation alone (scale 250).
template <typename F>
void LayerAlone(benchmark::State& state, F compute) {
    SetUpProgramFolder();
    SetScene(250);
    skymap::SetViewGeometry(1920, 1080);
    MapWidth = 1920;
    MapHeight = 1080;
    MapClipRect = {0, 0, 1920, 1080};
    skymap::ComputePoleScreenPoint();
    for (auto _ : state) compute();
}
const skymap::TPickPoint Pick{960, 540};
BENCHMARK_CAPTURE(LayerAlone, boundaries, [] { benchmark::DoNotOptimize(skymap::ComputeBoundaries()); });
BENCHMARK_CAPTURE(LayerAlone, planets, [] { benchmark::DoNotOptimize(skymap::ComputePlanetsLayer(Pick)); });
BENCHMARK_CAPTURE(LayerAlone, moon, [] { benchmark::DoNotOptimize(skymap::ComputeMoonLayer(skymap::UpdateEclipseStatus(), Pick)); });
BENCHMARK_CAPTURE(LayerAlone, equatorial_grid, [] { benchmark::DoNotOptimize(skymap::ComputeEquatorialGrid(2)); });
BENCHMARK_CAPTURE(LayerAlone, horizon_ring, [] { benchmark::DoNotOptimize(skymap::ComputeHorizonRing()); });
BENCHMARK_CAPTURE(LayerAlone, altaz_grid, [] { benchmark::DoNotOptimize(skymap::ComputeAltAzGrid(2)); });
BENCHMARK_CAPTURE(LayerAlone, figures, [] { benchmark::DoNotOptimize(skymap::ComputeFigures()); });
BENCHMARK_CAPTURE(LayerAlone, big_asterisms, [] { benchmark::DoNotOptimize(skymap::ComputeBigAsterisms("polski")); });
BENCHMARK_CAPTURE(LayerAlone, ngc, [] { benchmark::DoNotOptimize(skymap::ComputeNgcLayer(Pick)); });
BENCHMARK_CAPTURE(LayerAlone, ic, [] { benchmark::DoNotOptimize(skymap::ComputeIcLayer(Pick)); });
BENCHMARK_CAPTURE(LayerAlone, clusters, [] {
    benchmark::DoNotOptimize(skymap::ComputeCollinderLayer(Pick));
    benchmark::DoNotOptimize(skymap::ComputeMelotteLayer(Pick));
    benchmark::DoNotOptimize(skymap::ComputeHerschelLayer(Pick));
    benchmark::DoNotOptimize(skymap::ComputePalomarLayer(Pick));
    benchmark::DoNotOptimize(skymap::ComputeDarkNebulaLayer(Pick));
});
BENCHMARK_CAPTURE(LayerAlone, messier_caldwell, [] {
    benchmark::DoNotOptimize(skymap::ComputeMessierLayer(Pick));
    benchmark::DoNotOptimize(skymap::ComputeCaldwellLayer(Pick));
    benchmark::DoNotOptimize(skymap::ComputeSmallAsterisms("polski", Pick));
});
BENCHMARK_CAPTURE(LayerAlone, names, [] { benchmark::DoNotOptimize(skymap::ComputeConstellationNames(1, "./konstelacje_polski.txt")); });
BENCHMARK_CAPTURE(LayerAlone, horizon_profile, [] { benchmark::DoNotOptimize(skymap::HorizonProfileSegments(skymap::ReadHorizonProfile())); });

}  // namespace
