// The generator's commands that set many fields at once, on the plain control store: the
// parameter sets and constellation presets saved and loaded (and refused whole when damaged),
// the default centring of a constellation, the three centring commands, closing with and
// without the auto-save, and the print colour and limits panel with its "Zapisz".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "chart/model/chart_globals.h"
#include "chart/model/generator.h"
#include "chart/model/parameter_sets.h"
#include "chart/model/print_colours.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/colours.h"
#include "state/columns.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "vcl/runtime/codepage.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {

namespace fs = std::filesystem;

class TClosingGenerator : public chart::TMapaCommands {
public:
    int closed = 0;
    std::vector<bool> editors;

protected:
    void Button30Click() override {}  // the chart is not drawn here
    void CloseWindow() override { ++closed; }
    void ShowLabelEditor(bool deepSky) override { editors.push_back(deepSky); }
    std::pair<int, int> ClientSize() override { return {1280, 760}; }
};

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"colours_to_print.txt", "konstelacje_polski.txt", "konf_kwadrat.txt", "ogran_mapa.txt"})
            fs::copy_file(data / name, folder.path() / name);
        fs::create_directory(folder.path() / "gwiazdozbiory");
        ControlStore().Clear();
        for (const char* p : {"Mapa.Panel1", "Mapa.Panel3", "Mapa.Panel7"}) ControlStore().Bounds[p] = {0, 0, 400, 489};
        ControlStore().Bounds["Mapa.Panel2"] = {0, 0, 900, 489};
        ControlStore().Bounds["Mapa.Memo1"] = {0, 0, 641, 457};
        EphemerisAvailable = 0;
        PrinterColoursActive = 1;  // as the generator's openers leave it
        const auto list = vcl::ReadAllLines("./konstelacje_polski.txt");
        for (int k = 1; k <= ConstellationCount; ++k) ConstellationAbbrevs[k] = std::string(shell::Cols(list[k - 1], 39, 41));
        for (int k = 1; k <= EphemerisTrackSlots; ++k) EphemerisTrack[k] = TEphemerisTrack{};
        map.MarkShowing();
        map.FormActivate();
    }
    void TearDown() override {
        for (int k = 1; k <= ConstellationCount; ++k) ConstellationAbbrevs[k].clear();
        for (int k = 1; k <= EphemerisTrackSlots; ++k) EphemerisTrack[k] = TEphemerisTrack{};
        ControlStore().Clear();
        SavedCentre = {};
        TargetTitle.clear();
        PrinterColoursActive = 0;
    }
    // Chooses a constellation in the list.
    void Choose(const std::string& abbr) {
        const auto items = controls::GetLines("Mapa.ComboBox4");
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].substr(38, 3) == abbr) return map.ComboBox4Change(static_cast<int>(k));
        FAIL() << abbr;
    }
    int V(const char* spin) { return s().Value(spin); }
    bool On(const char* control) { return s().Checked(control); }
    chart::TMapSettings& s() { return map.Settings; }
    // Every field of a layout moved off its present value (a flag turned over, a spin a step
    // on or back, the second radio button chosen, a text marked).
    void ChangeEveryField(const std::vector<const char*>& layout, const std::string& mark) {
        for (const char* control : layout) {
            if (!control) continue;
            const chart::TMapField& f = *chart::FindField(control);
            switch (f.kind) {
            case chart::TFieldKind::Flag: s().SetChecked(control, !s().Checked(control)); break;
            case chart::TFieldKind::Integer:
                s().SetValue(control, s().Value(control) + (s().Value(control) < f.max ? 1 : -1));
                break;
            case chart::TFieldKind::Choice: s().SetChecked(s().Checked(f.control) ? f.other : f.control, true); break;
            case chart::TFieldKind::Text: s().SetText(control, s().Text(control) + mark); break;
            }
        }
    }
    TempProgramFolder folder;
    TCelvoAstro astro;  // keeps the visibility of the controls without a window
    TClosingGenerator map;
};

