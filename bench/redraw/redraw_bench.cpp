// A full redraw of the sky map, off-screen at 1920 x 1080, for a fixed instant and site, on
// the real catalogues of data/ (a copy of it is the program folder, loaded by the start-up
// loader). Four sets of layers: every display switch on (layers = 1), the switches as the
// shipped settings leave them after the start (layers = 2), the frame with the star layer
// alone (layers = 0), and every layer but a few (layers = 3, see redraw_scene.h). Scales
// from 250 (the whole sky) through 1000 (the start view) to 200000 (a few arcminutes, next
// to nothing to draw); 12000 and 20000 also with the fainter star set (deep = 1).
#include <benchmark/benchmark.h>

#include "bench/redraw/redraw_scene.h"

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

}  // namespace
