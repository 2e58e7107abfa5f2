#include "vcl/runtime/paths.h"

#include <cctype>
#include <string>
#include <vector>
#include <system_error>
#include <unistd.h>

#include "vcl/runtime/errors.h"

namespace fs = std::filesystem;

namespace vcl {
namespace {

fs::path& Folder() {
    static fs::path folder = fs::current_path();
    return folder;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto la = static_cast<unsigned char>(a[i]);
        auto lb = static_cast<unsigned char>(b[i]);
        if (la < 0x80 && lb < 0x80) {
            if (std::tolower(la) != std::tolower(lb)) return false;
        } else if (la != lb) {
            return false;
        }
    }
    return true;
}

// Finds `part` inside `dir`, exactly or whatever its case.
fs::path FindEntry(const fs::path& dir, const std::string& part) {
    fs::path exact = dir / part;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (EqualNoCase(entry.path().filename().string(), part)) return entry.path();
    }
    return exact;
}

}  // namespace

void SetProgramFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path canon = fs::weakly_canonical(fs::absolute(folder), ec);
    Folder() = ec ? fs::absolute(folder) : canon;
}

const fs::path& ProgramFolder() { return Folder(); }

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path();
    return exe.parent_path();
}

namespace {

// The path of a program name; with `followLast` false a link in its last part is the entry
// itself, which only the folders leading to it must keep inside the program folder.
fs::path Resolve(std::string_view name, bool followLast) {
    std::string text(name);
    for (char& c : text)
        if (c == '\\') c = '/';
    if (text.empty()) throw EInOutError("File name is empty");
    if (text.front() == '/') throw EInOutError("File name outside the program folder: " + std::string(name));
    // Split into parts; "." is dropped, ".." is refused.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        if (part == "..") throw EInOutError("File name outside the program folder: " + std::string(name));
        if (part.size() >= 2 && part[1] == ':')
            throw EInOutError("File name outside the program folder: " + std::string(name));
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    if (parts.empty()) throw EInOutError("File name is empty: " + std::string(name));
    fs::path path = Folder();
    for (const auto& part : parts) path = FindEntry(path, part);
    // A link inside the folder must not lead out of it, for a file that is there as for one
    // about to be written (its folder may be the link).
    if (!InsideProgramFolder(followLast ? path : path.parent_path()))
        throw EInOutError("File name outside the program folder: " + std::string(name));
    return path;
}

}  // namespace

fs::path ResolveName(std::string_view name) { return Resolve(name, true); }

fs::path ResolveEntry(std::string_view name) { return Resolve(name, false); }

bool InsideProgramFolder(const fs::path& path) {
    std::error_code ec;
    // The nearest part of the path that is there (a link counts, even one leading nowhere).
    fs::path probe = path;
    while (!fs::exists(fs::symlink_status(probe, ec)) && probe.has_relative_path() && probe != probe.parent_path())
        probe = probe.parent_path();
    const fs::path real = fs::weakly_canonical(probe, ec);
    if (ec) return false;
    const fs::path root = fs::weakly_canonical(Folder(), ec);
    const auto rel = real.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

std::string NotAFileReason(const fs::path& path, std::string_view name) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_regular_file(status)) return {};
    if (fs::is_directory(status)) return "Is a directory, not a file: " + std::string(name);
    if (fs::exists(status)) return "Not a regular file: " + std::string(name);
    return "File not found: " + std::string(name);
}

std::string NotAFileReason(std::string_view name) {
    try {
        return NotAFileReason(ResolveName(name), name);
    } catch (const EInOutError& e) {
        return e.what();
    }
}

bool FileExists(std::string_view name) {
    try {
        std::error_code ec;
        return fs::is_regular_file(ResolveName(name), ec);
    } catch (const EInOutError&) {
        return false;
    }
}

bool DirectoryExists(std::string_view name) {
    try {
        std::error_code ec;
        return fs::is_directory(ResolveName(name), ec);
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace vcl
