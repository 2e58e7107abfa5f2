// The table of map layers: a layer that exists only as a row of the table (and its draw
// function) is switched by its commands and its icon on the object panel, lit on its lamp,
// hinted on the hint line, drawn by the redraw, limited from the limits panel, kept in the
// settings file and in the clear-all snapshot, headed on the information panel, and its lines
// in the user's object list are centred by a double click and marked on the map; and the
// shipped rows are consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/celvo_astro.h"
#include "core/commands.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "objects/model/information.h"
#include "objects/model/objects_commands.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/model/settings_file.h"
#include "skymap/layer_paint.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/limits.h"
#include "skymap/model/registered_commands.h"
#include "skymap/model/user_objects.h"
#include "skymap/model/view.h"
#include "state/display_mode.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "tests/runtime/recorded_commands.h"
#include "state/map_layers.h"
#include "state/text_catalogues.h"
#include "state/theme.h"
#include "state/tracking.h"
#include "state/user_list.h"
#include "state/view_settings.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/gui/testing.h"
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
        row.Icon = "ImageTestMarks";
        row.IconCaption = "Znaki testu";
        row.IconSlot = 3;
        row.HintPolish = "Znaki testu";
        row.HintEnglish = "Test marks";
        row.ClearLine = 43;  // past the shipped lines, one line left empty
        row.InfoHeaders = {{"polski", "Znak", " Znak  nr   alfa   delta"},
                           {"english", "Mark", " Mark  no.  alpha  delta"},
                           {"english", "Mark", " second line"}};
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
        // Its information lines (" Znak 12   05 30 +20 15   name") in the user's object list.
        row.UserList.Words = {{2, "Znak"}, {2, "Mark"}};
        row.UserList.LayerWords = row.UserList.Words;
        row.UserList.Position = [](std::string_view l) {
            return userlist::SkyAt(l, {{12, 13}, {15, 16}}, 18, {{19, 20}, {22, 23}});
        };
        row.UserList.Title = {2, 8};
        row.UserList.Label = {{{2, 8}}, {{27, 46}}};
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
    // Its controls' commands are registered by name, so a key's row can run them.
    cmd::TCommandRegistry registry;
    RegisterSkyMapCommands(window, registry);
    EXPECT_TRUE(registry.Run("LabelTestMarksClick"));
    EXPECT_EQ(ShowTestMarks, 1);
    EXPECT_EQ(Lamp(), skymap::LampOn);
    EXPECT_TRUE(registry.Run("ImageTestMarksClick"));
    EXPECT_EQ(ShowTestMarks, 0);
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
    controls::SetText("LabelTestLimit", "11");
    EXPECT_TRUE(window.LimitArrowClick("ImageTestMore"));
    EXPECT_EQ(ShowTestMarks, 1);
    EXPECT_EQ(TestMarksLimit, 12);
    EXPECT_TRUE(window.LimitArrowClick("ImageTestMore"));
    EXPECT_EQ(TestMarksLimit, 12);  // its highest
    EXPECT_EQ(controls::GetText("LabelTestLimit"), "12");
    controls::SetText("LabelTestLimit", "2");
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
    EXPECT_EQ(controls::GetText("LabelTestLimit"), "7,5");
    // Its lines are checked like every layer's: a limit out of range changes nothing.
    EXPECT_THROW(shell::ApplySettingsLine(111, "99"), vcl::EConvertError);
    EXPECT_THROW(shell::ApplySettingsLine(110, "x"), vcl::EConvertError);
    EXPECT_EQ(TestMarksLimit, 7.5);
    EXPECT_EQ(ShowTestMarks, 1);
}

// Its icon sits in its place on the object panel, carries its lamp beside it and switches it.
TEST_F(TableLayer, ItsIconOnTheObjectPanelSwitchesItInItsPlace) {
    auto* icon = dynamic_cast<vcl::TImage*>(window.FindMapControl("ImageTestMarks"));
    ASSERT_NE(icon, nullptr);
    vcl::TControl* lamp = window.FindMapControl("ShapeTestMarks");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Top() - 3, icon->Top());
    // Slot 3 of the first column: below the fixed icons of slots 0..2, above the old slot 3.
    const vcl::TControl* above = window.FindMapControl("Image12");
    const vcl::TControl* below = window.FindMapControl("Image13");
    ASSERT_TRUE(above && below);
    EXPECT_EQ(icon->Left(), above->Left());
    EXPECT_GT(icon->Top(), above->Top());
    EXPECT_EQ(below->Top(), icon->Top() + (icon->Top() - above->Top()));
    // The layers' own icons keep theirs: each still switches its row.
    ASSERT_NE(window.FindMapControl("Image73"), nullptr);
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(icon->OnClick);
        icon->OnClick();
        EXPECT_EQ(ShowTestMarks, k % 2);
    }
}

