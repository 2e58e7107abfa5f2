// The readers outside the start-up's loaders: the chart generator's files, the user's files,
// the map layers' decoders and the reference texts and tables; the planners' and the event
// lists' own files.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_driver.h"

std::vector<fuzz::TTarget> ReaderTargets();
std::vector<fuzz::TTarget> PlannerTargets();
// Once, on the program folder: the sky view and the window stand-ins the readers need.
void PrepareReaderFolder(const std::filesystem::path& folder);
// A file of the data folder the fuzzer takes its seeds from (empty when it is not there).
std::string ReadDataFile(const std::string& name);
