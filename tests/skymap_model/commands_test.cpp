// Display switches, lamps, the limits panel and clear-all.
#include <algorithm>
#include <gtest/gtest.h>

#include "state/map_layers.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/site_files.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "skymap/model/commands.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/limits.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace commands_test {

// Drives the map's click handlers directly, with no window: the overrides stand in for the host. A
// test sets global switches or the text of stored controls, calls a handler, then reads the
// switches, controls and counters back. The redraw counter turns the question whether a command
// repaints at once into a number to check. It starts at zero in each test, since gtest builds a
// fresh fixture object, while the global switches live on from one test to the next.
class FakeMap : public TSkyMapCommands {
public:
    int redraws = 0;
    int timer8Enabled = 0;
    void RequestRedraw() override { ++redraws; }
    int MapClientWidth() override { return 1000; }
    int MapClientHeight() override { return 750; }
    // Only a switch-on of timer 8 is counted; a switch-off, or a call for another timer, passes
    // without a trace.
    void SetTimerEnabled(int timer, bool enabled) override {
        if (timer == 8 && enabled) ++timer8Enabled;
    }
};

class CommandsTest : public ::testing::Test {
protected:
    // Resets the control store, the language and the scale, and nothing else. Switches such as
    // ShowNgc or GridMode keep what an earlier test left in them, so a test must set the ones it
    // depends on.
    void SetUp() override {
        ControlStore().Clear();
        UiLanguage = "polski";
        MapScale = 800;
    }
    // Asks for the lamp colours anew on each call, so a switch changed just before is already
    // reflected. An unknown shape name records a failure and returns -1, which lets the calling
    // test run on.
    long double LampOf(const char* shape) {
        for (const auto& lamp : skymap::LampColours())
            if (std::string(lamp.Shape) == shape) return lamp.Colour;
        ADD_FAILURE() << shape;
        return -1;
    }
    FakeMap map;
};

TEST_F(CommandsTest, CyclesReturnAfterThreeClicksAndRedrawEachTime) {
    // Several flags have more than one control, for example Label11 and Image12 for BayerMode, and
    // each control gets its own row so that every listed route to the flag is exercised.
    const struct {
        void (TSkyMapCommands::*command)();
        int32_t* flag;
    } cases[] = {{&TSkyMapCommands::Label11Click, &BayerMode},       {&TSkyMapCommands::Image12Click, &BayerMode},
                 {&TSkyMapCommands::Label12Click, &ConstellationNameMode},
                 {&TSkyMapCommands::Label30Click, &HorizonMode},     {&TSkyMapCommands::Label51Click, &StarNameMode},
                 {&TSkyMapCommands::Label60Click, &ShowVariableStars}, {&TSkyMapCommands::Label61Click, &ShowDoubleStars},
                 {&TSkyMapCommands::Image23Click, &ShowDoubleStars}, {&TSkyMapCommands::Image24Click, &ShowVariableStars}};
    for (const auto& c : cases) {
        // From 1 the clicks give 2, 0 and 1 again. The value after the first click is checked as
        // well, because a command that did nothing would also end where it started.
        for (int start : {0, 1, 2}) {
            *c.flag = start;
            // The same map serves all rows, so the redraws of one round are taken as a difference
            // from this count.
            const int before = map.redraws;
            (map.*c.command)();
            EXPECT_EQ(*c.flag, start == 2 ? 0 : start + 1);
            (map.*c.command)();
            (map.*c.command)();
            EXPECT_EQ(*c.flag, start);
            EXPECT_EQ(map.redraws - before, 3);
        }
    }
    // A value past 2 (only an edited settings file brings one) keeps counting.
    BayerMode = 3;
    map.Label11Click();
    // The step back to 0 therefore happens at 2 exactly and is no remainder of three, which would
    // turn 3 into 1 here.
    EXPECT_EQ(BayerMode, 4);
}

TEST_F(CommandsTest, GridCycleChecksTheEquatorialBox) {
    GridMode = 0;
    map.Image28Click();
    EXPECT_EQ(GridMode, 1);
    EXPECT_TRUE(controls::IsChecked("CheckBox1"));
    // The icon and the label step the same cycle: the icon took it from 0 to 1, and these two
    // clicks take it through 2 back to 0, where the box must be clear.
    map.Label10Click();
    map.Label10Click();
    EXPECT_EQ(GridMode, 0);
    EXPECT_FALSE(controls::IsChecked("CheckBox1"));
}