TEST_F(Commands, SetTwoSavedAndLoadedRestoresWhatItCarriesAndKeepsTheCentreAndPage) {
    ChangeEveryField(chart::ParameterSetLayout(), "x");
    map.SaveParameterSet(2);  // locked: nothing written
    EXPECT_FALSE(fs::exists(folder.path() / "parametry_2.txt"));
    s().SetChecked("CheckBox27", false);
    map.SaveParameterSet(2);
    EXPECT_TRUE(On("CheckBox27"));  // locked again
    const auto saved = vcl::ReadAllLines("./parametry_2.txt");
    ASSERT_EQ(saved.size(), 114u);
    EXPECT_EQ(saved[1], vcl::IntToStr(V("SpinEdit37")));
    EXPECT_EQ(saved[113], On("CheckBox46") ? "1" : "0");

    // Every carried field moved again, and the centre, hemisphere, projection, orientation
    // and folder changed too.
    ChangeEveryField(chart::ParameterSetLayout(), "y");
    s().SetValue("SpinEdit32", 17);
    s().SetValue("SpinEdit34", 33);
    const bool north = On("RadioButton3"), conic = On("RadioButton9"), portrait = On("RadioButton1");
    const std::string folderName = s().Text("Edit3");
    map.LoadParameterSet(2);
    auto expected = saved;
    for (int line : chart::ParameterSetLinesNotRead) expected[line - 1] = s().FieldText(chart::ParameterSetLayout()[line - 1]);
    EXPECT_EQ(s().Lines(chart::ParameterSetLayout()), expected);
    EXPECT_EQ(V("SpinEdit32"), 17);
    EXPECT_EQ(V("SpinEdit34"), 33);
    EXPECT_EQ(On("RadioButton3"), north);
    EXPECT_EQ(On("RadioButton9"), conic);
    EXPECT_EQ(On("RadioButton1"), portrait);
    EXPECT_EQ(s().Text("Edit3"), folderName);
}

TEST_F(Commands, SetRangeMinutesOfSixtyCarryIntoTheHours) {
    s().SetChecked("CheckBox27", false);
    map.SaveParameterSet(1);
    auto lines = vcl::ReadAllLines("./parametry_1.txt");
    lines[0] = lines[61] = "3";
    lines[1] = lines[62] = "60";
    vcl::WriteAllLines("./parametry_1.txt", lines);
    map.LoadParameterSet(1);
    EXPECT_EQ(V("SpinEdit33"), 4);
    EXPECT_EQ(V("SpinEdit37"), 0);
}

TEST_F(Commands, ShippedSetsLoadWhole) {
    const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
    const struct {
        int n, stars, hours, minutes;
    } sets[] = {{1, 65, 6, 0}, {2, 90, 3, 0}, {3, 100, 1, 30}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.n);
        const std::string name = "parametry_" + std::to_string(set.n) + ".txt";
        fs::copy_file(data / name, folder.path() / name);
        map.LoadParameterSet(set.n);
        EXPECT_EQ(V("SpinEdit22"), set.stars);
        EXPECT_EQ(V("SpinEdit33"), set.hours);
        EXPECT_EQ(V("SpinEdit37"), set.minutes);
        // The limits read last agree with their settings lines.
        EXPECT_EQ(vcl::ReadAllLines("./" + name)[50 + 2], vcl::IntToStr(V("SpinEdit47")));
    }
}

// The constellation list counts its columns in characters: Polish names such as "Łabędź" hold
// letters of two bytes before the abbreviation.
TEST_F(Commands, EveryLineOfTheShippedConstellationListsNamesItsAbbreviation) {
    const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
    for (const char* language : {"polski", "english", "latin"}) {
        SCOPED_TRACE(language);
        const std::string name = std::string("konstelacje_") + language + ".txt";
        fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
        const auto lines = vcl::ReadAllLines("./" + name);
        ASSERT_EQ(lines.size(), 88u);
        for (const std::string& line : lines) EXPECT_EQ(chart::AbbreviationOfListLine(line).size(), 3u) << line;
    }
}

TEST_F(Commands, DamagedOrMissingFilesChangeNothing) {
    s().SetChecked("CheckBox27", false);
    map.SaveParameterSet(3);
    auto lines = vcl::ReadAllLines("./parametry_3.txt");
    lines[0] = "7";      // would change the range first
    lines[40] = "dużo";  // konf line 39, a number
    vcl::WriteAllLines("./parametry_3.txt", lines);
    const auto before = s().Lines(chart::KonfLayout());
    try {
        map.LoadParameterSet(3);
        FAIL();
    } catch (const vcl::EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("./parametry_3.txt, line 41"), std::string::npos) << e.what();
    }
    EXPECT_THROW(map.LoadParameterSet(1), vcl::EInOutError);
    // A preset whose abbreviation line names no constellation, and a default file with a
    // declination that is not a number.
    s().SetChecked("CheckBox30", false);
    EXPECT_THROW(Choose("Lyr"), vcl::EInOutError);  // neither a preset nor a default file
    map.Button35Click();
    lines = vcl::ReadAllLines("./gwiazdozbiory/gw_Lyr_new.txt");
    lines[1] = "../x";
    vcl::WriteAllLines("./gwiazdozbiory/gw_Lyr_new.txt", lines);
    ChartConstellationAbbr = "Lyr";
    EXPECT_THROW(map.Button40Click(), vcl::EConvertError);
    folder.Put("gwiazdozbiory/gw_Ori_ob.txt", "Orion\r\nOrion\r\nN\r\n6.68.\r\n5,6\r\n3\r\n");
    EXPECT_THROW(Choose("Ori"), vcl::EConvertError);
    EXPECT_EQ(s().Lines(chart::KonfLayout()), before);
    EXPECT_EQ(s().Text("Edit1"), "mapa_nieba");
}

