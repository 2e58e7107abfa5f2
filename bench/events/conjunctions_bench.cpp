// The conjunction finders: the lunar search of a whole year and of one month with all
// nineteen targets, the next Venus-Jupiter conjunction, the Jupiter-Saturn conjunction of
// 2040 searched from 1 January 2025, Uranus and Neptune scanned to the end of 2150 without a
// conjunction, and a landmark search of the Moon.
#include <benchmark/benchmark.h>

#include "core/calendar.h"
#include "events/model/conjunctions.h"
#include "vcl/runtime/parallel.h"

namespace {

const sky::TSite Warsaw{52.2297, 21.0122, 0};

double Jd(int y, int mo, int d) { return static_cast<double>(CalendarJulianDay(y, mo, d, 0, 0, 0)); }

events::TLunarRequest AllTargets(int month) {
    events::TLunarRequest r;
    r.Year = 2025;
    r.Month = month;
    r.TimeZoneHours = 1;
    r.Site = Warsaw;
    r.Targets.push_back({events::TLunarTargetKind::Sun, 0, 0, 0, "Sun"});
    for (const events::TLunarStar& s : events::LunarStars)
        r.Targets.push_back({events::TLunarTargetKind::Star, 0, s.RaHours, s.DecDegrees, s.Name});
    r.Targets.push_back({events::TLunarTargetKind::Star, 0, 18.962161037, -21.10662433, "ksi Sgr"});
    for (int b : events::LunarPlanetBodies) r.Targets.push_back({events::TLunarTargetKind::Planet, b, 0, 0, "P"});
    return r;
}

// The first search of a run: the fitted positions the searches share are made as it goes
// (registered first, so that it runs before the others fill them). The CPU column is the
// processor time of every thread.
void BM_FirstLunarSearch(benchmark::State& state) {
    const events::TLunarRequest r = AllTargets(0);
    for (auto _ : state) {
        auto lines = events::LunarConjunctionLines(r, 0);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_FirstLunarSearch)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_LunarConjunctions(benchmark::State& state) {
    const events::TLunarRequest r = AllTargets(static_cast<int>(state.range(0)));
    const unsigned threads = static_cast<unsigned>(state.range(1));
    for (auto _ : state) {
        auto lines = events::LunarConjunctionLines(r, threads);
        benchmark::DoNotOptimize(lines);
    }
}
// Month (0: the whole year), threads (0: the machine's).
BENCHMARK(BM_LunarConjunctions)->Args({0, 0})->Args({3, 0})->Args({0, 1})->Args({3, 1})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_PlanetaryConjunction(benchmark::State& state) {
    const int a = static_cast<int>(state.range(0)), b = static_cast<int>(state.range(1));
    const unsigned threads = static_cast<unsigned>(state.range(2));
    // The program makes its pool of threads at start-up (the loading uses it): a search finds
    // it made, so it is made here before the timing too.
    (void)vcl::PoolThreads();
    for (auto _ : state) {
        auto e = events::NextPlanetaryConjunction(a, b, Jd(2025, 1, 1), events::ProgramEndJD(), Warsaw, threads);
        benchmark::DoNotOptimize(e);
    }
}
// Venus-Jupiter, Jupiter-Saturn (2040), Mercury-Venus, Uranus-Neptune (none to the end of
// 2150); threads (0: the machine's). The last is timed once: it asks the series for few enough
// instants that a repeat would find them all among the values each thread keeps.
BENCHMARK(BM_PlanetaryConjunction)->Args({2, 5, 0})->Args({2, 5, 1})->Args({5, 6, 0})->Args({5, 6, 1})->Args({1, 2, 0})->Args({1, 2, 1})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PlanetaryConjunction)->Args({7, 8, 0})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LandmarkSearch(benchmark::State& state) {
    for (auto _ : state) {
        auto e = events::NextLandmarkApproach(10, 1.32, -33.4, Jd(2025, 1, 1), Warsaw);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_LandmarkSearch)->Unit(benchmark::kMillisecond);

}  // namespace
