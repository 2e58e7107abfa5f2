// The program folder's `velmora`: replaces itself by the program beside it, with the heap's
// huge pages asked for where the system wants them asked for (see heap_pages.h). The process,
// its id and its arguments stay the same. Linked against the C library alone, so that the
// replaced start costs next to nothing.
//
// When the program cannot be started the launcher ends with 127 and a line on standard error;
// started from a desktop (a display, and no terminal behind standard error) it also shows the
// message through the desktop's notification or message tool when one is installed, in the
// language of the folder's settings.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/launch/heap_pages.h"

namespace {

// Whether the settings file beside the launcher names English (line 69 "english").
bool FolderSpeaksEnglish(const char* program) {
    char path[PATH_MAX];
    const char* slash = std::strrchr(program, '/');
    const size_t folder = slash ? static_cast<size_t>(slash - program) + 1 : 0;
    if (folder + sizeof "vm.cfg" > sizeof path) return false;
    std::memcpy(path, program, folder);
    std::memcpy(path + folder, "vm.cfg", sizeof "vm.cfg");
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    static char text[16384];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return false;
    text[n] = '\0';
    const char* line = text;
    for (int k = 1; k < 69 && line; ++k) {
        line = std::strchr(line, '\n');
        if (line) ++line;
    }
    return line && std::strncmp(line, "english", 7) == 0 && (line[7] == '\r' || line[7] == '\n' || line[7] == '\0');
}

// The first of `name`'s places on the PATH where it can be run, into `found`.
bool FindOnPath(const char* name, char* found, size_t size) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    for (const char* at = path; *at;) {
        const char* end = std::strchr(at, ':');
        const size_t length = end ? static_cast<size_t>(end - at) : std::strlen(at);
        if (length > 0 && length + 1 + std::strlen(name) + 1 <= size) {
            std::memcpy(found, at, length);
            found[length] = '/';
            std::strcpy(found + length + 1, name);
            if (::access(found, X_OK) == 0) return true;
        }
        if (!end) break;
        at = end + 1;
    }
    return false;
}

// The UTF-8 text with the Polish letters as plain ASCII ones, into `out`.
void Plain(const char* text, char* out, size_t size) {
    static const char* const kLetters[][2] = {
        {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"}, {"ś", "s"}, {"ź", "z"}, {"ż", "z"},
        {"Ą", "A"}, {"Ć", "C"}, {"Ę", "E"}, {"Ł", "L"}, {"Ń", "N"}, {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"}};
    size_t n = 0;
    while (*text && n + 1 < size) {
        bool replaced = false;
        for (const auto& letter : kLetters) {
            const size_t length = std::strlen(letter[0]);
            if (std::strncmp(text, letter[0], length) == 0) {
                out[n++] = letter[1][0];
                text += length;
                replaced = true;
                break;
            }
        }
        if (!replaced) out[n++] = *text++;
    }
    out[n] = '\0';
}

// Shows `text` through the desktop: a notification (waited for: it returns at once), or else a
// message window (left open on its own). Nothing when no such tool is installed.
void ShowOnDesktop(const char* title, const char* text) {
    char tool[PATH_MAX];
    const char* argv[8] = {};
    bool wait = false;
    if (FindOnPath("notify-send", tool, sizeof tool)) {
        const char* a[] = {"notify-send", "--urgency=critical", "--app-name=Velmora", title, text, nullptr};
        std::memcpy(argv, a, sizeof a);
        wait = true;
    } else if (FindOnPath("zenity", tool, sizeof tool)) {
        const char* a[] = {"zenity", "--error", "--title", title, "--text", text, nullptr};
        std::memcpy(argv, a, sizeof a);
    } else if (FindOnPath("kdialog", tool, sizeof tool)) {
        const char* a[] = {"kdialog", "--title", title, "--error", text, nullptr};
        std::memcpy(argv, a, sizeof a);
    } else if (FindOnPath("xmessage", tool, sizeof tool)) {
        // Its fonts know no UTF-8: the Polish letters without their marks.
        static char plain[PATH_MAX + 512];
        Plain(text, plain, sizeof plain);
        const char* a[] = {"xmessage", "-center", plain, nullptr};
        std::memcpy(argv, a, sizeof a);
    } else {
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
        }
        ::execv(tool, const_cast<char* const*>(argv));
        ::_exit(127);
    }
    if (child > 0 && wait) ::waitpid(child, nullptr, 0);
}

int CannotStart(const char* program, const char* reason) {
    std::fprintf(stderr, "velmora: cannot start %s: %s\n", program, reason);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (((display && *display) || (wayland && *wayland)) && !::isatty(2)) {
        static char text[PATH_MAX + 512];
        if (FolderSpeaksEnglish(program))
            std::snprintf(text, sizeof text, "Velmora cannot start:\nthe program %s is missing or cannot run (%s).",
                          program, reason);
        else
            std::snprintf(text, sizeof text,
                          "Velmora nie może się uruchomić:\nbrak programu %s lub nie da się go uruchomić (%s).",
                          program, reason);
        ShowOnDesktop("Velmora", text);
    }
    return 127;
}

}  // namespace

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
    return CannotStart(program, std::strerror(errno));
}