TEST_F(Commands, PresetSavedAndLoadedBackWithItsCentreTitleAndName) {
    EXPECT_THROW(Choose("Lyr"), vcl::EInOutError);  // neither file: nothing changed
    s().SetText("Edit2", "Lutnia");
    s().SetValue("SpinEdit32", 18);
    s().SetValue("SpinEdit35", 50);
    s().SetValue("SpinEdit34", 36);
    s().SetChecked("RadioButton4", true);
    s().SetValue("SpinEdit48", 300);
    s().SetValue("SpinEdit62", 9);
    s().SetChecked("CheckBox42", false);
    map.Button35Click();  // locked
    EXPECT_FALSE(fs::exists(folder.path() / "gwiazdozbiory/gw_Lyr_new.txt"));
    s().SetChecked("CheckBox30", false);
    map.Button35Click();
    EXPECT_TRUE(On("CheckBox30"));
    const auto lines = vcl::ReadAllLines("./gwiazdozbiory/gw_Lyr_new.txt");
    ASSERT_EQ(lines.size(), 121u);
    EXPECT_EQ(lines[0], "Lutnia");
    EXPECT_EQ(lines[1], "Lyr");
    EXPECT_EQ(lines[12], "S");
    EXPECT_EQ(lines[113], "9");   // the last limit, planet size
    EXPECT_EQ(lines[114], "0");   // "współrzędne środka mapy"

    s().SetText("Edit2", "");
    s().SetValue("SpinEdit32", 1);
    s().SetChecked("RadioButton3", true);
    s().SetValue("SpinEdit48", 100);
    s().SetText("Edit3", "INNE\\");
    Choose("Lyr");  // the preset exists now
    EXPECT_EQ(s().Text("Edit2"), "Lutnia");
    EXPECT_EQ(s().Text("Edit1"), "gwiazdozbior_lyr");
    EXPECT_EQ(V("SpinEdit32"), 18);
    EXPECT_EQ(V("SpinEdit35"), 50);
    EXPECT_TRUE(On("RadioButton4"));
    EXPECT_EQ(V("SpinEdit48"), 300);
    EXPECT_EQ(V("SpinEdit62"), 9);
    EXPECT_FALSE(On("CheckBox42"));
    EXPECT_EQ(s().Text("Edit3"), "INNE\\");  // the folder is not read back
}

TEST_F(Commands, DefaultCentringTakesTheHemisphereFromItsLineAndTheDegreesFromTheSize) {
    struct Case {
        const char* hemisphere;
        const char* dec;
        bool startNorth;
        int deg, min;
        bool north, conic;
    };
    const Case cases[] = {
        {"S", "-12,5", true, 12, 30, false, false},
        {"N", "47,25", false, 47, 15, true, true},
        {"X", "12,5", false, 12, 30, false, false},  // any other letter keeps the hemisphere
        {"X", "50", true, 50, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dec);
        s().SetChecked(c.startNorth ? "RadioButton3" : "RadioButton4", true);
        s().SetValue("SpinEdit48", 200);
        folder.Put("gwiazdozbiory/gw_Crv_ob.txt", std::string("Kruk\r\nCorvus\r\n") + c.hemisphere + "\r\n" + c.dec +
                                                      "\r\n12,25\r\n2,75\r\n");
        Choose("Crv");
        EXPECT_EQ(V("SpinEdit34"), c.deg);
        EXPECT_EQ(V("SpinEdit36"), c.min);
        EXPECT_EQ(On("RadioButton3"), c.north);
        EXPECT_EQ(On("RadioButton9"), c.conic);
        EXPECT_EQ(V("SpinEdit32"), 12);
        EXPECT_EQ(V("SpinEdit35"), 15);
        EXPECT_EQ(V("SpinEdit33"), 2);
        EXPECT_EQ(V("SpinEdit37"), 45);
        EXPECT_EQ(V("SpinEdit48"), 0);
        EXPECT_TRUE(On("CheckBox25"));
        EXPECT_EQ(s().Text("Edit2"), "Kruk");
        EXPECT_EQ(s().Text("Edit1"), "gwiazdozbior_crv");
    }
}

