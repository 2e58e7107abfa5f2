// Ephemeris tables (a month of 25 steps and the largest table of 499 steps, on the
// machine's threads and on one; the largest of an asteroid too), the rise, set and transit scan of the map centre, and a
// Sun or Moon jump that runs its full 1,702 minutes (polar night).
#include <benchmark/benchmark.h>

#include "core/rise_set_scan.h"
#include "events/model/ephemeris.h"
#include "state/minor_bodies.h"
#include "core/orbit_files.h"

namespace {

events::TEphemerisRequest Planet(int body) {
    events::TEphemerisRequest r;
    r.Body = body;
    r.Site = {52.23, 21.01, 0};
    return r;
}

void BM_EphemerisTable(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    const unsigned threads = static_cast<unsigned>(state.range(2));
    const double stepDays = static_cast<double>(state.range(3));
    const events::TEphemerisRequest r = Planet(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto points = events::ComputeEphemerisPoints(r, 2460400.5, stepDays, 20 * steps + 1, threads);
        benchmark::DoNotOptimize(points);
    }
}
// Steps, body (5 Jupiter, 10 the Moon), threads (0: the machine's), days per step.
// The CPU column is the processor time of every thread.
BENCHMARK(BM_EphemerisTable)->Args({25, 5, 0, 1})->Args({25, 5, 1, 1})->Args({25, 10, 0, 1})->Args({25, 10, 1, 1})->Args({499, 5, 0, 1})->Args({499, 5, 1, 1})
    ->Args({499, 5, 0, 30})->Args({499, 10, 0, 30})->Args({499, 5, 6, 30})->Args({499, 10, 6, 30})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The largest table of an asteroid (Ceres' orbit of 2024): the asteroid from its elements, the
// Earth at every point. Threads (0: the machine's).
void BM_AsteroidEphemerisTable(benchmark::State& state) {
    TMinorBodyElements ceres;
    ceres.H = 3.34f;
    ceres.G = 0.12f;
    ceres.EpochMJD = 60400;
    ceres.MeanAnomaly = 188.7;
    ceres.ArgPerihelion = 73.3;
    ceres.Node = 80.3;
    ceres.Inclination = 10.6;
    ceres.Eccentricity = 0.079;
    ceres.MeanMotion = 0.2141;
    ceres.SemiMajorAxis = 2.767;
    MinorBodyElements = {TMinorBodyElements{}, ceres};
    AsteroidCount = 1;
    events::TEphemerisRequest r = Planet(0);
    r.Kind = events::TEphemerisKind::Asteroid;
    r.Index = 1;
    const unsigned threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        auto points = events::ComputeEphemerisPoints(r, 2460400.5, 1, 20 * 499 + 1, threads);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_AsteroidEphemerisTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RiseSetScan(benchmark::State& state) {
    const sky::TVec3 u = sky::UnitFromRaDec(5.5, 20);
    for (auto _ : state) {
        auto t = sky::NextRiseSet({-1, u}, {52.23, 21.01, 0}, 2460400.5, 1.0);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_RiseSetScan)->Unit(benchmark::kMillisecond);

void BM_BodyJumpFullSearch(benchmark::State& state) {
    // 80 N in the polar night: the Sun never rises over the 1,702 minutes searched (the
    // search's cost is mostly the body's hourly places, whatever it finds).
    const int body = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto t = sky::NextRiseSet({body, {}}, {80, 21, 0}, 2460664.5, 1702.0 / 1440);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_BodyJumpFullSearch)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
