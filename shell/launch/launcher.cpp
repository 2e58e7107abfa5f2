// The program folder's `velmora`: replaces itself by the program beside it, with the heap's
// huge pages asked for where the system wants them asked for (see heap_pages.h). The process,
// its id and its arguments stay the same. Linked against the C library alone, so that the
// replaced start costs next to nothing.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "shell/launch/heap_pages.h"

int main(int argc, char** argv) {
    if (argc < 1 || argv[0] == nullptr) return 127;
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const char* where = argv[0];
    if (n > 0) {
        self[n] = '\0';
        where = self;
    }
    char program[PATH_MAX];
    if (!launch::ProgramBeside(where, program, sizeof program)) {
        std::fprintf(stderr, "velmora: the program folder's path is too long\n");
        return 127;
    }
    if (launch::SetHeapTunableIfWanted()) {
        ::execv(program, argv);
        ::unsetenv(launch::kTunablesVariable);  // not started: try once more as it is
    }
    ::execv(program, argv);
    std::fprintf(stderr, "velmora: cannot start %s: %s\n", program, std::strerror(errno));
    return 127;
}
