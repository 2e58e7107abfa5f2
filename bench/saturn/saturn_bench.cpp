// Making one year's table of Saturn's moons: what a user waits for when the Saturn window
// opens on a year whose file the program folder lacks (2,929 rows of eight moons).
#include <benchmark/benchmark.h>

#include "planners/model/saturn_moon_table.h"

namespace {

void BM_SaturnMoonYearTable(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = SaturnMoonYearText(2027);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaturnMoonYearTable)->Unit(benchmark::kMillisecond);

}  // namespace
