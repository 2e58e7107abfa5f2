// The annual visibility tables a user waits for: one full year of the Sun, of Saturn (the
// longest series), of the Moon and of an asteroid, computed and written as cache files into a temporary
// program folder. Each on one thread (the GUI thread) and spread over every core. The CPU column
// is the processor time of every thread: over the machine's threads it says what the real time
// would be on as many idle cores.
#include <benchmark/benchmark.h>

#include <thread>

#include "core/time_globals.h"
#include "planners/model/annual_visibility.h"
#include "tests/runtime/temp_folder.h"

namespace {

using namespace planners;

void BM_AnnualTable(benchmark::State& state) {
    TempProgramFolder folder;
    TTableSubject subject;
    const int which = static_cast<int>(state.range(0));
    subject.Body = which == 0 ? TTableBody::Sun : which == 1 ? TTableBody::Planet : TTableBody::Moon;
    subject.Planet = 6;
    const unsigned threads = static_cast<unsigned>(state.range(1));
    const sky::TSite site{52.25, 21.0, 0};
    const long double base = AnnualBaseJD(2026, 1);
    for (auto _ : state) {
        const TVisibilityTable t = ComputeVisibilityTable(subject, base, VisibilityDays, site, threads);
        WriteVisibilityCache("table.txt", t, {52.25L, 21.0L, 1});
    }
    state.SetLabel(std::string(which == 0 ? "Sun" : which == 1 ? "Saturn" : "Moon") + ", " +
                   std::to_string(threads == 0 ? std::thread::hardware_concurrency() : threads) + " thread(s)");
}
BENCHMARK(BM_AnnualTable)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// An asteroid's table (Ceres' orbit of 2024): its place from its elements, the Earth's at
// every step. Threads (0: the machine's).
void BM_AsteroidAnnualTable(benchmark::State& state) {
    TempProgramFolder folder;
    TTableSubject subject;
    subject.Body = TTableBody::Asteroid;
    TMinorBodyElements& ceres = subject.Asteroid;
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
    const unsigned threads = static_cast<unsigned>(state.range(0));
    const sky::TSite site{52.25, 21.0, 0};
    const long double base = AnnualBaseJD(2026, 1);
    for (auto _ : state) {
        const TVisibilityTable t = ComputeVisibilityTable(subject, base, VisibilityDays, site, threads);
        WriteVisibilityCache("table.txt", t, {52.25L, 21.0L, 1});
    }
}
BENCHMARK(BM_AsteroidAnnualTable)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
