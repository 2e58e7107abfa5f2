// The searches that read a catalogue whole, on the shipped files: the SAO GoTo (the whole
// file is read for every search), the star-name list for a one-letter fragment, and the
// variable-star GoTo; and the first reading of the SAO file, which the later searches skip
// while the file is unchanged.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "objects/model/objects_commands.h"
#include "state/control_text.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

// A program folder of its own with copies of the shipped catalogues: the name list writes
// its scratch file beside them.
struct TBenchFolder {
    std::filesystem::path Path;
    TBenchFolder() {
        char tmpl[] = "/tmp/velmora-objects-bench-XXXXXX";
        Path = ::mkdtemp(tmpl);
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"sao_mod.txt", "cat_mis_65.txt", "cat_mis_65_eng.txt", "gw_zmienne_ssw.txt"})
            std::filesystem::copy_file(data / name, Path / name);
    }
    ~TBenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

const std::filesystem::path& BenchFolder() {
    static const TBenchFolder folder;
    return folder.Path;
}

class TBenchWindow : public TCelvoAstro, public TCelvoObjectCommands {
public:
    TBenchWindow() {
        vcl::SetProgramFolder(BenchFolder());
        SetAstro(this);
        UiLanguage = "polski";
    }
    ~TBenchWindow() override { SetAstro(nullptr); }
};

void SaoGoTo(benchmark::State& state) {
    TBenchWindow w;
    controls::SetText("Edit111", "258997");
    for (auto _ : state) w.Image400Click();
}
BENCHMARK(SaoGoTo)->Unit(benchmark::kMillisecond);

void SaoFileFirstReading(benchmark::State& state) {
    TBenchWindow w;
    for (auto _ : state) benchmark::DoNotOptimize(vcl::ReadAllLines("./sao_mod.txt"));
}
BENCHMARK(SaoFileFirstReading)->Unit(benchmark::kMillisecond);

void StarNameListOneLetter(benchmark::State& state) {
    TBenchWindow w;
    controls::SetText("Edit33", "A");
    for (auto _ : state) w.Edit33Change();
}
BENCHMARK(StarNameListOneLetter)->Unit(benchmark::kMillisecond);

void VariableStarGoTo(benchmark::State& state) {
    TBenchWindow w;
    controls::SetText("Edit16", "RR");
    controls::SetText("Edit85", "Lyr");
    for (auto _ : state) w.Panel22Click();
}
BENCHMARK(VariableStarGoTo)->Unit(benchmark::kMillisecond);

}  // namespace
