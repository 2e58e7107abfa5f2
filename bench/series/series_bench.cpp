// One position of every body of the dispatcher (the eight VSOP87A planets, 39,198 terms,
// and Pluto), as the sky map computes them at each redraw; and one body alone: the Earth
// (body 3), which the time-scanning finders evaluate at every step, and Pluto (body 9).
#include <benchmark/benchmark.h>

#include "core/body_dispatcher.h"

namespace {

constexpr long double kJD = 2460000.5L;

void Position(int32_t body) {
    long double X, Y, Z;
    VsopHeliocentric(body, kJD, X, Y, Z);
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(Y);
    benchmark::DoNotOptimize(Z);
}

void BM_AllNineBodies(benchmark::State& state) {
    for (auto _ : state) {
        for (int32_t body = 1; body <= 9; ++body) Position(body);
    }
}
BENCHMARK(BM_AllNineBodies)->Unit(benchmark::kMicrosecond);

void BM_OneBody(benchmark::State& state) {
    const auto body = static_cast<int32_t>(state.range(0));
    for (auto _ : state) Position(body);
}
BENCHMARK(BM_OneBody)->Arg(BodyEarth)->Arg(BodyPluto)->Unit(benchmark::kMicrosecond);

}  // namespace
