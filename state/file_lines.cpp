#include "state/file_lines.h"

#include <filesystem>
#include <map>

#include <sys/stat.h>

#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace state {

std::shared_ptr<const TFileLines> CachedFileLines(const std::string& name) {
    struct TEntry {
        std::filesystem::path Folder;  // the program folder the name was found in
        std::filesystem::path Path;
        struct stat Seen {};
        std::shared_ptr<const TFileLines> Lines;
    };
    static std::map<std::string, TEntry> cache;
    static uint64_t versions = 0;
    // The file as it lies (a link is not followed): the same plain file of the same size and
    // time is the file read before. The layers ask at every redraw, so the name is looked up
    // in the folder again only when that is not so.
    auto same = [](const struct stat& a, const struct stat& b) {
        return S_ISREG(a.st_mode) && a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    };
    auto it = cache.find(name);
    struct stat now {};
    if (it != cache.end() && it->second.Folder == vcl::ProgramFolder() &&
        ::lstat(it->second.Path.c_str(), &now) == 0 && same(now, it->second.Seen))
        return it->second.Lines;

    const std::filesystem::path path = vcl::ResolveName(name);
    struct stat before {};
    const bool known = ::lstat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode);
    auto lines = std::make_shared<TFileLines>();
    lines->Lines = vcl::ReadAllLines(name);  // a missing file raises the input/output error
    lines->Version = ++versions;
    if (known) cache[name] = TEntry{vcl::ProgramFolder(), path, before, lines};
    else cache.erase(name);
    return lines;
}

}  // namespace state
