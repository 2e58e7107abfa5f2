// The main window's command registry: a registered command runs its handler, a name nobody
// registered is reported instead of doing nothing quietly, and a name claimed twice is refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <cstdint>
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

// The captions and keys given to registered commands: a key runs one command, and a faulty
// description (a name nobody registered, a key already taken, a command described twice)
// is refused whole, the bindings made before it unchanged.
TEST(CommandRegistry, KeysAndCaptionsBindOnlyRegisteredCommandsOneCommandAKey) {
    cmd::TCommandRegistry registry;
    for (const char* name : {"Label20Click", "Label221Click", "Image156Click"}) registry.Register(name, [] {});
    registry.Describe("Label20Click", {"Ustawienia", "Settings", {0x71}});
    registry.Describe("Image156Click", {"Efemerydy", "Ephemeris", {'E', 0x76}});
    EXPECT_EQ(registry.CommandForKey('E'), "Image156Click");
    EXPECT_EQ(registry.CommandForKey(0x76), "Image156Click");
    EXPECT_EQ(registry.CommandForKey('Q'), "");
    ASSERT_NE(registry.Info("Label20Click"), nullptr);
    EXPECT_EQ(registry.Info("Label20Click")->English, "Settings");
    EXPECT_EQ(registry.Info("Label221Click"), nullptr);

    const struct {
        const char* what;
        const char* name;
        std::vector<uint16_t> keys;
    } faults[] = {
        {"a name nobody registered", "Label222Click", {'Z'}},
        {"a key another command runs", "Label221Click", {'Z', 'E'}},
        {"one key given twice", "Label221Click", {'Z', 'Z'}},
        {"a command described twice", "Label20Click", {'Z'}},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        EXPECT_THROW(registry.Describe(fault.name, {"x", "x", fault.keys}), std::logic_error);
        EXPECT_EQ(registry.CommandForKey('Z'), "");
        EXPECT_EQ(registry.CommandForKey('E'), "Image156Click");
        EXPECT_EQ(registry.KeyBindings().size(), 3u);
    }
    EXPECT_EQ(registry.Info("Label221Click"), nullptr);
    registry.Clear();
    EXPECT_TRUE(registry.KeyBindings().empty());
    EXPECT_EQ(registry.Info("Label20Click"), nullptr);
}

}  // namespace
