// The launcher itself: copied into a folder of the test's own beside a stand-in for the program
// (a shell script that writes down its process id, the variable and its arguments), it must
// become that program in the same process, with the same arguments, the variable set only where
// the system gives huge pages on request and the user set nothing, and end with a message, not a
// crash, when there is no program beside it.
#include "shell/launch/heap_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace launcher_test {

namespace fs = std::filesystem;

struct Seen {
    pid_t pid = 0;
    std::string tunables;
    std::vector<std::string> arguments;
};

class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-launch-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::copy_file(VELMORA_LAUNCHER, folder_ / "velmora");
        std::ofstream(folder_ / launch::kProgramName)
            << "#!/bin/sh\n"
               "{ echo \"$$\"; printf '%s\\n' \"${GLIBC_TUNABLES-<unset>}\";\n"
               "  for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } >\"$(dirname \"$0\")/seen\"\n";
        fs::permissions(folder_ / launch::kProgramName, fs::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Starts `program` with these arguments after its name and the variable as given (not set:
    // nullopt), the rest of the environment as the test's; its exit status (-1: not a normal
    // end) and its process id.
    int Run(const fs::path& program, const std::vector<std::string>& arguments,
            const std::optional<std::string>& tunables, pid_t* started = nullptr) {
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind(std::string(launch::kTunablesVariable) + "=", 0) != 0) environment.push_back(*e);
        if (tunables) environment.push_back(std::string(launch::kTunablesVariable) + "=" + *tunables);
        std::vector<std::string> args{"velmora"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        fs::remove(folder_ / "seen");
        // Its standard error into a file of the folder.
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 2, (folder_ / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        ::posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) return -2;
        if (started) *started = pid;
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -3;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::optional<Seen> ProgramSaw() const {
        std::ifstream in(folder_ / "seen");
        if (!in) return std::nullopt;
        Seen seen;
        std::string line;
        std::getline(in, line);
        seen.pid = static_cast<pid_t>(std::stol(line));
        std::getline(in, seen.tunables);
        while (std::getline(in, line)) seen.arguments.push_back(line.substr(1, line.size() - 2));
        return seen;
    }

    std::string Errors() const {
        std::ifstream in(folder_ / "errors");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

// Read here on its own: whether this machine gives huge pages only to memory that asks.
bool HugePagesOnRequest() {
    std::ifstream in(launch::kHugePageModes);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("[madvise]") != std::string::npos;
}

TEST_F(Launcher, BecomesTheProgramBesideItWithItsArguments) {
    pid_t pid = 0;
    const std::vector<std::string> arguments{"a b", "", "--zażółć", "*"};
    ASSERT_EQ(Run(folder_ / "velmora", arguments, std::nullopt, &pid), 0);
    const auto seen = ProgramSaw();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->pid, pid);  // the same process: whoever started it still watches it
    EXPECT_EQ(seen->arguments, arguments);
    EXPECT_EQ(seen->tunables, HugePagesOnRequest() ? launch::kHeapTunable : "<unset>");
}

TEST_F(Launcher, UsersOwnSettingGoesThroughUnchanged) {
    for (const std::string tunables : {"", "glibc.malloc.hugetlb=0", "glibc.malloc.check=3"}) {
        ASSERT_EQ(Run(folder_ / "velmora", {"x"}, tunables), 0) << tunables;
        const auto seen = ProgramSaw();
        ASSERT_TRUE(seen) << tunables;
        EXPECT_EQ(seen->tunables, tunables);
        EXPECT_EQ(seen->arguments, std::vector<std::string>{"x"});
    }
}

TEST_F(Launcher, StartedThroughALinkFindsTheProgramInItsOwnFolder) {
    const fs::path elsewhere = folder_ / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_symlink(folder_ / "velmora", elsewhere / "velmora");
    ASSERT_EQ(Run(elsewhere / "velmora", {}, std::nullopt), 0);
    EXPECT_TRUE(ProgramSaw());
}

TEST_F(Launcher, EndsWithAMessageWhenThereIsNoProgram) {
    fs::remove(folder_ / launch::kProgramName);
    EXPECT_EQ(Run(folder_ / "velmora", {}, std::nullopt), 127);
    EXPECT_FALSE(ProgramSaw());
    EXPECT_NE(Errors().find((folder_ / launch::kProgramName).string()), std::string::npos) << Errors();
}

// Started from a desktop (a display, standard error not a terminal), the failure is also shown
// through the desktop's notification tool, in the language of the folder's settings; without a
// display only the line on standard error is given.
TEST_F(Launcher, ShowsItsFailureOnTheDesktop) {
    fs::remove(folder_ / launch::kProgramName);
    const fs::path tools = folder_ / "tools";
    fs::create_directory(tools);
    std::ofstream(tools / "notify-send") << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done >>\"$(dirname \"$0\")/shown\"\n";
    fs::permissions(tools / "notify-send", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ::setenv("PATH", (tools.string() + ":" + path).c_str(), 1);
    std::string settings;
    for (int k = 1; k <= 115; ++k) settings += (k == 69 ? std::string("english") : std::to_string(k)) + "\r\n";
    const struct {
        const char* display;
        const char* language;  // line 69 of vm.cfg; nullptr: no vm.cfg
        const char* shown;     // nullptr: nothing shown
    } rows[] = {
        {":75", nullptr, "Velmora nie może się uruchomić"},
        {":75", "english", "Velmora cannot start"},
        {"", "english", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.display) + " " + (row.language ? row.language : "-"));
        fs::remove(tools / "shown");
        fs::remove(folder_ / "vm.cfg");
        if (row.language) std::ofstream(folder_ / "vm.cfg") << settings;
        ::setenv("DISPLAY", row.display, 1);
        ::setenv("WAYLAND_DISPLAY", "", 1);
        EXPECT_EQ(Run(folder_ / "velmora", {}, std::nullopt), 127);
        EXPECT_NE(Errors().find("cannot start " + (folder_ / launch::kProgramName).string()), std::string::npos)
            << Errors();
        std::ifstream in(tools / "shown");
        std::stringstream shown;
        shown << in.rdbuf();
        if (row.shown) {
            EXPECT_NE(shown.str().find(row.shown), std::string::npos) << shown.str();
            EXPECT_NE(shown.str().find((folder_ / launch::kProgramName).string()), std::string::npos) << shown.str();
        } else {
            EXPECT_EQ(shown.str(), "");
        }
    }
    ::setenv("PATH", path.c_str(), 1);
    if (display.empty()) ::unsetenv("DISPLAY");
    else ::setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace launcher_test