// The default title names the constellation in the language in force: the file's own (Polish)
// title in Polish, in English the name the map writes from the names file of the
// constellation names' language, the file's Latin name when that file lacks the constellation.
TEST_F(Commands, DefaultCentringTitleSpeaksTheLanguageInForce) {
    // (the Polish title with letters of the code page)
    folder.Put("gwiazdozbiory/gw_Crv_ob.txt",
               vcl::Utf8ToCp1250("Kruk Południa\r\nCorvus\r\nS\r\n18,19\r\n12,45\r\n2,17\r\n"));
    folder.Put("names_en.txt", std::string(17, ' ') + "Crow                 Crv Corvus, Corvi\r\n");
    folder.Put("names_none.txt", std::string(17, ' ') + "Centaur              Cen Centaurus, Centauri\r\n");
    const std::string language = UiLanguage, names = ConstellationNamesFile;
    const struct {
        const char* language;
        const char* namesFile;
        const char* title;
    } cases[] = {
        {"polski", "./names_en.txt", "Kruk Południa"},
        {"english", "./names_en.txt", "Crow"},
        {"english", "./names_none.txt", "Corvus"},
        {"english", "./missing.txt", "Corvus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.namesFile);
        UiLanguage = c.language;
        ConstellationNamesFile = c.namesFile;
        Choose("Crv");
        EXPECT_EQ(s().Text("Edit2"), c.title);
    }
    UiLanguage = language;
    ConstellationNamesFile = names;
}

// A default title already in the chart window follows a language switched meanwhile when
// the window is shown again; a title the user typed stays as typed.
TEST_F(Commands, DefaultCentringTitleFollowsTheLanguageSwitchedSinceItWasChosen) {
    folder.Put("gwiazdozbiory/gw_Crv_ob.txt",
               vcl::Utf8ToCp1250("Kruk Południa\r\nCorvus\r\nS\r\n18,19\r\n12,45\r\n2,17\r\n"));
    folder.Put("names_en.txt", std::string(17, ' ') + "Crow                 Crv Corvus, Corvi\r\n");
    const std::string language = UiLanguage, names = ConstellationNamesFile;
    ConstellationNamesFile = "./names_en.txt";
    // Closed with its parameters kept (the centre stays), the language switched, shown again.
    auto showAgainIn = [this](const char* l) {
        map.Button23Click();
        UiLanguage = l;
        map.MarkShowing();
        map.FormActivate();
        return s().Text("Edit2");
    };
    UiLanguage = "polski";
    Choose("Crv");
    ASSERT_EQ(s().Text("Edit2"), "Kruk Południa");
    EXPECT_EQ(showAgainIn("english"), "Crow");
    EXPECT_EQ(showAgainIn("english"), "Crow");
    EXPECT_EQ(showAgainIn("polski"), "Kruk Południa");
    s().SetText("Edit2", "Kruk nad Warszawą");
    EXPECT_EQ(showAgainIn("english"), "Kruk nad Warszawą");
    // The constellation's file gone meanwhile: the window opens with the title it had.
    showAgainIn("polski");
    s().SetText("Edit2", "Kruk Południa");
    fs::remove(folder.path() / "gwiazdozbiory" / "gw_Crv_ob.txt");
    EXPECT_EQ(showAgainIn("english"), "Kruk Południa");
    UiLanguage = language;
    ConstellationNamesFile = names;
}

TEST_F(Commands, TypedCentre) {
    const struct {
        int dec;
        bool conic, north;
    } cases[] = {{-55, false, false}, {60, true, true}, {0, false, true}, {-80, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dec);
        s().SetChecked("RadioButton1", true);
        s().SetValue("SpinEdit51", 7);
        s().SetValue("SpinEdit52", c.dec);
        map.Button25Click();
        EXPECT_EQ(On("RadioButton9"), c.conic);
        EXPECT_EQ(On("RadioButton3"), c.north);
        EXPECT_TRUE(On("RadioButton2"));
        EXPECT_EQ(V("SpinEdit32"), 7);
        EXPECT_EQ(V("SpinEdit34"), std::abs(c.dec));
    }
}

TEST_F(Commands, MainViewWithTheAutomaticRange) {
    const struct {
        long double dec, scale;
        int hours, minutes;
        bool conic;
    } cases[] = {
        {60, 3600, 4, 10, true},    // p = 40: the second formula, R = 4.2705
        {-30, 900, 5, 50, false},   // p = 10: R = 5.8809
        {80, 90, 15, 40, true},     // p = 1: R = 15.6762
        {10, 90 * 60, 1, 30, false},  // p = 60: R = 1.6227
        {30, 90 * 1000, 0, 10, false},  // R below zero
        {20, 90 * 276, 0, 10, false},   // R = 0.0243, under ten minutes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.scale));
        s().SetChecked("CheckBox35", true);
        s().SetChecked("CheckBox15", true);
        s().SetChecked("RadioButton1", true);
        SavedCentre = {5.5L, c.dec, 1};
        CentreRA = 0;
        MapScale = c.scale;
        TargetTitle = "M 42";
        map.Button5Click();
        EXPECT_EQ(V("SpinEdit33"), c.hours);
        EXPECT_EQ(V("SpinEdit37"), c.minutes);
        EXPECT_EQ(On("RadioButton9"), c.conic);
        EXPECT_TRUE(On("RadioButton2"));
        EXPECT_EQ(V("SpinEdit48"), 570);
        EXPECT_EQ(On("RadioButton3"), c.dec >= 0);
        EXPECT_EQ(V("SpinEdit34"), static_cast<int>(std::fabs(c.dec)));
        EXPECT_EQ(V("SpinEdit32"), 5);
        EXPECT_EQ(V("SpinEdit35"), 30);
        EXPECT_FALSE(On("CheckBox15"));
        EXPECT_EQ(CentreRA, 5.5L);
        EXPECT_EQ(s().Text("Edit1"), "mapa_nieba");
        EXPECT_EQ(s().Text("Edit2"), "M 42");
    }
    // Without the automatic choice the range and page stay.
    s().SetChecked("CheckBox35", false);
    s().SetValue("SpinEdit33", 7);
    s().SetValue("SpinEdit48", 100);
    map.Button5Click();
    EXPECT_EQ(V("SpinEdit33"), 7);
    EXPECT_EQ(V("SpinEdit48"), 100);
}

TEST_F(Commands, TracksAcrossZeroHoursAndNoTracks) {
    TEphemerisTrack& t = EphemerisTrack[2];
    t.Steps = 1;
    const double hours[] = {23, 23.5, 0, 0.5, 1};
    for (int i = 1; i <= 20; ++i) t.Points[i] = {0, hours[i % 5], 10 + i * 0.5, 0};
    // A checked track of more points than its steps say, and an unchecked one.
    EphemerisTrack[1].Steps = 1;
    for (int i = 1; i <= 40; ++i) EphemerisTrack[1].Points[i] = {0, 6, -40, 0};
    controls::SetChecked("CheckBox52", true);
    map.Button41Click();
    EXPECT_EQ(V("SpinEdit32"), 0);
    EXPECT_EQ(V("SpinEdit35"), 0);
    EXPECT_EQ(V("SpinEdit33"), 3);
    EXPECT_EQ(V("SpinEdit37"), 20);
    EXPECT_TRUE(On("RadioButton3"));
    EXPECT_TRUE(On("RadioButton10"));
    EXPECT_TRUE(On("CheckBox15"));
    EXPECT_EQ(EphemerisAvailable, 1);

    controls::SetChecked("CheckBox52", false);
    s().SetChecked("RadioButton4", true);
    map.Button41Click();
    EXPECT_EQ(V("SpinEdit32"), 12);
    EXPECT_EQ(V("SpinEdit35"), 0);
    EXPECT_EQ(V("SpinEdit34"), 89);
    EXPECT_TRUE(On("RadioButton3"));
    EXPECT_EQ(V("SpinEdit33"), 1);
    EXPECT_EQ(V("SpinEdit37"), 20);
}

TEST_F(Commands, TrackRangeMinutesCarryIntoTheHours) {
    const chart::TRangeSpins r = chart::TrackRangeSpins(2.95L);  // 2 h 57 min: 50 + 10
    EXPECT_EQ(r.Hours, 2);
    EXPECT_EQ(r.Minutes, 60);
    s().SetValue("SpinEdit33", r.Hours);
    s().SetValue("SpinEdit37", r.Minutes);
    EXPECT_EQ(V("SpinEdit33"), 3);
    EXPECT_EQ(V("SpinEdit37"), 0);
}

TEST_F(Commands, ClosingSavesTheSettingsOnlyWithTheAutoSave) {
    const std::string before = folder.Get("konf_kwadrat.txt");
    s().SetValue("SpinEdit22", 100);
    map.Button33Click();
    EXPECT_EQ(map.closed, 1);
    EXPECT_EQ(folder.Get("konf_kwadrat.txt"), before);
    s().SetChecked("CheckBox44", true);
    map.Button33Click();
    EXPECT_EQ(map.closed, 2);
    EXPECT_EQ(vcl::ReadAllLines("./konf_kwadrat.txt")[30], "100");
    map.Button48Click();
    map.Button57Click();
    EXPECT_EQ(map.editors, (std::vector<bool>{false, true}));
}

TEST_F(Commands, PrintColourPanelEditsItsEntriesAndSavesColoursAndLimits) {
    const auto loaded = vcl::ReadAllLines("./colours_to_print.txt");
    map.Button53Click();
    EXPECT_TRUE(controls::IsVisible("Mapa.Panel2"));
    EXPECT_EQ(EditedColourSlot, 120);
    EXPECT_EQ(controls::GetColour("Mapa.Shape48"), static_cast<uint32_t>(ColourTable[160]));
    // Entry 160 from the palette's blue, then its fourth digit (green low) down by one:
    // every one of the twelve digit buttons steps its digit.
    map.PrintPaletteClick("Panel231");
    EXPECT_EQ(ColourTable[99], 0xFF0000);
    EXPECT_EQ(controls::GetText("Mapa.Edit50"), "$FF0000");
    map.PrintDigitUpClick(3);
    map.PrintDigitUpClick(3);
    map.PrintDigitDownClick(3);
    EXPECT_EQ(controls::GetText("Mapa.Label272"), "1");
    EXPECT_EQ(controls::GetText("Mapa.Edit50"), "$FF0100");
    map.PrintStoreClick("Label89");
    EXPECT_EQ(ColourTable[160], 0xFF0100);
    EXPECT_EQ(controls::GetColour("Mapa.Shape48"), 0xFF0100u);
    map.PrintSwatchClick("Shape48");
    EXPECT_EQ(EditedColourSlot, 160);
    // A limit read outside its range comes back clamped and is written clamped.
    auto limits = vcl::ReadAllLines("./ogran_mapa.txt");
    limits[0] = "500";
    vcl::WriteAllLines("./ogran_mapa.txt", limits);
    map.MarkShowing();
    map.FormActivate();  // the print colours again from their file: entry 160 as loaded
    map.Button53Click();
    map.PrintPaletteClick("Panel231");
    map.PrintStoreClick("Label89");
    const int32_t flags[] = {PrinterColoursActive, ColourSet};
    map.Panel218Click();
    EXPECT_FALSE(controls::IsVisible("Mapa.Panel2"));
    EXPECT_EQ(PrinterColoursActive, flags[0]);
    EXPECT_EQ(ColourSet, flags[1]);
    const auto colours = vcl::ReadAllLines("./colours_to_print.txt");
    ASSERT_EQ(colours.size(), 200u);
    for (int k = 1; k <= 200; ++k)
        if (k != 160 && k != 99) { EXPECT_EQ(colours[k - 1], loaded[k - 1]) << k; }
    EXPECT_EQ(colours[159], vcl::IntToStr(0xFF0000));
    limits = vcl::ReadAllLines("./ogran_mapa.txt");
    ASSERT_EQ(limits.size(), 15u);
    EXPECT_EQ(limits[0], "70");
}

TEST_F(Commands, ZapiszWritesEachFileWholeWhenTheSecondFails) {
    const std::string limitsBefore = folder.Get("ogran_mapa.txt");
    map.Button53Click();
    map.PrintPaletteClick("Panel233");
    map.PrintStoreClick("Label275");
    s().SetValue("SpinEdit6", 15);
    fs::permissions(folder.path() / "ogran_mapa.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_THROW(map.Panel218Click(), vcl::EInOutError);
    fs::permissions(folder.path() / "ogran_mapa.txt", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(vcl::ReadAllLines("./colours_to_print.txt")[119], vcl::IntToStr(0x0000FF));
    EXPECT_EQ(folder.Get("ogran_mapa.txt"), limitsBefore);
    EXPECT_TRUE(controls::IsVisible("Mapa.Panel2"));  // the panel stays open
}

}  // namespace
