// The desktop opener: what it refuses and how it starts the desktop's programs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <cstring>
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
    TempProgramFolder held, other;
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
}