TEST_F(CommandsTest, FlipsAndTheirIcons) {
    const struct {
        void (TSkyMapCommands::*command)();
        int32_t* flag;
    } cases[] = {{&TSkyMapCommands::Label13Click, &ShowNgc},        {&TSkyMapCommands::Image15Click, &ShowNgc},
                 {&TSkyMapCommands::Label16Click, &ShowFovCircles}, {&TSkyMapCommands::Image264Click, &ShowMeteorShowers},
                 {&TSkyMapCommands::Image92Click, &ShowPlanets},   {&TSkyMapCommands::Image330Click, &IridiumFlare.Show},
                 {&TSkyMapCommands::Image81Click, &ShowLayer73},   {&TSkyMapCommands::Image51Click, &ShowConstellationLines},
                 {&TSkyMapCommands::Image37Click, &ShowEcliptic},  {&TSkyMapCommands::Image34Click, &ShowUserObjects}};
    for (const auto& c : cases) {
        *c.flag = 0;
        (map.*c.command)();
        EXPECT_EQ(*c.flag, 1);
        (map.*c.command)();
        EXPECT_EQ(*c.flag, 0);
    }
    // Ten rows of two clicks, one redraw for each click. The check stands before Image33Click, so
    // it says nothing about whether hiding Panel339 redraws.
    EXPECT_EQ(map.redraws, 20);
    controls::SetVisible("Panel339", true);
    map.Image33Click();
    EXPECT_FALSE(controls::IsVisible("Panel339"));
}

TEST_F(CommandsTest, DeepStarSwitchesAndTheirCaption) {
    ShowStarsTo12 = 0;
    map.Label3Click();
    EXPECT_EQ(ShowStarsTo12, 1);
    EXPECT_EQ(controls::GetText("Label3"), "13 mag");
    map.Label3Click();
    EXPECT_EQ(controls::GetText("Label3"), "10 mag");

    MapScale = 12000;  // Image60 needs a scale above 12000, but redraws anyway
    map.Image60Click();
    EXPECT_EQ(ShowStarsTo12, 0);
    // Two clicks on Label3 and the one on Image60 that left the switch alone.
    EXPECT_EQ(map.redraws, 3);
    // The smallest whole scale at which Image60 works, which pins the limit as strictly above
    // 12000.
    MapScale = 12001;
    map.Image60Click();
    EXPECT_EQ(ShowStarsTo12, 1);
}

TEST_F(CommandsTest, CrossDistanceToolTrackingAndBuildings) {
    CrossMode = 1;
    map.Label9Click();
    EXPECT_EQ(CrossMode, 0);
    map.Image32Click();
    EXPECT_EQ(CrossMode, 2);

    // Cleared so that the 2 found after the tool goes off can only come from the tool having
    // switched the cross on itself.
    CrossMode = 0;
    map.Label163Click();
    EXPECT_TRUE(controls::IsVisible("Panel11"));
    EXPECT_EQ(DistanceMeasuring.On, 1);
    EXPECT_EQ(DistanceMeasuring.Skip, 1);
    map.Label163Click();  // off again: the cross stays
    EXPECT_FALSE(controls::IsVisible("Panel11"));
    EXPECT_EQ(DistanceMeasuring.On, 0);
    EXPECT_EQ(DistanceMeasuring.Skip, 0);
    EXPECT_EQ(CrossMode, 2);

    TrackTarget = 0;
    map.Image83Click();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(controls::GetText("Panel120"), "1");

    SiteHomeAzimuth = 135;
    ShowBuildings = 0;
    map.Image36Click();
    // The view azimuth is the site's home azimuth plus 90: 135 + 90 = 225.
    EXPECT_EQ(ViewAzimuth, 225);
    EXPECT_EQ(ShowBuildings, 1);
}

TEST_F(CommandsTest, SpareSwitchColoursItsLampWithoutRedrawing) {
    // A start that is neither 0 nor 1 must still land on 1. Computing 1 - flag would give -4, and
    // a logical not would give 0.
    SpareOverlayFlag = 5;
    map.Image57Click();
    EXPECT_EQ(SpareOverlayFlag, 1);
    EXPECT_EQ(ControlStore().Colour["Shape10"], 34901u);
    map.Image57Click();
    EXPECT_EQ(SpareOverlayFlag, 0);
    EXPECT_EQ(ControlStore().Colour["Shape10"], 69u);
    EXPECT_EQ(map.redraws, 0);
}

