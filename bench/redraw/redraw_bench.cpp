// A full redraw of the sky map, off-screen at 1920 x 1080, for a fixed instant and site, on
// the real catalogues of data/ (a copy of it is the program folder, loaded by the start-up
// loader). Four sets of layers: every display switch on (layers = 1), the switches as the
// shipped settings leave them after the start (layers = 2), the frame with the star layer
// alone (layers = 0), and every layer but a few (layers = 3, see redraw_scene.h). Scales
// from 250 (the whole sky) through 1000 (the start view) to 200000 (a few arcminutes, next
// to nothing to draw); 12000 and 20000 also with the fainter star set (deep = 1).
#include <benchmark/benchmark.h>

#include "bench/redraw/redraw_scene.h"
#include "skymap/model/layer_errors.h"
#include "skymap/model/minor_bodies.h"
#include "state/display_switches.h"
#include "state/minor_bodies.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace redraw_scene;

void BM_Redraw(benchmark::State& state) {
    std::string error;
    TSceneWindow* window = Window(error);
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
void RedrawScenes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scale", "deep", "layers"});
    for (int layers : {1, 2}) {
        for (int scale : {250, 500, 1000, 1500, 3000, 6000, 12000, 20000, 200000}) b->Args({scale, 0, layers});
        b->Args({12000, 1, layers});
        b->Args({20000, 1, layers});
    }
    for (int scale : {250, 3000, 20000}) b->Args({scale, 0, 3});
    for (int scale : {250, 3000, 20000}) b->Args({scale, 0, 0});
    b->Args({20000, 1, 0});
}
BENCHMARK(BM_Redraw)
    ->Apply(RedrawScenes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Where the processor time of a redraw with every layer on goes: per layer (counter "ms:NAME",
// milliseconds of the thread's processor time per redraw) and the rest of the redraw outside
// the layers ("ms:rest", with the layers under 0.1 ms), so that a cut can be aimed and its effect read layer by layer.
std::map<std::string, double>& LayerMilliseconds() {
    static std::map<std::string, double> times;
    return times;
}
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
void BM_RedrawByLayer(benchmark::State& state) {
    std::string error;
    TSceneWindow* window = Window(error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    SetScene(state.range(0), 0, 1);
    window->Button1Click();  // the first redraw fills the caches
    LayerMilliseconds().clear();
    skymap::SetLayerTimer([](const std::string& layer, double ms) { LayerMilliseconds()[layer] += ms; });
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetScene(state.range(0), 0, 1);
        state.ResumeTiming();
        const double start = ThreadMilliseconds();
        window->Button1Click();
        total += ThreadMilliseconds() - start;
    }
    skymap::SetLayerTimer(nullptr);
    const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    double layers = 0;
    for (const auto& [name, ms] : LayerMilliseconds()) {
        // The layers that take less than a tenth of a millisecond are summed into the rest.
        if (ms / n < 0.1) continue;
        state.counters["ms:" + name] = ms / n;
        layers += ms;
    }
    state.counters["ms:rest"] = (total - layers) / n;
}
BENCHMARK(BM_RedrawByLayer)->ArgName("scale")->Arg(500)->Arg(1000)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The minor bodies of one redraw at scale 3000: the asteroid step (the first AsteroidLimit
// records of the shipped orbit file), the comet list and the comet layer (the shipped comets),
// each iteration at a new instant so that the Earth is computed again; part 0 all of them,
// 1 the asteroid step alone, 2 the comet list with the comet layer.
void BM_MinorBodies(benchmark::State& state) {
    std::string error;
    TSceneWindow* window = Window(error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    SetScene(3000, 0, 1);
    window->Button1Click();  // the geometry of the view
    const skymap::TPickPoint pick{960, 540};
    const int64_t part = state.range(0);
    double jd = CurrentJD;
    size_t drawn = 0, listed = 0;
    for (auto _ : state) {
        jd += 1.0 / 86400;
        CurrentJD = jd;
        drawn = 0;
        if (part != 2) drawn += skymap::ComputeAsteroidLayer(pick).size();
        if (part != 1) {
            const std::vector<sky::TMinorBodyPlace> places = skymap::ComputeCometPlaces();
            listed = skymap::CometListLines(places).size();
            drawn += skymap::ComputeCometLayer(places, pick).size();
        }
    }
    state.counters["asteroids"] = part == 2 ? 0 : static_cast<double>(std::min<int32_t>(AsteroidLimit, AsteroidCount));
    state.counters["comets_listed"] = static_cast<double>(listed);
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_MinorBodies)->ArgName("part")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
