// A copy of the shipped program folder data/ in a temporary folder, made the program
// folder (the start-up writes a few files) and removed again at the end of the benchmark;
// and the program started on it.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "shell/celvo.h"
#include "state/control_store.h"
#include "shell/model/startup_loader.h"
#include "vcl/gui/forms.h"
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

// The program's start as the user waits for it: the twelve windows created, the start-up
// loader on the first activation with its redraw, the second redraw of the one-shot timer.
// Errors go to `errors`; true when the start ended with its two redraws and no error.
inline bool StartProgram(vcl::TApplication& app, vcl::RecordingErrorBox& errors) {
    shell::ResetStartup();
    ControlStore().Clear();
    app.SetErrorBox(&errors);
    shell::CreateWindows(app);
    Celvo->Show();
    Celvo->Timer[5]->Fire();
    return errors.entries.empty() && Celvo->RedrawCount == 2;
}
