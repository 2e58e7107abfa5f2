// The heap tunable's rules: when the launcher sets it, where it finds the program, and that the
// program takes the launcher's setting (and only that) out of what the programs it opens get.
#include "shell/launch/heap_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace heap_pages_test {

using launch::kHeapTunable;
using launch::kTunablesVariable;

std::optional<std::string> Variable() {
    const char* value = std::getenv(kTunablesVariable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const std::optional<std::string>& value) {
    if (value) ::setenv(kTunablesVariable, value->c_str(), 1);
    else ::unsetenv(kTunablesVariable);
}

// What a program started from this one finds in the variable ("<unset>" when it is not set).
std::string ChildSees() {
    FILE* child = ::popen("printf '%s' \"${GLIBC_TUNABLES-<unset>}\"", "r");
    if (!child) return "popen failed";
    std::string text;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, child)) > 0;) text.append(buffer, n);
    ::pclose(child);
    return text;
}

// Leaves the variable as the test program found it.
class TunablesVariable : public ::testing::Test {
protected:
    void TearDown() override { SetVariable(saved_); }
    std::optional<std::string> saved_ = Variable();
};

TEST(HeapTunableDecision, OnlyWhereHugePagesComeOnRequestAndTheUserSetNothing) {
    struct Case {
        const char* modes;
        const char* tunables;
        bool wanted;
    };
    const Case cases[] = {
        {"always [madvise] never\n", nullptr, true},
        {"[always] madvise never\n", nullptr, false},  // the heap has them unasked
        {"always madvise [never]\n", nullptr, false},  // asking gives nothing
        {"always madvise never\n", nullptr, false},    // nothing chosen: unknown format
        {"", nullptr, false},
        {nullptr, nullptr, false},  // no such file: a kernel without them
        {"always [madvise] never\n", "", false},  // set but empty (as for valgrind): the user's
        {"always [madvise] never\n", "glibc.malloc.hugetlb=0", false},
        {"always [madvise] never\n", "glibc.malloc.check=3", false},
        {"always [madvise] never\n", kHeapTunable, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(launch::WantsHeapTunable(c.modes, c.tunables), c.wanted)
            << (c.modes ? c.modes : "(no file)") << " / " << (c.tunables ? c.tunables : "(not set)");
}

TEST(HeapTunableDecision, ProgramIsFoundBesideTheLauncher) {
    struct Case {
        const char* self;
        const char* program;
    };
    const Case cases[] = {
        {"/home/ewa/Velmora 2/velmora", "/home/ewa/Velmora 2/velmora.bin"},
        {"/velmora", "/velmora.bin"},
        {"./velmora", "./velmora.bin"},
        {"../sky/start", "../sky/velmora.bin"},  // any name of the launcher
        {"velmora", "velmora.bin"},
    };
    for (const Case& c : cases) {
        char buffer[256];
        ASSERT_TRUE(launch::ProgramBeside(c.self, buffer, sizeof buffer)) << c.self;
        EXPECT_STREQ(buffer, c.program) << c.self;
    }
}

TEST(HeapTunableDecision, ProgramPathThatDoesNotFitIsRefused) {
    const std::string folder = "/opt/" + std::string(40, 'x') + "/";
    const std::string self = folder + "velmora";
    const std::string program = folder + launch::kProgramName;
    std::string buffer(program.size() + 1, '#');  // exactly the path and its terminator
    ASSERT_TRUE(launch::ProgramBeside(self.c_str(), buffer.data(), buffer.size()));
    EXPECT_EQ(std::string(buffer.c_str()), program);
    EXPECT_FALSE(launch::ProgramBeside(self.c_str(), buffer.data(), buffer.size() - 1));
    EXPECT_FALSE(launch::ProgramBeside(self.c_str(), buffer.data(), 0));
}

TEST_F(TunablesVariable, ProgramTakesOutTheLaunchersSettingAndKeepsTheUsers) {
    struct Case {
        std::optional<std::string> before;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {kHeapTunable, std::nullopt},
        {std::nullopt, std::nullopt},
        {"", ""},
        {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
        {std::string(kHeapTunable) + ":glibc.malloc.check=3", std::string(kHeapTunable) + ":glibc.malloc.check=3"},
    };
    for (const Case& c : cases) {
        SetVariable(c.before);
        launch::ForgetHeapTunable();
        EXPECT_EQ(Variable(), c.after) << c.before.value_or("(not set)");
        EXPECT_EQ(ChildSees(), c.after.value_or("<unset>")) << c.before.value_or("(not set)");
    }
}

}  // namespace heap_pages_test
