// The fuzzers' engine, shared by the fuzz programs. A target is one reader with the data files
// it reads; an input of the fuzzer is the new contents of one of those files, which is written
// into a program folder of the fuzzer's own before the reader runs.
//
// Built with clang and -DVELMORA_LIBFUZZER=ON the programs are coverage-guided libFuzzer
// fuzzers (tools/fuzz.sh runs them); otherwise they only replay inputs given as files or
// folders (a finding reproduced without clang). The programs' own arguments, taken before
// libFuzzer's:
//   --target=NAME   the target fuzzed (or VELMORA_FUZZ_TARGET)
//   --list          names the targets
//   --seeds=DIR     writes the target's seed inputs (from the data folder) into DIR and ends
//   --data=DIR      the data folder (or VELMORA_FUZZ_DATA; default: the checkout's data/)
//   --folder=DIR    the program folder to fuzz in, made from the data folder and set back to it
//                   at the start (one per process running at a time); default: a temporary one
//   --verbose       every refusal's message too
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

struct TTarget {
    TTarget(const char* name_, std::vector<const char*> files_, std::function<void()> load_, size_t slice_ = 0,
            size_t head_ = 0, std::map<std::string, std::string> seeds_ = {},
            std::function<void(const std::filesystem::path&)> prepare_ = {})
        : name(name_), files(std::move(files_)), load(std::move(load_)), slice(slice_), head(head_),
          seeds(std::move(seeds_)), prepare(std::move(prepare_)) {}

    const char* name;
    // The files an input may replace (present in the data folder, or seeded below). With more
    // than one, an input's first byte chooses the file and the rest is its contents.
    std::vector<const char*> files;
    std::function<void()> load;
    // Big files: an input is a run of lines of the file (after its first `head` lines, which
    // are kept in front of it), and the seeds are runs of `slice` lines from across the file,
    // so that one execution stays short. 0: inputs and seeds are whole files.
    size_t slice;
    size_t head;
    // Seeds of files the data folder ships empty or not at all, by file name.
    std::map<std::string, std::string> seeds;
    // Once, on the program folder, after the program's own preparation (big files the reader
    // reads beside the fuzzed ones cut short, so that the time goes to those).
    std::function<void(const std::filesystem::path&)> prepare;
};

// A target's seeds: at most this many, so that libFuzzer, which runs every seed before it
// mutates any, mutates inputs within a second of a sanitizer build without optimisation. A
// sliced file gives as many runs of lines from across it as its share; a target with more
// files than that seeds files spread over its list, one each.
inline constexpr size_t SeedLimit = 4;

// Cuts a file of the program folder to its first `lines` lines (nothing when it is shorter).
void KeepFirstLines(const std::filesystem::path& file, size_t lines);

// What a fuzz program defines: its targets, and what runs once on the program folder before
// any of them (the window stand-ins, files the data folder does not ship).
struct TProgram {
    std::vector<TTarget> targets;
    std::function<void(const std::filesystem::path&)> prepare;
};
TProgram Program();

}  // namespace fuzz
