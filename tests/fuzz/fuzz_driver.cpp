// The fuzzers' engine: the program's targets behind libFuzzer's entry points. Each input is
// written as the new contents of one of the target's files in a program folder of the fuzzer's
// own (beside and renamed over, so that readers that keep a file until it changes read it
// again), and the target's reader runs. The runtime's three file errors are the expected
// answer to a damaged file; anything else thrown is a finding and aborts, so that libFuzzer
// keeps the input, as it does for a crash, a hang or a sanitizer report.
#include "tests/fuzz/fuzz_driver.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "state/control_store.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"

namespace fs = std::filesystem;

// A single allocation beyond 1 GB is a finding of its own (a length taken from a damaged
// file). Settings in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=0:max_allocation_size_mb=1024";
}

namespace fuzz {
namespace {

struct TState {
    TProgram program;
    const TTarget* target = nullptr;
    fs::path folder;
    bool temporary = false;
    bool verbose = false;
    std::vector<std::string> initial;  // each file as the target starts with it
    std::vector<std::string> heads;    // sliced files: the lines kept in front of an input
    long changed = -1;                 // the file the last input replaced
};
TState& State() {
    static TState state;
    return state;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& p, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    const fs::path tmp = fs::path(p) += ".fuzz-new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    fs::rename(tmp, p, ec);
}

// A file's seed: the data folder's file, or the target's own seed where that is empty or absent.
std::string SeedOf(const TTarget& t, const std::string& name, const fs::path& data) {
    std::string bytes = ReadFile(data / name);
    const auto given = t.seeds.find(name);
    if (bytes.empty() && given != t.seeds.end()) bytes = given->second;
    return bytes;
}

// A sliced seed: its head lines, and up to `runs` runs of `slice` lines spread over the rest.
void Slices(const std::string& bytes, size_t head, size_t slice, size_t runs, std::string& headBytes,
            std::vector<std::string>& bodies) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < bytes.size();) {
        starts.push_back(at);
        const size_t nl = bytes.find('\n', at);
        at = nl == std::string::npos ? bytes.size() : nl + 1;
    }
    starts.push_back(bytes.size());
    const size_t lines = starts.size() - 1, h = std::min(head, lines), body = lines - h;
    headBytes = bytes.substr(0, starts[h]);
    if (body <= slice) {
        bodies.push_back(bytes.substr(starts[h]));
        return;
    }
    for (size_t k = 0; k < runs; ++k) {
        const size_t from = h + (body - slice) * k / std::max<size_t>(1, runs - 1);
        bodies.push_back(bytes.substr(starts[from], starts[from + slice] - starts[from]));
    }
}

// The program folder made equal to the data folder: every file there with its size and time,
// nothing else (what an earlier target left, made or changed, goes).
void SetBack(const fs::path& data, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::set<fs::path> expected;
    for (auto it = fs::recursive_directory_iterator(data, ec); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path rel = it->path().lexically_relative(data), target = folder / rel;
        expected.insert(rel);
        if (it->is_directory()) {
            fs::create_directories(target, ec);
            continue;
        }
        if (!it->is_regular_file()) continue;
        const auto status = fs::symlink_status(target, ec);
        if (fs::is_regular_file(status) && fs::file_size(target, ec) == it->file_size() &&
            fs::last_write_time(target, ec) == it->last_write_time())
            continue;
        fs::remove_all(target, ec);
        fs::copy_file(it->path(), target, ec);
        fs::last_write_time(target, it->last_write_time(), ec);
    }
    std::vector<fs::path> extra;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
        if (!expected.count(it->path().lexically_relative(folder))) {
            extra.push_back(it->path());
            if (it->is_directory()) it.disable_recursion_pending();
        }
    for (const fs::path& p : extra) fs::remove_all(p, ec);
}

}  // namespace

void KeepFirstLines(const fs::path& file, size_t lines) {
    std::ifstream in(file, std::ios::binary);
    std::string head, line;
    for (size_t k = 0; k < lines && std::getline(in, line); ++k) head += line + (in.eof() ? "" : "\n");
    if (in.peek() == std::char_traits<char>::eof()) return;  // no longer than that
    in.close();
    WriteFile(file, head);
}

namespace {

void RemoveTemporaryFolder() {
    std::error_code ec;
    if (State().temporary) fs::remove_all(State().folder, ec);
}

bool Take(const char* arg, const char* name, std::string& value) {
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    value = arg + n + 1;
    return true;
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace fuzz;
    TState& s = State();
    std::string target = std::getenv("VELMORA_FUZZ_TARGET") ? std::getenv("VELMORA_FUZZ_TARGET") : "";
    std::string data = std::getenv("VELMORA_FUZZ_DATA") ? std::getenv("VELMORA_FUZZ_DATA") : VELMORA_FUZZ_DEFAULT_DATA;
    std::string seeds, folder;
    bool list = false;
    // The program's own arguments are taken out; libFuzzer reads the rest.
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const char* a = (*argv)[i];
        if (Take(a, "--target", target) || Take(a, "--data", data) || Take(a, "--seeds", seeds) ||
            Take(a, "--folder", folder))
            continue;
        if (std::strcmp(a, "--list") == 0) list = true;
        else if (std::strcmp(a, "--verbose") == 0) s.verbose = true;
        else (*argv)[kept++] = (*argv)[i];
    }
    *argc = kept;
    (*argv)[kept] = nullptr;

