// A year's phenomena of Jupiter's moons as the program makes them for a year that ships no
// file (1750), on one thread and on the machine's, and the test of a made file read back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/galilean_phenomena.h"

namespace {

void BM_GalileanPhenomenaYear(benchmark::State& state) {
    const unsigned threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        auto lines = galilean::PhenomenaYearLines(1750, threads);
        benchmark::DoNotOptimize(lines);
    }
}
// Threads (0: the machine's).
BENCHMARK(BM_GalileanPhenomenaYear)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CompletePhenomenaYear(benchmark::State& state) {
    std::string text;
    for (const std::string& l : galilean::PhenomenaYearLines(1750)) text += l + "\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(galilean::IsCompletePhenomenaYear(text, 1750));
}
BENCHMARK(BM_CompletePhenomenaYear)->Unit(benchmark::kMicrosecond);

}  // namespace
