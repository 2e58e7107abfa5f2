// Program entry: the program works in the folder that holds it, creates its twelve windows
// once and runs the main window's message loop. Nothing is saved here: only the exit
// command saves.
#include <filesystem>
#include <system_error>

#include "shell/celvo.h"
#include "shell/folder_claim.h"
#include "shell/launch/heap_pages.h"
#include "vcl/runtime/parallel.h"
#include "vcl/runtime/paths.h"

int main(int argc, char** argv) {
    // The pool's threads end after the windows and the application, before the destructors of
    // the program's data.
    const vcl::TThreadPoolStop stopThreads;
    // Started by the folder's launcher with the heap's huge pages: the programs this one opens
    // start as usual.
    launch::ForgetHeapTunable();
    const auto folder = vcl::ExecutableFolder();
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    vcl::SetProgramFolder(folder);

    vcl::TApplication app(argc, argv);
    // One program per folder: a second one brings the first forward, runs read-only or ends.
    const shell::TFolderClaim claim = shell::ClaimProgramFolder(folder);
    if (claim == shell::TFolderClaim::Quit) return 0;
    if (claim == shell::TFolderClaim::Own) shell::AnswerLaterPrograms(folder);
    shell::ShowStartWindow(folder);
    shell::CreateWindows(app);
    app.Run();
    return 0;
}
