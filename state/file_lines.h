// The lines of a data file of the program folder, read once and again only when the file
// changes (its size or time). The map's layers and the searches share this one cache.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace state {

// A missing file raises EInOutError at every call. `Version` changes whenever the lines are
// read anew.
struct TFileLines {
    std::vector<std::string> Lines;  // 0-based
    uint64_t Version = 0;
};
std::shared_ptr<const TFileLines> CachedFileLines(const std::string& name);

}  // namespace state