TEST_F(CommandsTest, ObjectPanelOpensClosesAndDelaysItsRedraw) {
    map.Label66Click();
    EXPECT_TRUE(controls::IsVisible("Panel113"));
    map.Image215Click();
    EXPECT_FALSE(controls::IsVisible("Panel113"));
    EXPECT_EQ(map.redraws, 2);
    // Shown through the store and not by the handler, so the redraw count stays at 2 for the check
    // below.
    controls::SetVisible("Panel113", true);
    SuspendPeriodicRedraw = 1;
    map.Panel114Click();
    EXPECT_FALSE(controls::IsVisible("Panel113"));
    EXPECT_EQ(SuspendPeriodicRedraw, 0);
    // Panel114 closes the panel by another route than Image215: it lifts the suspension and starts
    // timer 8 in place of an immediate redraw, which is why the count does not move.
    EXPECT_EQ(map.timer8Enabled, 1);
    EXPECT_EQ(map.redraws, 2);
}

TEST_F(CommandsTest, LampsFollowTheirSwitches) {
    ShowDoubleStars = 2;
    StarNameMode = 1;
    ShowNgc = 0;
    UpsideDownMap = 1;
    ShowStarsTo12 = 0;
    MapScale = 12000;
    EXPECT_EQ(LampOf("Shape16"), skymap::LampOn);
    EXPECT_EQ(LampOf("Shape37"), skymap::LampOn);
    EXPECT_EQ(LampOf("Shape13"), skymap::LampOff);
    // Shape89 and Shape11 light in colours of their own, so comparing them with LampOn would fail.
    EXPECT_EQ(LampOf("Shape89"), 0x33BB88);
    EXPECT_EQ(LampOf("Shape11"), 0x0099CC);
    EXPECT_EQ(LampOf("Shape46"), skymap::LampOn);
    ShowStarsTo12 = 1;
    EXPECT_EQ(LampOf("Shape95"), skymap::LampOn);
    ShowDoubleStars = 0;
    StarNameMode = 0;
    UpsideDownMap = 0;
    // One below the 12000 used above, where Shape11 was lit. Lamp and switch need not share a
    // limit: Image60 does nothing at 12000.
    MapScale = 11999;
    ShowStarsTo12 = 0;
    EXPECT_EQ(LampOf("Shape16"), skymap::LampOff);
    EXPECT_EQ(LampOf("Shape37"), skymap::LampOff);
    EXPECT_EQ(LampOf("Shape89"), skymap::LampOff);
    EXPECT_EQ(LampOf("Shape11"), skymap::LampOff);
    controls::SetChecked("CheckBox1", true);
    EXPECT_EQ(LampOf("Shape41"), skymap::LampOn);
}

TEST_F(CommandsTest, LimitArrowsStayInRangeAndSwitchTheirLayerOn) {
    const struct {
        const char* image;
        const char* label;
        const char* before;
        const char* after;
    } cases[] = {{"Image185", "Label483", "4", "4"},   {"Image186", "Label483", "20", "20"},
                 {"Image186", "Label483", "10", "11"}, {"Image236", "Label509", "-2", "-2"},
                 {"Image237", "Label509", "7", "7"},   {"Image236", "Label509", "5", "4"},
                 {"Image130", "Label444", "12", "13"},
                 // The Messier label shows what is typed into "Messier do mag.", decimals too.
                 {"Image56", "Label216", "12,5", "13"},  {"Image55", "Label216", "12,5", "12"},
                 {"Image56", "Label216", "19.5", "20"},  {"Image55", "Label216", "4,5", "4"}};
    for (const auto& c : cases) {
        // The arrow counts from the caption, so writing the label is enough to set the starting
        // point. Whole numbers move by one within the range; 12,5 goes to 13 upward and 12
        // downward, never to 13,5 or 11,5.
        controls::SetText(c.label, c.before);
        // True means the name belongs to a limit arrow, not that the value moved: the rows already
        // at the end of their range return true too.
        EXPECT_TRUE(map.LimitArrowClick(c.image));
        EXPECT_EQ(controls::GetText(c.label), c.after) << c.image;
    }
    // The limits hold what the last row for each of them left: 12 raised to 13, and 5 lowered to
    // 4.
    EXPECT_EQ(LimitMagnitudes.Comets, 13);
    EXPECT_EQ(LimitMagnitudes.StarNames, 4);
    EXPECT_FALSE(map.LimitArrowClick("Image999"));

    // A limit loaded as 5 and lowered twice stops at 4; the layer is on though unchanged.
    ShowNgc = 0;
    controls::SetText("Label483", "5");
    map.LimitArrowClick("Image185");
    map.LimitArrowClick("Image185");
    EXPECT_EQ(controls::GetText("Label483"), "4");
    EXPECT_EQ(LimitMagnitudes.Ngc, 4);
    EXPECT_EQ(ShowNgc, 1);

    // Variable stars come on with their names.
    ShowVariableStars = 0;
    controls::SetText("Label445", "9");
    map.LimitArrowClick("Image131");
    EXPECT_EQ(ShowVariableStars, 2);
    EXPECT_EQ(LimitMagnitudes.VariableStars, 8);
}

