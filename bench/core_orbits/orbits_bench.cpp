// The orbit helpers at the scale of their callers: the start-up asteroid name loop places
// 20,000 asteroids, each twice (the second time for the light time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/orbits.h"

namespace {

struct Elements { long double M, a, e, i, w, node; };

std::vector<Elements> MainBelt(int count) {
    std::vector<Elements> set;
    set.reserve(count);
    for (int k = 0; k < count; ++k) {
        const long double f = static_cast<long double>(k) / count;
        set.push_back({40.0L * f - 20.0L, 2.1L + 1.3L * f, 0.35L * std::fmod(7.3L * f, 1.0L),
                       0.5L * std::fmod(3.1L * f, 1.0L), 6.2L * std::fmod(5.7L * f, 1.0L),
                       6.2L * std::fmod(11.3L * f, 1.0L)});
    }
    return set;
}

void BM_StartUpAsteroidLoop(benchmark::State& state) {
    const std::vector<Elements> set = MainBelt(20000);
    for (auto _ : state) {
        long double sum = 0;
        for (const Elements& el : set) {
            for (int pass = 0; pass < 2; ++pass) {
                long double X, Y, Z;
                EllipticPosition(X, Y, Z, el.M - pass * 1e-4L, el.a, el.e, el.i, el.w, el.node);
                sum += X + Y + Z;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 40000);
}
BENCHMARK(BM_StartUpAsteroidLoop)->Unit(benchmark::kMillisecond);

// Eccentricities close to 1, where Newton's method from E = M may wander and the
// bracketing search finishes the solution.
void BM_KeplerNearlyParabolic(benchmark::State& state) {
    for (auto _ : state) {
        long double sum = 0;
        for (int k = -500; k <= 500; ++k) {
            long double E, Nu;
            SolveKepler(E, Nu, k * 0.001L, 0.9999L);
            sum += E;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1001);
}
BENCHMARK(BM_KeplerNearlyParabolic)->Unit(benchmark::kMicrosecond);

void BM_NearParabolicComet(benchmark::State& state) {
    for (auto _ : state) {
        long double X, Y, Z;
        benchmark::DoNotOptimize(NearParabolicPosition(X, Y, Z, 1.2L, 0.995L, 100.0L, 0.3L, 0.4L, 0.2L));
    }
}
BENCHMARK(BM_NearParabolicComet);

}  // namespace
