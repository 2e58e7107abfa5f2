// The asteroid name search at every keystroke: the names of the shipped orbit file searched
// for a typed text and the list filled, for a rare text, a common one and a single letter.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/celvo_astro.h"
#include "core/orbit_files.h"
#include "objects/model/minor_body_search.h"
#include "objects/model/objects_commands.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/minor_bodies.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

// The names of the shipped file, as the start-up copies them.
int LoadShippedNames() {
    static const int count = [] {
        vcl::SetProgramFolder(std::filesystem::path(VELMORA_SOURCE_DIR) / "data");
        const std::vector<std::string> lines = vcl::ReadAllLines("./MPCORBcr.dat");
        int n = 0;
        TMinorBodyElements r;
        for (size_t k = AsteroidHeaderLines; k < lines.size() && n < AsteroidNameCount; ++k)
            if (orbits::ParseAsteroidLine(lines[k], r)) AsteroidNames[++n] = r.Name;
        return n;
    }();
    return count;
}

class TBenchWindow : public TCelvoAstro, public TCelvoObjectCommands {
public:
    TBenchWindow() { SetAstro(this); }
    ~TBenchWindow() override { SetAstro(nullptr); }
};

void AsteroidNameSearch(benchmark::State& state, const char* text) {
    const int names = LoadShippedNames();
    TBenchWindow w;
    controls::SetText("Edit56", text);
    for (auto _ : state) w.Edit56Change();
    state.counters["names"] = names;
    state.counters["listed"] = static_cast<double>(controls::GetLines("ListBox15").size());
}
BENCHMARK_CAPTURE(AsteroidNameSearch, vest, "vest")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AsteroidNameSearch, an, "an")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AsteroidNameSearch, a, "a")->Unit(benchmark::kMillisecond);

}  // namespace
