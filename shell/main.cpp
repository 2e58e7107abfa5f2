// Program entry: the program works in the folder that holds it, creates its twelve windows
// once and runs the main window's message loop. Nothing is saved here: only the exit
// command saves.
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "shell/celvo.h"
#include "shell/folder_claim.h"
#include "vcl/runtime/paths.h"

namespace {

// The start-up fills some hundred megabytes of fresh heap (the catalogues, the windows, the
// first sky), and on this kind of system each fresh page costs a fault of its own. Where the
// system gives huge pages only to memory that asks for them, the C library is asked (through
// its tunable, read once when a program starts) to ask for them for the heap: the program
// starts itself again once with that setting, before anything else is done. A setting the
// user made is left as it is.
constexpr const char* kHeapTunable = "glibc.malloc.hugetlb=1";

// Plain system calls only: this runs before the program's own static objects are made.
bool HugePagesOnlyWhenAsked() {
    const int fd = ::open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char modes[256];
    const ssize_t n = ::read(fd, modes, sizeof modes - 1);
    ::close(fd);
    if (n <= 0) return false;
    modes[n] = '\0';
    return std::strstr(modes, "[madvise]") != nullptr;
}

// Run from the executable's start-up list ahead of its static objects (the catalogues' and
// tables' storage, some megabytes): the first, replaced start makes none of them. The C
// library hands the arguments of main to the functions of that list.
__attribute__((constructor(101))) void StartWithHugePageHeap(int, char** argv, char**) {
#if defined(__GLIBC__)
    if (!argv || !argv[0]) return;
    if (const char* set = std::getenv("GLIBC_TUNABLES")) {
        // Started again by the lines below: the programs this one opens start as usual.
        if (std::strcmp(set, kHeapTunable) == 0) ::unsetenv("GLIBC_TUNABLES");
        return;
    }
    if (!HugePagesOnlyWhenAsked()) return;
    if (::setenv("GLIBC_TUNABLES", kHeapTunable, 1) != 0) return;
    ::execv("/proc/self/exe", argv);
    ::unsetenv("GLIBC_TUNABLES");  // not started again: go on as this program
#else
    (void)argv;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const auto folder = vcl::ExecutableFolder();
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    vcl::SetProgramFolder(folder);

    vcl::TApplication app(argc, argv);
    // One program per folder: a second one brings the first forward, runs read-only or ends.
    const shell::TFolderClaim claim = shell::ClaimProgramFolder(folder);
    if (claim == shell::TFolderClaim::Quit) return 0;
    if (claim == shell::TFolderClaim::Own) shell::AnswerLaterPrograms(folder);
    shell::CreateWindows(app);
    app.Run();
    return 0;
}