// Its icon shows its own hint in the language in force, its limit arrows the hint file's
// entries of every limit arrow, and the window binds all three.
TEST_F(TableLayer, TheHintLineShowsItsIconsAndArrowsHints) {
    HintTable.assign(47, "");
    HintTable[45] = "lower the limit";
    HintTable[46] = "raise the limit";
    const struct {
        const char* control;
        const char* language;
        const char* hint;
    } cases[] = {{"ImageTestMarks", "polski", "Znaki testu"},
                 {"ImageTestMarks", "english", "Test marks"},
                 {"ImageTestLess", "polski", "lower the limit"},
                 {"ImageTestMore", "english", "raise the limit"},
                 {"Image190", "polski", "raise the limit"}};  // a shipped layer's arrow
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.language);
        UiLanguage = c.language;
        std::string text;
        EXPECT_TRUE(interaction::HasHint(c.control));
        ASSERT_TRUE(interaction::HintText(c.control, text));
        EXPECT_EQ(text, c.hint);
    }
    const std::vector<std::string> hinted = interaction::HintedControls();
    for (const char* control : {"ImageTestMarks", "ImageTestLess", "ImageTestMore", "Image73"})
        EXPECT_EQ(std::count(hinted.begin(), hinted.end(), control), 1) << control;
    UiLanguage = "polski";
    HintTable.clear();
}

// Clear-all keeps its switch in its own line of the snapshot (the lines between read 0) and
// switches it off with the others; the shipped lines stay where they were.
TEST_F(TableLayer, ClearAllKeepsItsSwitchInItsSnapshotLineAndSwitchesItOff) {
    ShowTestMarks = 1;
    ShowCarbonStars = 1;
    ShowNgc = 0;
    const std::vector<std::string> lines = skymap::ClearSnapshotLines();
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[42], "1");
    EXPECT_EQ(lines[41], "0");
    EXPECT_EQ(lines[23], "1");  // the carbon stars' line 24
    EXPECT_EQ(lines[0], "0");   // NGC's line 1
    skymap::ClearAllLayers();
    EXPECT_EQ(ShowTestMarks, 0);
    EXPECT_EQ(ShowCarbonStars, 0);
    EXPECT_EQ(folder.Get("clear.txt").substr(0, 4), "0\r\n0");
    const std::string written = folder.Get("clear.txt");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 43);
}

// A listed line of its kind gets its headers in its language, in order; a line of another
// kind none of them.
TEST_F(TableLayer, TheInformationPanelHeadsItsLinesWithItsHeaders) {
    const std::string rule = objects::InformationRule();
    EXPECT_EQ(objects::InformationTable(" Znak 12", "polski"),
              (std::vector<std::string>{" Znak  nr   alfa   delta", rule, " Znak 12"}));
    EXPECT_EQ(objects::InformationTable(" Mark 12", "english"),
              (std::vector<std::string>{" Mark  no.  alpha  delta", rule, " second line", rule, " Mark 12"}));
    EXPECT_EQ(objects::InformationTable(" Mark 12", "polski"), (std::vector<std::string>{" Mark 12"}));
    // A shipped layer's header still comes from its row.
    const std::vector<std::string> carbon = objects::InformationTable(" Carbon  X Cnc", "english");
    ASSERT_EQ(carbon.size(), 3u);
    EXPECT_EQ(carbon[0].substr(0, 9), " Red Star");
}

// The user's object list panel on the map window: a double click redraws the map.
class TListPanel : public TCelvoAstro, public TCelvoObjectCommands {
public:
    explicit TListPanel(MapWindow& map) : map_(map) { SetAstro(this); }
    ~TListPanel() override { SetAstro(nullptr); }

protected:
    int ListBoxItemIndex(std::string_view) override { return 0; }

private:
    MapWindow& map_;
    TRedrawCommand redraw_{[this] { map_.Button1Click(); }};  // the map's redraw, by name
};

