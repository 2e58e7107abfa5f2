// The position kernel: building the frame of one instant and site, turning a million
// catalogue directions into altitude and azimuth on one core, and the apparent places of the
// Sun, the Moon and the planets for one instant.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/apparent_places.h"
#include "core/sky_frame.h"

namespace {

void BM_FrameBuild(benchmark::State& state) {
    double jd = 2460325.3333333;
    for (auto _ : state) {
        const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), {52.23, 21.01, 100});
        benchmark::DoNotOptimize(frame);
        jd += 1e-4;  // a new instant each time: nothing carried over
    }
}
BENCHMARK(BM_FrameBuild)->Unit(benchmark::kMicrosecond);

// A million catalogue directions (unit vectors, as the star layer keeps them) to altitude and
// azimuth without refraction, one core.
void BM_MillionDirectionsToAltAz(benchmark::State& state) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> ra(0, 24), sinDec(-1, 1);
    std::vector<sky::TVec3> directions;
    directions.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        directions.push_back(sky::UnitFromRaDec(ra(random), std::asin(sinDec(random)) / sky::DegreesToRadians));
    std::vector<sky::THorizontal> out(directions.size());
    const sky::TSkyFrame frame(sky::TInstant::FromUT(2460325.3333333), {52.23, 21.01, 0});
    for (auto _ : state) {
        frame.HorizontalMany(directions.data(), out.data(), directions.size(), false);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MillionDirectionsToAltAz)->Unit(benchmark::kMillisecond);

void BM_BodiesOfOneInstant(benchmark::State& state) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(2460325.3333333), {52.23, 21.01, 0});
    for (auto _ : state) {
        const sky::TEarthState earth = sky::EarthStateAt(frame.Instant().TT);
        for (int body : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
            benchmark::DoNotOptimize(frame.Horizontal(sky::ApparentPlace(body, frame, earth).Astrometric, true));
    }
}
BENCHMARK(BM_BodiesOfOneInstant)->Unit(benchmark::kMillisecond);

}  // namespace
