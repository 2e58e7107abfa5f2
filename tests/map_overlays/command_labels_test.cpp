// The command labels of the bar and the Moon data panel.
#include <gtest/gtest.h>

#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/site_files.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "core/commands.h"
#include "state/control_store.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "skymap/model/commands.h"
#include "tests/runtime/recorded_commands.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"

namespace {

// Runs the label clicks of the map's command class without a window and checks what they leave
// behind. The fake map counts redraw requests, records timer switches and counts two window
// commands that the labels run by name. Other results are read from global variables and from the
// control store, which keeps visibility, text, checks and bounds under control names. Those
// outlive a test, so the fixture resets the common ones and a test sets the rest itself before
// clicking. Files that the clicks look for are put into a temporary folder.
class FakeMap : public TSkyMapCommands {
public:
    int redraws = 0;
    int occultationWindows = 0;
    int stayOnTopSwitches = 0;
    // Indexed directly by timer number, 0 to 12, with no range check. All start enabled, so a
    // false entry proves that a command switched that timer off.
    bool timerOn[13] = {true, true, true, true, true, true, true, true, true, true, true, true, true};
    void RequestRedraw() override { ++redraws; }
    int MapClientWidth() override { return 1000; }
    int MapClientHeight() override { return 700; }
    void SetTimerEnabled(int timer, bool enabled) override { timerOn[timer] = enabled; }
    // The commands capture this object's address, so the fake must stay where it was built.
    FakeMap() {
        commands_.Add("ShowOccultationWindow", [this] { ++occultationWindows; });
        commands_.Add("SwitchStayOnTop", [this] { ++stayOnTopSwitches; });
    }

private:
    // The window's commands that the labels run by name.
    std::vector<std::string> unused_;
    // Built from unused_, which therefore has to be declared first: members are initialised in the
    // order of their declaration.
    TRecordedCommands commands_{unused_, {}};
};

// GoogleTest builds a new fixture for each test, so the folder, counters and timer flags start
// afresh without help; only the globals and the control store need SetUp.
class CommandLabels : public ::testing::Test {
protected:
    void SetUp() override {
        SetAstro(nullptr);
        ControlStore().Clear();
        UiLanguage = "polski";
        AlwaysNow = 0;
        SideMemoFile.clear();
    }
    TempProgramFolder folder;
    FakeMap map;
};

// With a factor of 2, Label7 halves the field and Label6 doubles it. The floor of 0.015 is tested
// on the value before halving: 0.016 still becomes 0.008 with a redraw, and the next click puts
// 0.008 back to 0.015 without one. The cap of 8 applies to the result, so 6 gives 12 and then 8,
// and a redraw is asked for even when 8 stays 8.
TEST_F(CommandLabels, CrossFieldIsCappedAndFloored) {
    WheelZoomFactor = 2;
    const struct {
        long double before;
        void (TSkyMapCommands::*command)();
        long double after;
        bool redraw;
    } cases[] = {{0.016L, &TSkyMapCommands::Label7Click, 0.008L, true},
                 {0.008L, &TSkyMapCommands::Label7Click, 0.015L, false},
                 {0.015L, &TSkyMapCommands::Label7Click, 0.015L, false},
                 {0.5L, &TSkyMapCommands::Label7Click, 0.25L, true},
                 {6, &TSkyMapCommands::Label6Click, 8, true},
                 {8, &TSkyMapCommands::Label6Click, 8, true},
                 {0.015L, &TSkyMapCommands::Label6Click, 0.03L, true}};
    for (const auto& c : cases) {
        CrossFieldHours = c.before;
        const int before = map.redraws;
        (map.*c.command)();
        // Exact comparison works here because multiplying or dividing by 2 changes only the
        // exponent.
        EXPECT_EQ(CrossFieldHours, c.after) << static_cast<double>(c.before);
        EXPECT_EQ(map.redraws - before, c.redraw ? 1 : 0) << static_cast<double>(c.before);
    }
}

// "data5" is the time control's command: the map's label and picture run it by name.
TEST_F(CommandLabels, Data5RunsTheTimeControlsCommand) {
    cmd::TCommandRegistry& registry = cmd::CommandRegistry();
    registry.Clear();
    int runs = 0;
    registry.Register("Label160Click", [&runs] { ++runs; });
    map.Image8Click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(registry.Unregistered().empty());
    // The registered command refers to the local counter, so it must be gone from the shared
    // registry before this test returns.
    registry.Clear();
}

TEST_F(CommandLabels, GotoShowsThenHidesTheSearchPanel) {
    folder.Put("goto_pol.jpg", "x");
    folder.Put("goto_eng.jpg", "x");
    // The panel is shown and AlwaysNow set beforehand, so that the click can be seen to turn both
    // off.
    controls::SetVisible("Panel10", true);
    AlwaysNow = 1;
    map.Label23Click();
    EXPECT_TRUE(controls::IsVisible("Panel3"));
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(controls::GetText("Panel78"), "NIE");
    EXPECT_EQ(ControlStore().Picture["Image77"], "./goto_pol.jpg");
    EXPECT_EQ(map.redraws, 0);
    UiLanguage = "english";
    map.Label23Click();
    EXPECT_FALSE(controls::IsVisible("Panel3"));
    // The click that hides the panel loads the picture too, now for the changed language; only
    // hiding asks for a redraw.
    EXPECT_EQ(ControlStore().Picture["Image77"], "./goto_eng.jpg");
    EXPECT_EQ(map.redraws, 1);
    // Without its picture the panel stays as it was.
    std::filesystem::remove(folder.path() / "goto_eng.jpg");
    // This click would show the panel again, so the error has to come before the visibility
    // changes.
    EXPECT_THROW(map.Label23Click(), vcl::EInOutError);
    EXPECT_FALSE(controls::IsVisible("Panel3"));
}

TEST_F(CommandLabels, OccultationFileOrItsNotice) {
    folder.Put("OCCULT/Warszawa.txt", "x");
    folder.Put("OCCULT/Calar Alto.txt", "x");
    // A usable key without a file, such as "Poznań", gives a notice with the full file name. A
    // refused key (empty, or with "..", a slash or a backslash) is shown as it stands after the
    // folder, without ".txt".
    const struct {
        const char* key;
        bool to2045;
        bool opens;
        const char* notice;
    } cases[] = {{"Warszawa", false, true, ""},
                 {"Warszawa", true, false, "./OCCULT/Warszawa_45.txt"},  // the ".txt" file is not taken
                 {"Calar Alto", false, true, ""},
                 {"Poznań", false, false, "./OCCULT/Poznań.txt"},
                 {"../x", false, false, "./OCCULT/../x"},
                 {"a/b", false, false, "./OCCULT/a/b"},
                 {"a\\b", false, false, "./OCCULT/a\\b"},
                 {"", false, false, "./OCCULT/"}};
    for (const auto& c : cases) {
        SiteFileKey = c.key;
        controls::SetChecked("CheckBox84", c.to2045);
        // The panel and its text keep what the previous row left, so both are reset for each row.
        controls::SetVisible("Panel213", false);
        controls::SetText("Label347", "");
        const int windows = map.occultationWindows, redraws = map.redraws;
        map.Label126Click();
        EXPECT_EQ(map.occultationWindows - windows, c.opens ? 1 : 0) << c.key;
        EXPECT_EQ(controls::IsVisible("Panel213"), !c.opens) << c.key;
        EXPECT_EQ(controls::GetText("Label347"), c.notice) << c.key;
        EXPECT_EQ(map.redraws - redraws, 1) << c.key;
    }
    // Only the name is built here: this file was never put into the folder.
    EXPECT_EQ(OccultationPredictionFile("Calar Alto", true), "./OCCULT/Calar Alto_45.txt");
    // Two dots are refused anywhere in the key, not just as a path step, and the answer is an
    // empty name.
    EXPECT_EQ(OccultationPredictionFile("x..y", false), "");
}

TEST_F(CommandLabels, InformationPanelLeavesTheStopwatchAndClockRunning) {
    map.Label65Click();
    // Timers 4 to 11 must stop, while 1 to 3 and 12 keep their initial true.
    for (int timer = 1; timer <= 3; ++timer) EXPECT_TRUE(map.timerOn[timer]) << timer;
    for (int timer = 4; timer <= 11; ++timer) EXPECT_FALSE(map.timerOn[timer]) << timer;
    EXPECT_TRUE(map.timerOn[12]);
    EXPECT_TRUE(controls::IsVisible("Panel126"));
    EXPECT_TRUE(controls::IsVisible("Panel129"));
    EXPECT_EQ(controls::GetText("Panel129"), "Dodaj obiekt do listy");
    EXPECT_EQ(controls::GetText("Panel131"), "Zamknij");
    EXPECT_EQ(map.redraws, 0);
}

TEST_F(CommandLabels, NotesMemoLoadsOrStaysHidden) {
    // The size matters for the placing checked at the end: on the 1000 by 700 map the memo is
    // centred at (1000 - 400) / 2 = 300 and (700 - 300) / 2 = 200.
    controls::SetBounds("Memo1", {0, 0, 400, 300});
    EXPECT_THROW(map.Label42Click(), vcl::EInOutError);
    EXPECT_FALSE(controls::IsVisible("Memo1"));
    EXPECT_EQ(SideMemoFile, "");  // nothing can save an empty memo over the notes
    folder.Put("notes.txt", "pierwsza\r\ndruga\r\n");
    map.Label42Click();
    EXPECT_TRUE(controls::IsVisible("Memo1"));
    // The CR LF endings are stripped, and the last one does not add an empty third line.
    EXPECT_EQ(controls::GetLines("Memo1"), (std::vector<std::string>{"pierwsza", "druga"}));
    EXPECT_EQ(SideMemoFile, "./notes.txt");
    const TControlBox box = controls::GetBounds("Memo1");
    EXPECT_EQ(box.Left, 300);
    EXPECT_EQ(box.Top, 200);
}

TEST_F(CommandLabels, PanelSwitches) {
    controls::SetVisible("Panel339", true);
    map.Label101Click();
    EXPECT_TRUE(controls::IsVisible("Panel318"));
    EXPECT_FALSE(controls::IsVisible("Panel339"));
    EXPECT_EQ(map.redraws, 1);
    map.Label101Click();
    EXPECT_FALSE(controls::IsVisible("Panel318"));
    // Closing this panel asks for no redraw, the reverse of the search panel, where only closing
    // does.
    EXPECT_EQ(map.redraws, 1);

    map.Label73Click();
    EXPECT_TRUE(controls::IsVisible("Memo4"));
    EXPECT_EQ(map.redraws, 1);

    map.Label27Click();
    for (const char* c : {"Label43", "Label44", "Edit10", "Edit11"}) EXPECT_TRUE(controls::IsVisible(c)) << c;
    map.Label45Click();
    EXPECT_EQ(map.stayOnTopSwitches, 1);
}

TEST_F(CommandLabels, MoonPanelShowsTheLastMoon) {
    SetPiConstAndObliquity();
    // Julian days begin at noon, so the fraction .8715278 is 20 h 55 m after noon on 4 March,
    // which is 08:55 on the 5th.
    CurrentJD = 2455625.8715278;  // 2011-03-05 08:55:00 UT
    // Has to run before the panel is opened, which shows values already worked out.
    Astro()->Button51Click();
    map.Shape60MouseDown();
    EXPECT_TRUE(controls::IsVisible("Panel245"));
    EXPECT_EQ(controls::GetText("Label356"), "2011 03 05");
    EXPECT_EQ(controls::GetText("Label360"), "08  55 00");
    // The Julian date is written with a decimal comma.
    EXPECT_EQ(controls::GetText("Label374"), "2455625,8715278");
    EXPECT_NE(controls::GetText("Label364"), "");
    EXPECT_NE(controls::GetText("Label382"), "");
    // The parallax in degrees, minutes and seconds: near 55 to 61 arc minutes.
    const std::string parallax = controls::GetText("Label368");
    // Six characters cover the padded degrees, a space and the tens digit of the minutes, so this
    // accepts 0 degrees and 50 to 59 minutes.
    EXPECT_EQ(parallax.substr(0, 6), "   0 5") << parallax;
    map.Panel245Click();
    EXPECT_FALSE(controls::IsVisible("Panel245"));
    // The single redraw comes from closing the panel; opening it asked for none.
    EXPECT_EQ(map.redraws, 1);
}

}  // namespace