// A line of its kind in the user's object list is its kind in either language: the double
// click centres its object, names it and switches the layer on, and the map's user-object
// layer marks it with its label, after a line of another kind.
TEST_F(TableLayer, TheUserListCentresItsLinesAndTheMapMarksThem) {
    const std::string polish = " Znak 12   05 30 +20 15   Znak dwunasty";
    const std::string english = " Mark 7    23 59 -05 30   Mark seven";
    const std::string messier = " Messier: M1    NGC 1952  SNREM  05 34,5 +22 01   8,4";
    for (const std::string& line : {polish, english}) {
        const std::optional<userlist::TKind> kind = userlist::GoToKind(line);
        ASSERT_TRUE(kind) << line;
        EXPECT_EQ(kind->Name, "Test marks");
        EXPECT_EQ(userlist::LayerSwitchOf(*kind).Flag, &ShowTestMarks);
    }
    const std::vector<skymap::TUserObject> objects = skymap::ReadUserObjects({messier, polish, english});
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].Label, " Messier: M1   ");
    const struct {
        double ra, dec;
        const char* label;
    } expected[] = {{5.5, 20.25, "Znak 12 Znak dwunasty"}, {23 + 59 / 60.0, -5.5, "Mark 7  Mark seven"}};
    for (size_t i = 0; i < 2; ++i) {
        const skymap::TUserObject& o = objects[i + 1];
        ASSERT_EQ(o.Where.Source, userlist::TPosition::TSource::Sky);
        EXPECT_NEAR(static_cast<double>(o.Where.RaHours), expected[i].ra, 1e-12);
        EXPECT_NEAR(static_cast<double>(o.Where.DecDegrees), expected[i].dec, 1e-12);
        EXPECT_EQ(o.Label, expected[i].label);
    }

    // The double click on the Polish line: high in the south-east of the winter evening.
    TListPanel panel(window);
    userlist::ForgetSavedUserList();
    controls::SetLines("ListBox11", {polish});
    ShowUserObjects = 0;
    TargetTitle = "before";
    panel.ListBox11DblClick();
    EXPECT_EQ(ShowTestMarks, 1);
    EXPECT_EQ(ShowUserObjects, 1);
    EXPECT_EQ(TargetTitle, "Znak 12");
    EXPECT_NEAR(static_cast<double>(CentreRA), 5.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(CentreDec), 20.25, 1e-9);
    // The redraw marked it at the centre of the map, and drew the layer itself.
    EXPECT_TRUE(MarkDrawn());
    const std::vector<skymap::TUserObjectMark> marks = skymap::ComputeUserObjectLayer({polish});
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Label, "Znak 12 Znak dwunasty");
    EXPECT_NEAR(marks[0].P.X, MapCentreX, 2);
    EXPECT_NEAR(marks[0].P.Y, MapCentreY, 2);
    EXPECT_NE(window.MapBitmap().Canvas().Pixel(marks[0].P.X, marks[0].P.Y - 15), static_cast<vcl::TColor>(ThemeBackColour));
    ShowUserObjects = 0;
    TargetTitle.clear();
}

// The star layer leaves the Greek font of the star letters on the map's canvas: each catalogue
// layer writes its labels in the object font all the same ("IC 434", not "ΙΧ 434").
void (*WrappedDraw)(skymap::TLayerPaint&) = nullptr;
std::string FontOfTheLabels;
void DrawAfterTheStarLetters(skymap::TLayerPaint& p) {
    p.Canvas.Font.SetName("Symbol");
    WrappedDraw(p);
    FontOfTheLabels = p.Canvas.Font.Name();
}

TEST_F(TableLayer, EachCatalogueLayerWritesInTheObjectFontWhateverTheLayerBeforeLeft) {
    skymap::AttachLayerDraws();
    folder.Put("sac_ciemne_mgl.txt", "");  // the dark nebulae read their list at each redraw
    MapFontNames[3] = "Arial";
    const struct {
        const char* layer;
        int32_t* on;
    } layers[] = {{"NGC", &ShowNgc}, {"Dark nebulae", &ShowDarkNebulae}, {"IC", &ShowIc}};
    for (const auto& l : layers) {
        SCOPED_TRACE(l.layer);
        TMapLayer* row = FindMapLayer(l.layer);
        ASSERT_NE(row, nullptr);
        WrappedDraw = row->Draw;
        row->Draw = DrawAfterTheStarLetters;
        *l.on = 1;
        FontOfTheLabels.clear();
        window.Button1Click();
        *l.on = 0;
        row->Draw = WrappedDraw;
        EXPECT_EQ(FontOfTheLabels, "Arial");
    }
}

TEST(MapLayerTable, ShippedRowsAreConsistent) {
    skymap::AttachLayerDraws();
    std::set<std::string> names, commands, lamps, icons;
    std::set<int> clearLines, iconSlots;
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
        // Each shipped layer has an icon among its commands, with a hint, in a place of its
        // own, and a line of its own in the clear-all snapshot (a layer past the snapshot's
        // lines lengthens it).
        ASSERT_NE(row.Icon, nullptr);
        EXPECT_TRUE(std::count(row.Commands.begin(), row.Commands.end(), row.Icon));
        EXPECT_TRUE(icons.insert(row.Icon).second);
        EXPECT_TRUE(row.HintEntry > 0 || (row.HintPolish && row.HintEnglish));
        EXPECT_TRUE(iconSlots.insert(row.IconSlot).second) << row.IconSlot;
        EXPECT_GE(row.ClearLine, 1);
        EXPECT_TRUE(clearLines.insert(row.ClearLine).second) << row.ClearLine;
        // Its line keeps its switch, not another switch of the snapshot.
        const int32_t was = *row.Switch;
        for (const int32_t value : {1, 0}) {
            *row.Switch = value;
            const std::vector<std::string> snapshot = skymap::ClearSnapshotLines();
            ASSERT_GE(static_cast<int>(snapshot.size()), row.ClearLine);
            EXPECT_EQ(snapshot[row.ClearLine - 1], std::to_string(value)) << row.ClearLine;
        }
        *row.Switch = was;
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
