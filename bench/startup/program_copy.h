// A copy of the shipped program folder data/ in a temporary folder, made the program
// folder (the start-up writes a few files); removed again at the end of the benchmark.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "vcl/runtime/paths.h"

class TProgramCopy {
public:
    TProgramCopy() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char tmpl[] = "/tmp/velmora-bench-XXXXXX";
        folder_ = ::mkdtemp(tmpl);
        std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "data", folder_,
                              std::filesystem::copy_options::recursive);
        vcl::SetProgramFolder(folder_);
    }
    ~TProgramCopy() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TProgramCopy(const TProgramCopy&) = delete;
    TProgramCopy& operator=(const TProgramCopy&) = delete;
    // The command line the application objects are made with.
    static int& Argc() {
        static int argc = 1;
        return argc;
    }
    static char** Argv() {
        static char name[] = "velmora";
        static char* argv[] = {name, nullptr};
        return argv;
    }

private:
    std::filesystem::path folder_;
};
