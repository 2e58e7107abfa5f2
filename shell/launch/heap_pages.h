// The start's huge pages for the heap. The start-up fills some hundred megabytes of fresh heap
// (the catalogues, the windows, the first sky), and each fresh page costs a fault of its own.
// Where the system gives transparent huge pages only to memory that asks for them, the C
// library asks for them for its heap when its tunable glibc.malloc.hugetlb=1 is set, and it
// reads its tunables only when a program starts. So the program folder's `velmora` is a small
// launcher, linked against the C library alone, that sets the variable and replaces itself by
// the program beside it (same process, same arguments); the program takes the variable out of
// its environment again, so that the programs it opens start as usual.
//
// Plain C library calls only: the launcher links nothing else, and the program runs this before
// anything else.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "vcl/runtime/huge_page_modes.h"

namespace launch {

inline constexpr char kTunablesVariable[] = "GLIBC_TUNABLES";
inline constexpr char kHeapTunable[] = "glibc.malloc.hugetlb=1";
using vcl::kHugePageModes;
using vcl::ReadHugePageModes;
// The program's executable, beside the launcher in the program folder.
inline constexpr char kProgramName[] = "velmora.bin";

// Whether to set the heap tunable, from the system's huge page modes (the text of
// kHugePageModes, the chosen one in brackets; null when it could not be read) and the
// variable's value as found (null when it is not set). A setting the user made, even an empty
// one, is left as it is; `always` needs no request and `never` gives nothing.
inline bool WantsHeapTunable(const char* modes, const char* tunables) {
    if (tunables != nullptr || modes == nullptr) return false;
    return std::strstr(modes, "[madvise]") != nullptr;
}

// The launcher's part: sets the variable where it is wanted. True when it was set.
inline bool SetHeapTunableIfWanted() {
    char modes[256];
    if (!WantsHeapTunable(ReadHugePageModes(modes, sizeof modes), std::getenv(kTunablesVariable)))
        return false;
    return ::setenv(kTunablesVariable, kHeapTunable, 1) == 0;
}

// The program's part: takes the launcher's setting out of the environment (the C library has
// read it by now); any other value is the user's and stays.
inline void ForgetHeapTunable() {
    const char* tunables = std::getenv(kTunablesVariable);
    if (tunables != nullptr && std::strcmp(tunables, kHeapTunable) == 0) ::unsetenv(kTunablesVariable);
}

// The path of the program beside the launcher whose executable is `self` (the target of
// /proc/self/exe, or the launcher's own argv[0] when that cannot be read): self's folder and
// kProgramName, into buffer. False when it does not fit.
inline bool ProgramBeside(const char* self, char* buffer, std::size_t size) {
    const char* slash = std::strrchr(self, '/');
    const std::size_t folder = slash ? static_cast<std::size_t>(slash - self) + 1 : 0;
    if (folder + sizeof kProgramName > size) return false;
    std::memcpy(buffer, self, folder);
    std::memcpy(buffer + folder, kProgramName, sizeof kProgramName);
    return true;
}

}  // namespace launch
