// The table of map layers: a layer that exists only as a row of the table (and its draw
// function) is switched by its commands, lit on its lamp, drawn by the redraw, limited from
// the limits panel and kept in the settings file; and the shipped rows are consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/model/settings_file.h"
#include "skymap/layer_paint.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/limits.h"
#include "state/colours.h"
#include "state/control_store.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/map_layers.h"
#include "state/theme.h"
#include "state/view_settings.h"
#include "tests/runtime/temp_folder.h"
#include "tests/skymap/harness.h"
#include "vcl/runtime/errors.h"

namespace {

int32_t ShowTestMarks = 0;
double TestMarksLimit = 10;
int TestMarksDrawn = 0;
constexpr vcl::TColor TestMarkColour = 0x00FE01;

// The test layer's draw: one square mark, as wide as its limit, on the map.
void DrawTestMarks(skymap::TLayerPaint& p) {
    ++TestMarksDrawn;
    const int size = static_cast<int>(TestMarksLimit);
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) p.Canvas.SetPixel(200 + x, 150 + y, TestMarkColour);
}

// Adds the test layer's row while it lives (before the window, so the limits panel has it).
struct TTestLayerRow {
    TTestLayerRow() {
        TMapLayer row;
        row.Name = "Test marks";
        row.Switch = &ShowTestMarks;
        row.Commands = {"ImageTestMarks", "LabelTestMarks"};
        row.Lamp = "ShapeTestMarks";
        row.Limit = &TestMarksLimit;
        row.LimitRow = 12;
        row.LimitTitle = "Test";
        row.LimitLabel = "LabelTestLimit";
        row.LimitDecrease = "ImageTestLess";
        row.LimitIncrease = "ImageTestMore";
        row.LimitLowest = 2;
        row.LimitHighest = 12;
        row.SettingsSwitchLine = 110;
        row.SettingsLimitLine = 111;
        row.Stage = TLayerStage::AfterStars;
        row.Draw = DrawTestMarks;
        MapLayers().push_back(row);
        ShowTestMarks = 0;
        TestMarksLimit = 10;
        TestMarksDrawn = 0;
    }
    ~TTestLayerRow() {
        auto& rows = MapLayers();
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const TMapLayer& r) { return r.Name == "Test marks"; }),
                   rows.end());
    }
};

class TableLayer : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        ObserverLatitude = 52.23L;
        ObserverLongitude = 21.01L;
        CurrentJD = 2460325.3333333;  // a winter night in Warsaw
        DeltaT = 0;
        AlwaysNow = 0;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeBackColour = 0;
        NightVisObjMode = 0;
        InfoMode = 0;
        MapScale = 250;
        ViewAltitude = 30;
        ViewAzimuth = 90.001L;
        UiLanguage = "polski";
        SetBrightStars({});
        ClearZones();
        skymap::ClearAllLayers();
        ShowPlanets = 0;
    }
    bool MarkDrawn() { return window.MapBitmap().Canvas().Pixel(202, 152) == TestMarkColour; }
    int32_t Lamp() {
        for (const auto& lamp : skymap::LampColours())
            if (std::string(lamp.Shape) == "ShapeTestMarks") return lamp.Colour;
        ADD_FAILURE() << "no lamp";
        return -1;
    }

    TempProgramFolder folder;
    TTestLayerRow row;
    MapWindow window{640, 480};
};

TEST_F(TableLayer, ItsCommandsSwitchItAndItsLampFollows) {
    EXPECT_EQ(Lamp(), skymap::LampOff);
    EXPECT_TRUE(window.LayerCommand("ImageTestMarks"));
    EXPECT_EQ(ShowTestMarks, 1);
    EXPECT_EQ(Lamp(), skymap::LampOn);
    EXPECT_TRUE(window.LayerCommand("LabelTestMarks"));
    EXPECT_EQ(ShowTestMarks, 0);
    EXPECT_EQ(Lamp(), skymap::LampOff);
    EXPECT_FALSE(window.LayerCommand("ImageNoLayer"));
}

TEST_F(TableLayer, TheRedrawDrawsItWhileItIsOnAndNotOnTheNightVisibilityTrack) {
    // Each case: the switch and the mode, whether one redraw draws the layer.
    const struct {
        int32_t on, nightVisibility;
        bool drawn;
    } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.on << " track " << c.nightVisibility);
        ShowTestMarks = c.on;
        NightVisObjMode = c.nightVisibility;
        TestMarksDrawn = 0;
        window.Button1Click();
        EXPECT_EQ(TestMarksDrawn, c.drawn ? 1 : 0);
        EXPECT_EQ(MarkDrawn(), c.drawn);
    }
    NightVisObjMode = 0;
}

