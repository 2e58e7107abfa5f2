// The navigation panel: hot regions of its pictures, the view commands it runs, the summer
// and winter switch, the big clock, the panel's roll and its hover hints.
#include "time_window.h"
#include "timectl/model/time_rules.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"

using timectl::TNavCommand;

// Two zoom halves on top and a grid of three by three below make the eleven regions. Points on the
// lines between them must give None, so that a click on a border does nothing.
TEST(NavigationPicture, ElevenRegionsWithDeadBorders) {
    // The points sit close to the edges on purpose. In the top strip x = 45 is dead while 44 zooms
    // out and 46 zooms in; y = 44 still belongs to the strip and 45 does not. Below it, x = 30 and
    // x = 60 separate the columns, and y = 76 and y = 106 the rows.
    const struct { int x, y; TNavCommand command; } cases[] = {
        {10, 20, TNavCommand::ZoomOut}, {70, 20, TNavCommand::ZoomIn}, {45, 20, TNavCommand::None},
        {44, 44, TNavCommand::ZoomOut}, {46, 0, TNavCommand::ZoomIn},
        {10, 60, TNavCommand::North},   {45, 60, TNavCommand::Up},       {80, 60, TNavCommand::South},
        {10, 90, TNavCommand::TurnLeft}, {45, 90, TNavCommand::BaseView}, {80, 90, TNavCommand::TurnRight},
        {10, 120, TNavCommand::West},   {45, 120, TNavCommand::Down},    {88, 133, TNavCommand::East},
        // borders
        {10, 45, TNavCommand::None},    {10, 46, TNavCommand::None},     {10, 76, TNavCommand::None},
        {10, 106, TNavCommand::None},   {30, 60, TNavCommand::None},     {60, 90, TNavCommand::None},
        {30, 120, TNavCommand::None},   {60, 47, TNavCommand::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timectl::NavigatorCommandAt(c.x, c.y), c.command) << c.x << "," << c.y;
}

// The distance is taken on each axis separately, not as a radius: (110, 36) is 7 off (103, 29)
// both ways, almost 10 pixels in a straight line, and is still North, while (111, 29) is 8 off on
// one axis and is None. East is on the left and West on the right, as on a map of the sky.
TEST(NavigationPicture, CompassPointsWithinSevenPixels) {
    const struct { int x, y; TNavCommand command; } cases[] = {
        {103, 29, TNavCommand::North},     {110, 36, TNavCommand::North},     {111, 29, TNavCommand::None},
        {103, 169, TNavCommand::South},    {172, 99, TNavCommand::West},      {33, 98, TNavCommand::East},
        {26, 91, TNavCommand::East},       {154, 148, TNavCommand::SouthWest}, {151, 47, TNavCommand::NorthWest},
        {52, 47, TNavCommand::NorthEast},  {53, 147, TNavCommand::SouthEast},  {100, 100, TNavCommand::None},
        {-1000, -1000, TNavCommand::None},
    };
    for (const auto& c : cases) EXPECT_EQ(timectl::CompassCommandAt(c.x, c.y), c.command) << c.x << "," << c.y;
}

// A click on the picture goes from region to command to exactly one view handler, recorded by name
// in viewCommands. It also ends the tracking: TrackTarget falls to 0 and Panel426 is hidden.
TEST_F(TimeControlTest, NavigationPictureRunsTheViewCommands) {
    const struct { int x, y; const char* command; bool anchorOff; } cases[] = {
        {10, 60, "Label33Click", true},  {45, 60, "Button35Click", true}, {80, 60, "Label32Click", true},
        {10, 90, "Label169Click", true}, {45, 90, "Label171Click", true}, {80, 90, "Label170Click", true},
        {10, 120, "Label34Click", true}, {45, 120, "Button36Click", true}, {80, 120, "Label35Click", true},
    };
    for (const auto& c : cases) {
        window.viewCommands.clear();
        // Tracking and its panel are set up again for each row, since the click before has just
        // cleared both; otherwise only the first row would prove anything.
        TrackTarget = 1;
        window.SetControlVisible("Panel426", true);
        window.Image395MouseDown(c.x, c.y);
        ASSERT_EQ(window.viewCommands.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(window.viewCommands[0], c.command);
        EXPECT_EQ(TrackTarget, 0);
        EXPECT_FALSE(window.ControlVisible("Panel426"));
    }
    // The top strip zooms.
    MapScale = 1000;
    // One step in at scale 1000 adds 100, and one step out from 1100 gives exactly 1000 again.
    window.Image395MouseDown(70, 20);
    EXPECT_EQ(MapScale, 1100);
    window.Image395MouseDown(10, 20);
    EXPECT_EQ(MapScale, 1000);
    window.viewCommands.clear();
    window.redraws = 0;
    // Two dead spots, the line between the zoom halves and the one between North and Up. They must
    // cause neither a command nor a redraw.
    window.Image395MouseDown(45, 20);
    window.Image395MouseDown(30, 60);
    EXPECT_TRUE(window.viewCommands.empty());
    EXPECT_EQ(window.redraws, 0);
}

// The four main compass points run the same handlers as the picture's cells, for example
// Label33Click for North at (103, 29), and the diagonals have four buttons of their own. What
// differs is the tracking, which these clicks leave on.
TEST_F(TimeControlTest, CompassAndTheTrackingKeepingIconsLeaveTheAnchor) {
    const struct { int x, y; const char* command; } cases[] = {
        {103, 29, "Label33Click"},  {103, 169, "Label32Click"}, {172, 99, "Label34Click"}, {33, 98, "Label35Click"},
        {53, 147, "Button41Click"}, {52, 47, "Button42Click"},  {151, 47, "Button43Click"}, {154, 148, "Button44Click"},
    };
    for (const auto& c : cases) {
        window.viewCommands.clear();
        window.Image2MouseDown(c.x, c.y);
        ASSERT_EQ(window.viewCommands.size(), 1u);
        EXPECT_EQ(window.viewCommands[0], c.command);
    }
    window.viewCommands.clear();
    window.Image4Click();
    window.Image5Click();
    window.Image6Click();
    // The same three handlers as the picture's middle row, where (45, 90) runs Label171Click. The
    // icons reach them without dropping the tracking, so the clearing must stay in the picture's
    // click and not move into these handlers.
    EXPECT_EQ(window.viewCommands, (std::vector<std::string>{"Label171Click", "Label169Click", "Label170Click"}));
    EXPECT_EQ(TrackTarget, 1);
}

TEST_F(TimeControlTest, SummerWinterSwitchMovesTheLocalTimeNotTheInstant) {
    // After a time step the settings edit holds the flag the clock decided.
    CurrentJD = TestJD(2011, 11, 21, 12, 0, 0);
    // In late November the clock decides for winter time, hence the "0" below.
    window.Label568Click();
    EXPECT_EQ(Text("Edit8"), "0");
    // Compared exactly further down: the switch may change only the flag and the captions, so
    // CurrentJD must not be recomputed from the local time, not even with a rounding error.
    const double instant = CurrentJD;
    window.redraws = 0;
    window.Label465Click();
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(Text("Edit8"), "1");
    EXPECT_EQ(Text("Label465"), "Czas letni");
    EXPECT_EQ(CurrentJD, instant);
    EXPECT_EQ(window.redraws, 1);
    UiLanguage = "english";
    window.Label465Click();
    EXPECT_EQ(SummerTime, 0);
    EXPECT_EQ(Text("Label465"), "Winter time");
    // Whatever the user left in the edit, the switch gives "1" or "0".
    window.SetControlText("Edit8", "tak");
    // SummerTime is 0 before this click, so 1 is simply the next state. Text that is no number in
    // the edit must neither stop the switch nor throw.
    window.Label465Click();
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(Text("Label465"), "Summer time");
}

// The redraw count runs through the whole test, so each expected value includes the clicks before
// it. Label40 redraws both on opening and on closing the clock, which gives the first 2.
TEST_F(TimeControlTest, BigClockAndTheSmallPanelsSwitch) {
    window.Label40Click();
    EXPECT_TRUE(window.ControlVisible("Panel7"));
    EXPECT_TRUE(window.timers[timectl::BigClockTimer]);
    window.Label40Click();
    EXPECT_FALSE(window.ControlVisible("Panel7"));
    EXPECT_FALSE(window.timers[timectl::BigClockTimer]);
    EXPECT_EQ(window.redraws, 2);

    // Panel372 opens the hidden clock with BigClockTop at 0, and the next click moves it to 34
    // instead of closing it. Neither click redraws, so the count stays at 2.
    window.Panel372Click();
    EXPECT_TRUE(window.ControlVisible("Panel7"));
    EXPECT_TRUE(window.timers[timectl::BigClockTimer]);
    EXPECT_EQ(BigClockTop, 0);
    window.Panel372Click();
    EXPECT_EQ(BigClockTop, 34);
    EXPECT_EQ(window.bigClockPlacements, 2);
    EXPECT_EQ(window.redraws, 2);

    window.Panel389Click();
    EXPECT_TRUE(window.ControlVisible("Panel388"));
    window.Panel389Click();
    EXPECT_FALSE(window.ControlVisible("Panel388"));
    window.Panel427Click();
    EXPECT_TRUE(window.ControlVisible("Panel428"));
    window.Label464Click();
    EXPECT_TRUE(window.ControlVisible("Panel391"));

    window.SetControlVisible("Panel308", true);
    window.Panel282Click();
    EXPECT_TRUE(window.ControlVisible("Panel274"));
    EXPECT_FALSE(window.ControlVisible("Panel308"));
    window.Panel282Click();
    EXPECT_FALSE(window.ControlVisible("Panel274"));
    window.Label495Click();
    EXPECT_TRUE(window.ControlVisible("Panel274"));
    // The panel is already open here, and Label494 must leave it open rather than toggle it.
    window.Label494Click();
    EXPECT_TRUE(window.ControlVisible("Panel274"));
    EXPECT_EQ(window.redraws, 2);
    EXPECT_FALSE(window.timers[timectl::PeriodicRedrawTimer]);  // no anchor line: no redraw
    // With the anchor line or the calendar shown, opening or closing the panel asks for the
    // redraw that places it below the panel (or back below the clock panel).
    for (const char* below : {"Panel319", "Panel388"}) {
        window.SetControlVisible(below, true);
        // On the first pass Panel274 is open, so the first Panel282 click closes it and the second
        // opens it. Label494 then finds it open and must ask for the redraw all the same.
        for (void (TCelvoTimeControl::*open)() :
             {&TCelvoTimeControl::Panel282Click, &TCelvoTimeControl::Panel282Click, &TCelvoTimeControl::Label494Click,
              &TCelvoTimeControl::Label495Click}) {
            // Cleared before each call, or the timer started by the first click would hide a later
            // one that does not start it.
            window.timers[timectl::PeriodicRedrawTimer] = false;
            (window.*open)();
            EXPECT_TRUE(window.timers[timectl::PeriodicRedrawTimer]) << below;
        }
        // Hidden again so that the second pass has only Panel388 shown and proves that either
        // panel is enough alone.
        window.SetControlVisible(below, false);
    }

    window.SetControlVisible("Panel274", true);
    window.Image214Click();
    EXPECT_FALSE(window.ControlVisible("Panel274"));
    window.SetControlVisible("Panel274", true);
    window.Panel274Click();
    EXPECT_FALSE(window.ControlVisible("Panel274"));
    // Only two more redraws since the last check, although the loop made eight clicks: those start
    // the timer instead of each redrawing at once.
    EXPECT_EQ(window.redraws, 4);
}

// The function takes the present height and returns the layout to change to, so calling it with
// its own PanelHeight leads back: 249 gives 386, and 386 gives 249.
TEST(NavigationPanel, RollsBetweenItsTwoHeights) {
    const timectl::TNavigationRoll down = timectl::NavigationRollFor(249);
    EXPECT_TRUE(down.Unrolled);
    EXPECT_EQ(down.PanelHeight, 386);
    EXPECT_EQ(down.Panel371Top, 348);
    EXPECT_EQ(down.Label453Top, 348);
    EXPECT_EQ(down.Image214Top, 361);
    EXPECT_EQ(down.Image277Top, 318);
    EXPECT_EQ(down.Label490Top, 347);
    const timectl::TNavigationRoll up = timectl::NavigationRollFor(386);
    EXPECT_FALSE(up.Unrolled);
    EXPECT_EQ(up.PanelHeight, 249);
    // The parts do not move by one common offset: between the two layouts Panel371 shifts by 119,
    // Label453 by 117 and Image214 by 159. Each top has to be given for both heights.
    EXPECT_EQ(up.Panel371Top, 229);
    EXPECT_EQ(up.Label453Top, 231);
    EXPECT_EQ(up.Image214Top, 202);
    EXPECT_EQ(up.Image277Top, 199);
    EXPECT_EQ(up.Label490Top, 203);
    // One pixel above the rolled height already counts as unrolled, so the next step is to roll
    // up.
    EXPECT_FALSE(timectl::NavigationRollFor(250).Unrolled);
}

TEST_F(TimeControlTest, HoverHintsFollowTheLanguage) {
    // Hints come from two places, texts built in for each language and this table read by index:
    // Image4 shows entry 2, Image26 entry 57 and Image97 entry 70. The resize to 72 fills the gaps
    // with empty strings.
    HintTable = {"", "left", "base", "right"};
    HintTable.resize(72);
    HintTable[57] = "zoom in (file)";
    HintTable[70] = "now (file)";
    const struct { const char* language; const char* control; const char* hint; } cases[] = {
        {"polski", "Image291", "Ustaw czas o 1 godzinę do przodu"},
        {"english", "Image291", "Set the time 1 hour later"},
        {"english", "Label490", "Animation with step chosen below + -  "},
        {"polski", "Panel274", "Zamknij ten panel "},
        {"english", "Label620", "Epoch of the coordinates"},
        {"polski", "Panel390", "Pokaż kalendarz miesięczny"},
        {"english", "Panel390", "Turn on monthly calendar"},
        {"english", "Panel425", "Set the next rise, transit and set of the screen center"},
        {"polski", "Image4", "base"},
        {"english", "Image26", "zoom in (file)"},
        {"polski", "Image97", "now (file)"},
    };
    for (const auto& c : cases) {
        UiLanguage = c.language;
        // Label252 and the hint line Label349 take turns: showing a hint hides the first, and
        // hiding the hint brings it back.
        window.SetControlVisible("Label252", true);
        window.ShowHint(c.control);
        EXPECT_EQ(Text("Label349"), c.hint) << c.control;
        EXPECT_TRUE(window.ControlVisible("Label349"));
        EXPECT_FALSE(window.ControlVisible("Label252"));
        window.HideHint();
        EXPECT_TRUE(window.ControlVisible("Label252"));
        EXPECT_FALSE(window.ControlVisible("Label349"));
    }
    // Another language, a missing entry of the hint file: the line keeps its last text.
    UiLanguage = "deutsch";
    window.ShowHint("Image291");
    // The text is left from the last row of the table above, Image97, because hiding a hint
    // changes visibility and not the text. A new row added at the end would change what is
    // expected here and below.
    EXPECT_EQ(Text("Label349"), "now (file)");
    UiLanguage = "polski";
    // Only entries 0 to 2 remain, so the index has to be checked against the table's size before
    // it is read.
    HintTable.resize(3);
    window.ShowHint("Image96");
    EXPECT_EQ(Text("Label349"), "now (file)");
    EXPECT_TRUE(window.ControlVisible("Label349"));
}