// A limit loaded with decimals (9,5 from the settings file) steps to the next whole number on
// the arrow's side instead of stopping the click with a conversion error; a caption that is no
// number at all still fails and changes nothing.
TEST_F(CommandsTest, ALimitCaptionWithDecimalsStepsToTheNextWholeNumber) {
    ShowCaldwell = 0;
    LimitMagnitudes.Caldwell = 9.5;
    controls::SetText("Label485", "9,5");
    const int before = map.redraws;
    EXPECT_TRUE(map.LimitArrowClick("Image188"));
    EXPECT_EQ(ShowCaldwell, 1);
    EXPECT_EQ(controls::GetText("Label485"), "10");
    EXPECT_EQ(LimitMagnitudes.Caldwell, 10);
    // Asks for at least one redraw and leaves the exact number open.
    EXPECT_GT(map.redraws, before);

    controls::SetText("Label485", "abc");
    EXPECT_THROW(map.LimitArrowClick("Image188"), vcl::EConvertError);
    EXPECT_EQ(controls::GetText("Label485"), "abc");
    EXPECT_EQ(LimitMagnitudes.Caldwell, 10);
}

TEST_F(CommandsTest, TheMessierEditSetsTheCaptionTheNextArrowCountsFrom) {
    // Differs from the typed 10 to show which value the arrow starts from: 10 + 1 gives 11, while
    // counting from the stored limit would give 15. Until the arrow is clicked, the edit changes
    // the caption alone.
    LimitMagnitudes.Messier = 14;
    controls::SetText("Edit40", "10");
    map.Edit40Change();
    EXPECT_EQ(controls::GetText("Label216"), "10");
    EXPECT_EQ(LimitMagnitudes.Messier, 14);
    map.LimitArrowClick("Image56");
    EXPECT_EQ(LimitMagnitudes.Messier, 11);
}

TEST_F(CommandsTest, TypeSwitchesShowTheirStateWithoutRedrawing) {
    DsoTypeFilter.Galaxies = 1;
    EXPECT_TRUE(map.DsoTypePanelClick("Panel25"));
    EXPECT_EQ(DsoTypeFilter.Galaxies, 0);
    EXPECT_EQ(controls::GetText("Panel25"), "NIE");
    // Changed between clicks to show that the caption's language is looked up at the click.
    UiLanguage = "english";
    DsoTypeFilter.Other = 0;
    map.DsoTypePanelClick("Panel32");
    EXPECT_EQ(DsoTypeFilter.Other, 1);
    EXPECT_EQ(controls::GetText("Panel32"), "YES");
    DsoTypeFilter.SupernovaRemnants = 0;
    map.DsoTypePanelClick("Panel29");
    EXPECT_EQ(DsoTypeFilter.SupernovaRemnants, 1);
    // False tells the caller that the panel is not one of the type switches.
    EXPECT_FALSE(map.DsoTypePanelClick("Panel33"));
    EXPECT_EQ(map.redraws, 0);
}

TEST_F(CommandsTest, SaveSettingsTakesTheDoubleStarValues) {
    controls::SetVisible("Panel316", true);
    controls::SetText("Edit18", "1,2");
    controls::SetText("Edit19", "7,5");
    controls::SetText("Edit92", "2,25");
    map.Image228Click();
    EXPECT_FALSE(controls::IsVisible("Panel316"));
    // Compared exactly, so the text with its decimal comma must convert to the same double as the
    // literal 1.2.
    EXPECT_EQ(DoubleStarSeparationMin, 1.2);
    EXPECT_EQ(DoubleStarSeparationMax, 7.5);
    EXPECT_EQ(DoubleStarMaxDeltaMag, 2.25);
    EXPECT_EQ(map.redraws, 1);

    controls::SetText("Edit18", "1,5");
    controls::SetText("Edit19", "abc");
    // The edits are taken one after another with no rollback: Edit18 is stored, Edit19 throws, and
    // the redraw is never reached. The new minimum then stands beside the old maximum.
    EXPECT_THROW(map.Panel393Click(), vcl::EConvertError);
    EXPECT_EQ(DoubleStarSeparationMin, 1.5);  // taken before the failure
    EXPECT_EQ(DoubleStarSeparationMax, 7.5);
    EXPECT_EQ(map.redraws, 1);
}