TEST_F(TableLayer, TheLimitsPanelHasItsRowWhoseArrowsSwitchItOnAndStepTheLimitWithinItsRange) {
    ASSERT_NE(window.FindMapControl("LabelTestLimit"), nullptr);
    ASSERT_NE(window.FindMapControl("ImageTestMore"), nullptr);
    Controls().SetText("LabelTestLimit", "11");
    EXPECT_TRUE(window.LimitArrowClick("ImageTestMore"));
    EXPECT_EQ(ShowTestMarks, 1);
    EXPECT_EQ(TestMarksLimit, 12);
    EXPECT_TRUE(window.LimitArrowClick("ImageTestMore"));
    EXPECT_EQ(TestMarksLimit, 12);  // its highest
    EXPECT_EQ(Controls().GetText("LabelTestLimit"), "12");
    Controls().SetText("LabelTestLimit", "2");
    EXPECT_TRUE(window.LimitArrowClick("ImageTestLess"));
    EXPECT_EQ(TestMarksLimit, 2);  // its lowest
    // The redraw draws it with the limit the arrows set.
    window.Button1Click();
    EXPECT_TRUE(window.MapBitmap().Canvas().Pixel(201, 151) == TestMarkColour);
    EXPECT_FALSE(window.MapBitmap().Canvas().Pixel(202, 152) == TestMarkColour);
}

TEST_F(TableLayer, TheSettingsFileKeepsItsSwitchAndLimitInItsLines) {
    ShowTestMarks = 1;
    TestMarksLimit = 7.5;
    const std::vector<std::string> lines = shell::SettingsFileLines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(shell::SettingsLineCount));
    EXPECT_EQ(lines[109], "1");
    EXPECT_EQ(lines[110], "7,5");

    ShowTestMarks = 0;
    TestMarksLimit = 10;
    shell::ApplySettingsLine(110, lines[109]);
    shell::ApplySettingsLine(111, lines[110]);
    EXPECT_EQ(ShowTestMarks, 1);
    EXPECT_EQ(TestMarksLimit, 7.5);
    EXPECT_EQ(Controls().GetText("LabelTestLimit"), "7,5");
    // Its lines are checked like every layer's: a limit out of range changes nothing.
    EXPECT_THROW(shell::ApplySettingsLine(111, "99"), vcl::EConvertError);
    EXPECT_THROW(shell::ApplySettingsLine(110, "x"), vcl::EConvertError);
    EXPECT_EQ(TestMarksLimit, 7.5);
    EXPECT_EQ(ShowTestMarks, 1);
}

TEST(MapLayerTable, ShippedRowsAreConsistent) {
    skymap::AttachLayerDraws();
    std::set<std::string> names, commands, lamps;
    std::map<int, std::string> settingsLines, favouritesLines;
    std::set<int> limitRows;
    for (const TMapLayer& row : MapLayers()) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(names.insert(row.Name).second);
        ASSERT_NE(row.Switch, nullptr);
        for (const std::string& c : row.Commands) EXPECT_TRUE(commands.insert(c).second) << c;
        if (row.Lamp) {
            EXPECT_TRUE(lamps.insert(row.Lamp).second);
        }
        if (row.Stage != TLayerStage::None) {
            EXPECT_NE(row.Draw, nullptr);
        }
        if (row.LimitRow >= 0) {
            EXPECT_NE(row.Limit, nullptr);
            EXPECT_TRUE(limitRows.insert(row.LimitRow).second);
            EXPECT_LE(row.LimitLowest, row.LimitHighest);
        }
        for (int line : {row.SettingsSwitchLine, row.SettingsLimitLine})
            if (line != 0) {
                EXPECT_TRUE(settingsLines.emplace(line, row.Name).second) << line;
                EXPECT_LE(line, shell::SettingsLineCount);
            }
        for (int line : {row.FavouritesSwitchLine, row.FavouritesLimitLine})
            if (line != 0) {
                EXPECT_TRUE(favouritesLines.emplace(line, row.Name).second) << line;
            }
        if (row.SettingsLimitLine != 0 || row.FavouritesLimitLine != 0) {
            EXPECT_NE(row.Limit, nullptr);
        }
    }
    // The limits panel's rows run from the top without a gap.
    ASSERT_FALSE(limitRows.empty());
    EXPECT_EQ(*limitRows.begin(), 0);
    EXPECT_EQ(*limitRows.rbegin(), static_cast<int>(limitRows.size()) - 1);
}

}  // namespace
