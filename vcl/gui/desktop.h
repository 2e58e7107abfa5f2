// The desktop behind the runtime layer's interfaces: the opener ("open" and "print")
// and the sound. The application object installs both; tests install fakes instead.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "vcl/runtime/platform.h"

namespace vcl {

// Opens through the desktop's default handler. What may be opened is decided by
// vcl::CheckOpenTarget (http(s) addresses and existing files of the program folder;
// only .txt files are printed). "open" starts `xdg-open` with the address or the
// file's absolute path as its one argument (Qt's desktop services when xdg-open is
// missing); "print" starts `lp` with the file's path, and is refused with a clear
// message where `lp` is not installed. Programs are started with an argument list,
// never through a shell.
class DesktopOpener : public IOpener {
public:
    // Starts a program detached; returns whether it started. Tests pass their own.
    using Starter = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
    // Finds a program on the PATH ("" when absent).
    using Finder = std::function<std::string(const std::string& program)>;

    DesktopOpener();
    DesktopOpener(Starter starter, Finder finder);
    bool Open(const std::string& verb, const std::string& target, std::string* reason) override;

    static DesktopOpener& Instance();

private:
    Starter start_;
    Finder find_;
};

// The desktop's beep; Sleep blocks the calling thread.
class DesktopSound : public ISound {
public:
    void Beep() override;
    void Sleep(int milliseconds) override;
    static DesktopSound& Instance();
};

// The program that holds a program folder answers a later one started on the same folder:
// `raise` runs (in the event loop) when that one asks it to come forward. The channel is a
// Unix socket named after the folder (`LaterProgramChannel`) in the user's runtime folder
// ($XDG_RUNTIME_DIR), or where that is missing or open to others in a folder of the user's own
// in the temporary folder, closed to others ("" when there is no such folder). Each end checks
// that the other runs as this user. The channel goes at the end of the program and when
// SIGTERM or SIGINT ends it. A process listens for one folder.
std::string LaterProgramChannel(const std::filesystem::path& folder);
void ListenForLaterPrograms(const std::filesystem::path& folder, std::function<void()> raise);
// Asks the program holding `folder` to bring its window forward; true when it took the
// request.
bool AskHolderToComeForward(const std::filesystem::path& folder);

}  // namespace vcl
