// The notes and descriptions of a right-click list of 20 objects on the shipped files: the
// Polish descriptions and the NGC/IC notes with the files kept between clicks, and the same
// with every file read anew (the first click of a run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/celvo_astro.h"
#include "objects/model/notes.h"
#include "objects/model/objects_commands.h"
#include "state/control_lines.h"
#include "state/main_window_state.h"
#include "vcl/runtime/paths.h"

namespace {

struct TBenchFolder {
    std::filesystem::path Path;
    TBenchFolder() {
        char tmpl[] = "/tmp/velmora-notes-bench-XXXXXX";
        Path = ::mkdtemp(tmpl);
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"sg_ngc_notes.txt", "sg_ic_notes.txt", "ngc_opisy_pol.txt", "ic_opisy_pol.txt",
                                 "palomar_opis.txt", "messier_notes.txt"})
            std::filesystem::copy_file(data / name, Path / name);
    }
    ~TBenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

class TBenchWindow : public TCelvoAstro, public TCelvoObjectCommands {
public:
    TBenchWindow() {
        static const TBenchFolder folder;
        vcl::SetProgramFolder(folder.Path);
        SetAstro(this);
        InfoMode = 2;
    }
    ~TBenchWindow() override { SetAstro(nullptr); }
};

// Twenty information lines around the Orion Nebula: NGC and IC objects, a Messier object.
std::vector<std::string> RightClickList() {
    std::vector<std::string> lines = {" Messier: M 42   NGC 1976"};
    char line[40];
    for (int n : {1973, 1975, 1976, 1977, 1980, 1981, 1982, 1999, 2022, 2023, 2024, 2064, 2067, 2068}) {
        std::snprintf(line, sizeof line, " NGC %4d  CL+NB", n);
        lines.emplace_back(line);
    }
    for (int n : {423, 424, 426, 430, 434}) {
        std::snprintf(line, sizeof line, " IC  %4d  BRTNB", n);
        lines.emplace_back(line);
    }
    return lines;
}

void Run(benchmark::State& state, void (TCelvoObjectCommands::*procedure)(), bool keep) {
    TBenchWindow w;
    const std::vector<std::string> list = RightClickList();
    for (auto _ : state) {
        if (!keep) objects::ForgetNoteFiles();
        controls::SetLines("Memo3", list);
        (w.*procedure)();
    }
    state.counters["lines"] = static_cast<double>(controls::GetLines("Memo3").size());
}

void PolishDescriptions(benchmark::State& s) { Run(s, &TCelvoObjectCommands::Button25Click, true); }
void NgcIcNotes(benchmark::State& s) { Run(s, &TCelvoObjectCommands::Button20Click, true); }
void PolishDescriptionsFirstClick(benchmark::State& s) { Run(s, &TCelvoObjectCommands::Button25Click, false); }
void NgcIcNotesFirstClick(benchmark::State& s) { Run(s, &TCelvoObjectCommands::Button20Click, false); }
BENCHMARK(PolishDescriptions)->Unit(benchmark::kMillisecond);
BENCHMARK(NgcIcNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(PolishDescriptionsFirstClick)->Unit(benchmark::kMillisecond);
BENCHMARK(NgcIcNotesFirstClick)->Unit(benchmark::kMillisecond);

}  // namespace
