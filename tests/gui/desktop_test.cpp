// The desktop opener: what it refuses and how it starts the desktop's programs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <string>
#include <thread>
#include <vector>

#include "tests/runtime/temp_folder.h"
#include "vcl/gui/desktop.h"

using namespace vcl;

namespace {

struct Started {
    std::string program;
    std::vector<std::string> args;
};

struct Harness {
    std::vector<Started> started;
    bool haveLp = true;
    DesktopOpener opener{[this](const std::string& p, const std::vector<std::string>& a) {
                             started.push_back({p, a});
                             return true;
                         },
                         [this](const std::string& p) {
                             if (p == "lp" && !haveLp) return std::string();
                             return "/usr/bin/" + p;
                         }};
};

}  // namespace

TEST(DesktopOpener, StartsTheDesktopHandlerWithOneArgument) {
    TempProgramFolder folder;
    folder.Put("mapa.BMP", "BM");
    folder.Put("PRIVATE/zesz1.txt", "notes");
    Harness h;
    std::string reason;
    EXPECT_FALSE(h.opener.Open("open", "https://example.org/a b", &reason));  // a blank: refused
    ASSERT_TRUE(h.opener.Open("open", "https://example.org/search?q=M31&lang=pl;x", &reason)) << reason;
    ASSERT_TRUE(h.opener.Open("open", "./mapa.bmp", &reason)) << reason;
    ASSERT_TRUE(h.opener.Open("print", "PRIVATE\\zesz1.txt", &reason)) << reason;
    ASSERT_EQ(h.started.size(), 3u);
    EXPECT_EQ(h.started[0].program, "/usr/bin/xdg-open");
    EXPECT_EQ(h.started[0].args, (std::vector<std::string>{"https://example.org/search?q=M31&lang=pl;x"}));
    EXPECT_EQ(h.started[1].args, (std::vector<std::string>{(folder.path() / "mapa.BMP").string()}));
    EXPECT_EQ(h.started[2].program, "/usr/bin/lp");
    EXPECT_EQ(h.started[2].args, (std::vector<std::string>{(folder.path() / "PRIVATE/zesz1.txt").string()}));
}

TEST(DesktopOpener, RefusesWithAClearMessage) {
    TempProgramFolder folder;
    folder.Put("mapa.bmp", "BM");
    folder.Put("notes.txt", "x");
    Harness h;
    struct Case { const char* verb; const char* target; };
    const Case cases[] = {
        {"open", "file:///etc/passwd"}, {"open", "javascript:alert(1)"}, {"open", "../outside.txt"},
        {"open", "/etc/passwd"},        {"open", "missing.txt"},         {"print", "mapa.bmp"},
        {"print", "https://example.org"}, {"edit", "notes.txt"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(h.opener.Open(c.verb, c.target, &reason)) << c.verb << " " << c.target;
        EXPECT_FALSE(reason.empty()) << c.target;
    }
    EXPECT_TRUE(h.started.empty());

    h.haveLp = false;
    std::string reason;
    EXPECT_FALSE(h.opener.Open("print", "notes.txt", &reason));
    EXPECT_NE(reason.find("lp"), std::string::npos) << reason;
    EXPECT_TRUE(h.started.empty());
}

// Sends `text` to the channel at `path` and returns what came back before the other end closed.
std::string Exchange(const std::string& path, const std::string& text) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    std::string reply = "(no connection)";
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        reply.clear();
        (void)!::write(fd, text.data(), text.size());
        ::shutdown(fd, SHUT_WR);
        char buffer[64];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return reply;
}

