// A temporary program folder for file tests; removed afterwards.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "vcl/runtime/paths.h"

// Points the process-wide program folder at a fresh directory for the object's lifetime, then
// restores the former one, so nested objects must end in reverse order.
class TempProgramFolder {
public:
    TempProgramFolder() {
        // A writable array, since mkdtemp fills in the X's in place.
        char tmpl[] = "/tmp/velmora-test-XXXXXX";
        path_ = ::mkdtemp(tmpl);
        previous_ = vcl::ProgramFolder();
        vcl::SetProgramFolder(path_);
    }
    ~TempProgramFolder() {
        vcl::SetProgramFolder(previous_);
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    // Writes raw bytes to a file of the folder.
    void Put(const std::string& rel, const std::string& bytes) const {
        auto p = path_ / rel;
        // For "PRIVATE/memo.txt" this makes PRIVATE first; ofstream creates no folders.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& rel) const {
        // A missing file reads as "", just like an empty one.
        std::ifstream in(path_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
