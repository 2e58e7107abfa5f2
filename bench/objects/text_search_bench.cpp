// The text search for a phrase found nowhere, so that every row reads its source to the end,
// on the shipped program folder (both languages' rows, the 88 constellation files, 20000
// asteroid names, the private files): with the program files kept between searches, and
// with each of them read anew (the first search of a run). And the next 21 extrema of a
// Cepheid.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "objects/model/reference_lists.h"
#include "objects/model/variable_stars.h"
#include "state/minor_bodies.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/paths.h"

namespace {

namespace fs = std::filesystem;

struct TBenchFolder {
    fs::path Path;
    TBenchFolder() {
        char tmpl[] = "/tmp/velmora-search-bench-XXXXXX";
        Path = ::mkdtemp(tmpl);
        fs::copy(fs::path(VELMORA_SOURCE_DIR) / "data", Path, fs::copy_options::recursive);
        // The constellations in the order of their description files, and 20000 asteroid names.
        int n = 0;
        for (const auto& e : fs::directory_iterator(Path / "gwiazdozbiory")) {
            const std::string name = e.path().filename().string();
            if (name.size() == 10 && name.rfind("gw_", 0) == 0 && n < ConstellationCount)
                ConstellationAbbrevs[++n] = name.substr(3, 3);
        }
        for (int k = 1; k <= AsteroidNameCount && k <= 20000; ++k)
            AsteroidNames[k] = "(" + std::to_string(k) + ") Planetoida" + std::to_string(k * 7919 % 100000);
    }
    ~TBenchFolder() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    // Every file looks changed, so the next search reads it again.
    void Touch() const {
        const auto now = fs::file_time_type::clock::now();
        for (const auto& e : fs::recursive_directory_iterator(Path))
            if (e.is_regular_file()) fs::last_write_time(e.path(), now);
    }
};

const TBenchFolder& Folder() {
    static const TBenchFolder folder;
    vcl::SetProgramFolder(folder.Path);
    return folder;
}

void Search(benchmark::State& state, bool english, bool cold) {
    const TBenchFolder& folder = Folder();
    objects::TTextSearchRequest r;
    r.Phrase = "qqzxw nigdzie";
    r.English = english;
    r.ObservingNotes = true;
    std::vector<std::string> out;
    objects::RunTextSearch(r, out);  // the files into the cache once
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            folder.Touch();
            state.ResumeTiming();
        }
        out.clear();
        objects::RunTextSearch(r, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_SearchFoundNowherePolish(benchmark::State& s) { Search(s, false, false); }
void BM_SearchFoundNowhereEnglish(benchmark::State& s) { Search(s, true, false); }
void BM_SearchFoundNowherePolishFilesReadAnew(benchmark::State& s) { Search(s, false, true); }
BENCHMARK(BM_SearchFoundNowherePolish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFoundNowhereEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFoundNowherePolishFilesReadAnew)->Unit(benchmark::kMillisecond);

// delta Cephei (epoch and period of the shipped list) seen from a clock of December 2026.
void BM_NextTwentyOneExtrema(benchmark::State& state) {
    TCelvoAstro astro;
    SetAstro(&astro);
    const double now = static_cast<double>(CalendarJulianDay(2026, 12, 14, 5, 0, 0));
    for (auto _ : state) {
        const auto first = objects::FirstExtremum(2436075.445, 5.366249, now);
        benchmark::DoNotOptimize(objects::ExtremumLines(*first, 5.366249));
    }
    SetAstro(nullptr);
}
BENCHMARK(BM_NextTwentyOneExtrema)->Unit(benchmark::kMicrosecond);

}  // namespace