    // (the targets' seeds come from the data folder too)
    ::setenv("VELMORA_FUZZ_DATA", data.c_str(), 1);
    s.program = Program();
    if (list) {
        for (const TTarget& t : s.program.targets) std::printf("%s\n", t.name);
        std::exit(0);
    }
    for (const TTarget& t : s.program.targets)
        if (target == t.name) s.target = &t;
    if (!s.target) {
        std::fprintf(stderr, target.empty() ? "no target given: --target=NAME (--list names them)\n"
                                            : "no target %s (--list names them)\n",
                     target.c_str());
        std::exit(2);
    }
    // Processes libFuzzer starts itself (-fork, -jobs) fuzz the same target.
    ::setenv("VELMORA_FUZZ_TARGET", target.c_str(), 1);
    const TTarget& t = *s.target;
    const fs::path dataFolder = data;
    if (!fs::is_directory(dataFolder)) {
        std::fprintf(stderr, "no data folder %s\n", data.c_str());
        std::exit(2);
    }

    if (!seeds.empty()) {
        std::error_code ec;
        fs::create_directories(seeds, ec);
        int written = 0;
        const size_t files = t.files.size(), runs = std::max<size_t>(1, SeedLimit / files),
                     step = (files + SeedLimit - 1) / SeedLimit;
        for (size_t i = 0; i < files; i += step) {
            const std::string bytes = SeedOf(t, t.files[i], dataFolder);
            std::string head;
            std::vector<std::string> bodies;
            if (t.slice) Slices(bytes, t.head, t.slice, runs, head, bodies);
            else bodies.push_back(bytes);
            const std::string lead = t.files.size() > 1 ? std::string(1, static_cast<char>(i)) : std::string();
            for (size_t k = 0; k < bodies.size(); ++k)
                WriteFile(fs::path(seeds) / ("seed-" + std::to_string(i) + "-" + std::to_string(k)), lead + bodies[k]);
            written += static_cast<int>(bodies.size());
        }
        std::printf("%s: %d seeds in %s\n", t.name, written, seeds.c_str());
        std::exit(0);
    }

    if (folder.empty()) {
        char tmpl[] = "/tmp/velmora-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl)) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        folder = tmpl;
        s.temporary = true;
        std::atexit(RemoveTemporaryFolder);
    }
    s.folder = fs::absolute(folder);
    SetBack(dataFolder, s.folder);
    vcl::SetProgramFolder(s.folder);
    if (s.program.prepare) s.program.prepare(s.folder);
    if (t.prepare) t.prepare(s.folder);
    // The target's files as it starts: whole seeds, or a sliced file's head and a few lines of
    // it (the files an input does not replace are read at every execution: kept short, they
    // leave the time to the one that is).
    for (const char* f : t.files) {
        const std::string bytes = SeedOf(t, f, dataFolder);
        std::string head;
        std::vector<std::string> bodies;
        if (t.slice) Slices(bytes, t.head, std::min<size_t>(t.slice, 8), 1, head, bodies);
        s.heads.push_back(head);
        s.initial.push_back(t.slice ? head + bodies.front() : bytes);
        WriteFile(s.folder / f, s.initial.back());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    TState& s = State();
    const TTarget& t = *s.target;
    const char* bytes = reinterpret_cast<const char*>(data);
    size_t index = 0;
    if (t.files.size() > 1) {
        if (size == 0) return 0;
        index = static_cast<unsigned char>(bytes[0]) % t.files.size();
        ++bytes;
        --size;
    }
    if (s.changed >= 0 && static_cast<size_t>(s.changed) != index)
        WriteFile(s.folder / t.files[static_cast<size_t>(s.changed)], s.initial[static_cast<size_t>(s.changed)]);
    s.changed = static_cast<long>(index);
    const std::string_view input(bytes, size);
    WriteFile(s.folder / t.files[index], t.slice ? s.heads[index] + std::string(input) : std::string(input));
    try {
        ControlStore().Clear();
        t.load();
    } catch (const std::exception& e) {
        const bool expected = dynamic_cast<const vcl::EInOutError*>(&e) || dynamic_cast<const vcl::EConvertError*>(&e) ||
                              dynamic_cast<const vcl::EListError*>(&e);
        if (expected) {
            if (s.verbose) std::printf("refused %s: %s\n", t.name, e.what());
            return 0;
        }
        std::fprintf(stderr, "FINDING %s (%s): %s\n", t.name, t.files[index], e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "FINDING %s (%s): something that is not an exception thrown\n", t.name, t.files[index]);
        std::abort();
    }
    return 0;
}

#ifndef VELMORA_LIBFUZZER
// Without libFuzzer: each input given (a file, or every file of a folder) run once.
int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;  // libFuzzer's options mean nothing here
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const auto& e : fs::directory_iterator(argv[i], ec))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else {
            inputs.push_back(argv[i]);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& p : inputs) {
        const std::string bytes = fuzz::ReadFile(p);
        std::printf("running %s\n", p.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs run, nothing found\n", inputs.size());
    return 0;
}
#endif