// Runs `ask` on another thread (a later program blocks on its request) while this one runs the
// holder's event loop.
template <class F>
auto WhileHolding(F ask) {
    std::atomic<bool> done{false};
    decltype(ask()) result{};
    std::thread later([&] {
        result = ask();
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    later.join();
    return result;
}

// The holder of a folder answers a later program's request to come forward, as often as it is
// asked; what is not such a request gets no answer and raises nothing; a folder that no program
// holds gives no answer, and the later program is told so. The channel is open to this user only,
// and a channel left behind by a killed program is taken over.
TEST(LaterPrograms, TheHolderComesForwardWhenAsked) {
    TempProgramFolder held, other, runtime;
    ::chmod(runtime.path().c_str(), 0700);
    const std::string previousRuntime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string channel = vcl::LaterProgramChannel(held.path());
    {
        // what a killed holder leaves: a file of the channel's name
        std::FILE* left = std::fopen(channel.c_str(), "w");
        ASSERT_NE(left, nullptr);
        std::fclose(left);
    }
    int raised = 0;
    vcl::ListenForLaterPrograms(held.path(), [&raised] { ++raised; });
    struct stat info{};
    ASSERT_EQ(::stat(channel.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_uid, ::getuid());

    EXPECT_TRUE(WhileHolding([&] { return vcl::AskHolderToComeForward(held.path()); }));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(WhileHolding([&] { return vcl::AskHolderToComeForward(held.path()); }));
    EXPECT_EQ(raised, 2);
    for (const std::string& junk : std::vector<std::string>{"", "hello\n", std::string(4000, 'x')}) {
        EXPECT_EQ(WhileHolding([&] { return Exchange(channel, junk); }), "") << junk.size();
        EXPECT_EQ(raised, 2);
    }
    EXPECT_FALSE(vcl::AskHolderToComeForward(other.path()));
    EXPECT_NE(vcl::LaterProgramChannel(other.path()), channel);

    // Another user who could reach the channel (its folder and socket opened here on purpose)
    // is not answered and raises nothing.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        ::chmod(runtime.path().c_str(), 0711);
        ::chmod(channel.c_str(), 0666);
        const uid_t uid = nobody->pw_uid;
        const int status = WhileHolding([&] {
            const pid_t child = ::fork();
            if (child == 0) {
                if (::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(3);
                ::signal(SIGPIPE, SIG_IGN);  // the holder may close before the request is written
                const std::string reply = Exchange(channel, "forward\n");
                ::_exit(reply.empty() ? 0 : reply == "(no connection)" ? 2 : 1);
            }
            int s = -1;
            ::waitpid(child, &s, 0);
            return s;
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(raised, 2);
        ::chmod(runtime.path().c_str(), 0700);
    }
    if (previousRuntime.empty()) ::unsetenv("XDG_RUNTIME_DIR");
    else ::setenv("XDG_RUNTIME_DIR", previousRuntime.c_str(), 1);
}

namespace {

// An environment variable set (or unset, nullptr) for a scope.
struct ScopedEnv {
    std::string name;
    std::string old;
    bool had;
    ScopedEnv(const char* n, const char* value) : name(n), had(std::getenv(n) != nullptr) {
        if (had) old = std::getenv(n);
        if (value) ::setenv(n, value, 1);
        else ::unsetenv(n);
    }
    ~ScopedEnv() {
        if (had) ::setenv(name.c_str(), old.c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

// The user id of "nobody", for the cases that need a second user (0 where this is not root).
uid_t OtherUser() {
    if (::geteuid() != 0) return 0;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 0;
}

}  // namespace

// The channel is in a folder only this user may enter: the user's runtime folder when it is
// private, else a folder of the user's own in the temporary folder; a folder that others may
// write, or a link, is never used, and a temporary folder taken by another user gives no channel.
TEST(LaterPrograms, TheChannelIsInAFolderOfThisUserAlone) {
    TempProgramFolder program, scratch;
    const std::filesystem::path runtime = scratch.path() / "runtime", open = scratch.path() / "open",
                                temp = scratch.path() / "temp", link = scratch.path() / "link";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(open);
    std::filesystem::create_directories(temp);
    ::chmod(runtime.c_str(), 0700);
    ::chmod(open.c_str(), 0777);
    std::filesystem::create_directory_symlink(runtime, link);
    const std::string own = (temp / ("velmora-" + std::to_string(::geteuid()))).string();
    ScopedEnv tmp("TMPDIR", temp.c_str());
    const struct {
        const char* runtime;
        std::string folder;
    } rows[] = {
        {runtime.c_str(), runtime.string()},
        {nullptr, own},
        {open.c_str(), own},
        {link.c_str(), own},
        {"relative/dir", own},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.runtime ? row.runtime : "no runtime folder");
        ScopedEnv xdg("XDG_RUNTIME_DIR", row.runtime);
        const std::string channel = vcl::LaterProgramChannel(program.path());
        EXPECT_EQ(std::filesystem::path(channel).parent_path().string(), row.folder);
        struct stat info{};
        ASSERT_EQ(::lstat(row.folder.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 077, 0u);
    }
    // The user's own temporary folder opened to others, or made by another user, is not used.
    ScopedEnv xdg("XDG_RUNTIME_DIR", nullptr);
    ::chmod(own.c_str(), 0777);
    EXPECT_EQ(vcl::LaterProgramChannel(program.path()), "");
    if (const uid_t other = OtherUser()) {
        ::chmod(own.c_str(), 0700);
        ASSERT_EQ(::chown(own.c_str(), other, static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(vcl::LaterProgramChannel(program.path()), "");
    }
}

// A channel of another user in the place of the holder's is never believed: a socket file of
// another user, or a socket whose program runs as another user, gets no request.
TEST(LaterPrograms, AForeignChannelIsRefused) {
    const uid_t other = OtherUser();
    if (!other) GTEST_SKIP() << "needs root to run a second user (nobody)";
    TempProgramFolder program, scratch;
    ::chmod(scratch.path().c_str(), 0700);
    ScopedEnv xdg("XDG_RUNTIME_DIR", scratch.path().c_str());
    const std::string channel = vcl::LaterProgramChannel(program.path());
    ASSERT_FALSE(channel.empty());
    for (bool ownedByOther : {true, false}) {
        SCOPED_TRACE(ownedByOther ? "a socket file of another user" : "a program of another user");
        std::filesystem::remove(channel);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t impostor = ::fork();
        if (impostor == 0) {
            // Answers "ok" to whatever comes, as the other user.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, channel.c_str(), sizeof address.sun_path - 1);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(2);
            if (ownedByOther) {
                if (::chown(channel.c_str(), other, static_cast<gid_t>(-1)) != 0) ::_exit(2);
            } else if (::setgid(other) != 0 || ::setuid(other) != 0) {
                ::_exit(2);
            }
            if (::listen(fd, 4) != 0 || ::write(ready[1], "y", 1) != 1) ::_exit(2);
            for (;;) {
                const int c = ::accept(fd, nullptr, nullptr);
                if (c < 0) continue;
                char buffer[64];
                (void)!::read(c, buffer, sizeof buffer);
                (void)!::write(c, "ok\n", 3);
                ::close(c);
            }
        }
        ::close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(Exchange(channel, "forward\n"), "ok\n");  // the impostor answers anyone
        EXPECT_FALSE(vcl::AskHolderToComeForward(program.path()));
        ::kill(impostor, SIGKILL);
        ::waitpid(impostor, nullptr, 0);
    }
}

// A holder ended by SIGTERM or SIGINT takes its channel with it, and ends by that signal.
TEST(LaterPrograms, TheChannelGoesWithAHolderEndedBySignal) {
    TempProgramFolder program, scratch;
    ::chmod(scratch.path().c_str(), 0700);
    ScopedEnv xdg("XDG_RUNTIME_DIR", scratch.path().c_str());
    const std::string channel = vcl::LaterProgramChannel(program.path());
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            ::signal(SIGTERM, SIG_DFL);
            ::signal(SIGINT, SIG_DFL);
            vcl::ListenForLaterPrograms(program.path(), [] {});
            if (::write(ready[1], "y", 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        struct stat info{};
        ASSERT_EQ(::lstat(channel.c_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        ::kill(holder, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(holder, &status, 0), holder);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_NE(::lstat(channel.c_str(), &info), 0);
    }
}