TEST_F(CommandsTest, VariableTypeFilter) {
    ShowVariableStars = 0;
    map.VariableTypePicked("EA");
    EXPECT_EQ(controls::GetText("Edit20"), "EA");
    EXPECT_EQ(VariableTypeFilter, "EA");
    EXPECT_EQ(ShowVariableStars, 2);
    controls::SetText("Edit20", "   ");
    skymap::ShowTheseVariables();
    EXPECT_EQ(VariableTypeFilter, "");
    controls::SetText("Edit20", "M");
    // A change event does not take over typed text; the filter stays as it was.
    map.Edit20Change();  // not empty: nothing
    EXPECT_EQ(VariableTypeFilter, "");
    controls::SetText("Edit20", "");
    VariableTypeFilter = "M";
    map.Edit20Change();
    EXPECT_EQ(VariableTypeFilter, "");
    EXPECT_EQ(map.redraws, 2);
}

TEST_F(CommandsTest, ClearAllWritesTheSnapshotThenSwitchesLayersOff) {
    // Must exist before the first clear, because clear.txt is written to the program folder that
    // this object sets up.
    TempProgramFolder folder;
    skymap::ClearAllLayers();  // every switch of the snapshot off to begin with
    ShowDoubleStars = 2;
    ShowNgc = 1;
    StarNameMode = 1;
    HorizonMode = 2;
    GridMode = 1;
    ShowConstellationBoundaries = 1;
    IridiumFlare.Show = 1;
    ShowPlanets = 1;
    CrossMode = 2;
    ShowStarsTo12 = 1;
    ShowLayer73 = 1;
    DsoTypeFilter.Galaxies = 1;
    LimitMagnitudes.Ngc = 12;
    controls::SetChecked("CheckBox1", true);
    controls::SetChecked("CheckBox29", true);
    // The snapshot has to be written before the switches go off. In the reverse order the file
    // would hold zeros for the layers set above.
    map.Label67Click();

    // The snapshot's 41 lines, and a line for each layer kept past them (switched off here).
    int snapshotLines = 41;
    // ClearLine counts from 1, so the highest one is also the number of lines the file needs.
    for (const TMapLayer& row : MapLayers()) snapshotLines = std::max(snapshotLines, row.ClearLine);
    std::vector<std::string> expected(static_cast<size_t>(snapshotLines), "0");
    expected[0] = "1";   // NGC
    expected[1] = "1";   // star names
    expected[4] = "2";   // double stars in mode 2
    expected[9] = "2";   // horizon grid
    expected[24] = "1";  // boundaries
    expected[29] = "1";  // the equatorial grid check box
    expected[30] = "1";  // grid
    expected[33] = "1";  // boundaries again
    expected[37] = "1";  // camera frame
    expected[40] = "1";  // flare marker
    std::string text;
    // The last line ends in a line break as well.
    for (const auto& line : expected) text += line + "\r\n";
    std::string written = folder.Get("clear.txt");
    EXPECT_EQ(written, text);

    EXPECT_EQ(ShowDoubleStars, 0);
    EXPECT_EQ(ShowNgc, 0);
    EXPECT_EQ(HorizonMode, 0);
    EXPECT_EQ(GridMode, 0);
    EXPECT_EQ(IridiumFlare.Show, 0);
    EXPECT_FALSE(controls::IsChecked("CheckBox1"));
    EXPECT_FALSE(controls::IsChecked("CheckBox29"));
    // The flag and its check box differ after a clear: the box is unchecked, but the flag still
    // holds 1.
    EXPECT_EQ(EquatorialGridFlag, 1);  // keeps what line 30 says
    // Not touched.
    EXPECT_EQ(ShowPlanets, 1);
    EXPECT_EQ(CrossMode, 2);
    EXPECT_EQ(ShowStarsTo12, 1);
    EXPECT_EQ(ShowLayer73, 1);
    EXPECT_EQ(DsoTypeFilter.Galaxies, 1);
    EXPECT_EQ(LimitMagnitudes.Ngc, 12);
    // One redraw for the whole command, however many layers it switched off. The ClearAllLayers
    // call at the start is given no map and adds none.
    EXPECT_EQ(map.redraws, 1);
}

}  // namespace commands_test
