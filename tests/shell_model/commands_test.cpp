// The main window's command registry: a registered command runs its handler, a name nobody
// registered is reported instead of doing nothing quietly, and a name claimed twice is refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/commands.h"

namespace {

TEST(CommandRegistry, RunsTheHandlerRegisteredUnderTheName) {
    cmd::TCommandRegistry registry;
    std::vector<std::string> ran;
    registry.Register("Label190Click", [&ran] { ran.push_back("user list"); });
    registry.Register("Image156Click", [&ran] { ran.push_back("ephemeris"); });
    EXPECT_TRUE(registry.Run("Image156Click"));
    EXPECT_TRUE(registry.Run("Label190Click"));
    EXPECT_TRUE(registry.Run("Image156Click"));
    EXPECT_EQ(ran, (std::vector<std::string>{"ephemeris", "user list", "ephemeris"}));
    EXPECT_TRUE(registry.Unregistered().empty());
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Image156Click", "Label190Click"}));
}

TEST(CommandRegistry, ANameNobodyRegisteredIsReportedNotRun) {
    cmd::TCommandRegistry registry;
    int runs = 0;
    registry.Register("Label190Click", [&runs] { ++runs; });
    // Near misses of a registered name are other names.
    for (const char* name : {"Label19Click", "label190Click", "Label190Click ", "", "Label190"})
        EXPECT_FALSE(registry.Run(name)) << '"' << name << '"';
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(registry.Unregistered(),
              (std::vector<std::string>{"Label19Click", "label190Click", "Label190Click ", "", "Label190"}));
    EXPECT_FALSE(registry.Has("Label19Click"));
    EXPECT_TRUE(registry.Has("Label190Click"));
}

TEST(CommandRegistry, ANameClaimedTwiceIsRefusedAndTheFirstStays) {
    cmd::TCommandRegistry registry;
    std::string ran;
    registry.Register("Label160Click", [&ran] { ran = "time control"; });
    EXPECT_THROW(registry.Register("Label160Click", [&ran] { ran = "sky map"; }), std::logic_error);
    EXPECT_THROW(registry.Register("", [] {}), std::logic_error);
    EXPECT_THROW(registry.Register("Image8Click", nullptr), std::logic_error);
    EXPECT_TRUE(registry.Run("Label160Click"));
    EXPECT_EQ(ran, "time control");
    EXPECT_EQ(registry.Names(), std::vector<std::string>{"Label160Click"});
}

// A command that closes the window empties the registry while it runs.
TEST(CommandRegistry, AHandlerMayEmptyTheRegistry) {
    cmd::TCommandRegistry registry;
    int runs = 0;
    registry.Register("Label2Click", [&registry, &runs, keep = std::string(64, 'x')] {
        registry.Clear();
        runs += static_cast<int>(keep.size());
    });
    EXPECT_TRUE(registry.Run("Label2Click"));
    EXPECT_EQ(runs, 64);
    EXPECT_TRUE(registry.Names().empty());
    EXPECT_FALSE(registry.Run("Label2Click"));
}

}  // namespace
