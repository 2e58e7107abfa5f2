// The generator window's handlers on the plain control store: the activation with its files
// and their failures, loading once per showing, the settings save, the double-star limit
// shared with the main window, the constellation list and the panels.
#include <gtest/gtest.h>

#include <filesystem>

#include "chart/model/chart_globals.h"
#include "chart/model/generator.h"
#include "core/celvo_astro.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/window_globals.h"
#include "state/colours.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/text_catalogues.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

class TRecordingGenerator : public chart::TMapaCommands {
public:
    std::vector<std::string> calls;

protected:
    void Button40Click() override { calls.push_back("Button40Click " + ChartConstellationAbbr); }
    void Button50Click() override { calls.push_back("Button50Click " + ChartConstellationAbbr); }
    std::pair<int, int> ClientSize() override { return {1280, 760}; }
    void Button30Click() override { calls.push_back("Button30Click"); }
    void CloseWindow() override { calls.push_back("CloseWindow"); }
    void ShowLabelEditor(bool deepSky) override { calls.push_back(deepSky ? "deep-sky labels" : "star labels"); }
};

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"colours_to_print.txt", "konstelacje_polski.txt", "konf_kwadrat.txt", "ogran_mapa.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name);
        ControlStore().Clear();
        for (const char* p : {"Mapa.Panel1", "Mapa.Panel3", "Mapa.Panel7"}) ControlStore().Bounds[p] = {0, 0, 400, 489};
        ControlStore().Bounds["Mapa.Panel2"] = {0, 0, 900, 489};
        ControlStore().Bounds["Mapa.Memo1"] = {0, 0, 641, 457};
        std::fill(std::begin(ColourTable), std::end(ColourTable), 0);
        LimitMagnitudes = {};
        EphemerisAvailable = 0;
        UiLanguage = "english";
        names_ = ConstellationNamesFile;
        ConstellationNamesFile = "./konstelacje_polski.txt";
        ChartConstellationAbbr.clear();
        const auto list = vcl::ReadAllLines("./konstelacje_polski.txt");
        for (int k = 1; k <= ConstellationCount; ++k) ConstellationAbbrevs[k] = list[k - 1].substr(38, 3);
    }
    void TearDown() override {
        for (int k = 1; k <= ConstellationCount; ++k) ConstellationAbbrevs[k].clear();
        ControlStore().Clear();
        UiLanguage.clear();
        ConstellationNamesFile = names_;
    }
    void Activate() {
        map.MarkShowing();
        map.FormActivate();
    }
    void PutKonfLine(int line, const std::string& text) {
        auto lines = vcl::ReadAllLines(chart::SettingsFileName);
        lines[line - 1] = text;
        vcl::WriteAllLines(chart::SettingsFileName, lines);
    }
    TempProgramFolder folder;
    TCelvoAstro astro;  // keeps the visibility of the controls without a window
    TRecordingGenerator map;
    std::string names_;
};

// The settings file ships the form's values, with the page placed so that the title block
// above it stays on the chart.
TEST_F(Generator, ShippedFilesHoldTheFormValues) {
    chart::TMapSettings form;
    form.SetChecked("CheckBox25", true);
    form.SetValue("SpinEdit50", 100);
    std::vector<std::string> konf = form.Lines(chart::KonfLayout());
    konf.resize(chart::KonfLineCount, "0");
    EXPECT_EQ(vcl::ReadAllLines(chart::SettingsFileName), konf);
    EXPECT_EQ(vcl::ReadAllLines(chart::LimitsFileName), form.Lines(chart::LimitsLayout()));
}

TEST_F(Generator, ActivationLoadsColoursListSettingsAndLimits) {
    EphemerisAvailable = 1;
    PutKonfLine(31, "100");
    PutKonfLine(64, "5");
    Activate();
    EXPECT_EQ(ColourTable[120], 10503680);
    EXPECT_EQ(ControlStore().Colour["Mapa"], 0xAAAAAAu);
    EXPECT_EQ(ControlStore().Colour["Mapa.Panel233"], 0x0000FFu);
    EXPECT_EQ(controls::GetLines("Mapa.ComboBox4").size(), 88u);
    EXPECT_EQ(map.Settings.Value("SpinEdit33"), 5);
    // The star range from the settings, its caption and limit set even without a change.
    EXPECT_EQ(map.Settings.StarRangeLabel(), "do 10 mag");
    EXPECT_EQ(ChartStarLimit, 100);
    EXPECT_TRUE(map.Settings.Enabled("Button41"));
    EXPECT_FALSE(controls::IsVisible("Mapa.Label35"));
    // The layout: panels side by side, centred; the prompt, the label options and the memo.
    EXPECT_EQ(controls::GetBounds("Mapa.Panel1"), (TControlBox{40, 136, 400, 489}));
    EXPECT_EQ(controls::GetBounds("Mapa.Panel7").Left, 840);
    EXPECT_EQ(controls::GetBounds("Mapa.Panel2"), (TControlBox{190, 136, 900, 489}));
    EXPECT_EQ(controls::GetBounds("Mapa.Panel18"), (TControlBox{0, 0, 900, 287}));
    EXPECT_EQ(controls::GetBounds("Mapa.Panel21"), (TControlBox{7, 92, 322, 202}));
    EXPECT_EQ(controls::GetBounds("Mapa.Memo1"), (TControlBox{320, 152, 641, 457}));
    // The generator keeps its own language: the main window's stays.
    EXPECT_EQ(UiLanguage, "english");
    EXPECT_EQ(ChartLanguage, "polski");
}

TEST_F(Generator, SavedSettingsComeBackWhole) {
    Activate();
    chart::TMapSettings& s = map.Settings;
    // Every line away from its form value.
    for (const char* control : chart::KonfLayout()) {
        const chart::TMapField& f = *chart::FindField(control);
        switch (f.kind) {
        case chart::TFieldKind::Flag: s.SetChecked(control, !s.Checked(control)); break;
        case chart::TFieldKind::Choice: s.SetChecked(f.other, true); break;
        case chart::TFieldKind::Integer: s.SetValue(control, f.form == f.max ? f.min : f.form + f.step); break;
        case chart::TFieldKind::Text: s.SetText(control, std::string(f.formText) + " 2"); break;
        }
    }
    const std::vector<std::string> changed = s.Lines(chart::KonfLayout());
    map.Button23Click();
    // The limits come from their own list, which the activation reads after the settings.
    vcl::WriteAllLines(chart::LimitsFileName, s.Lines(chart::LimitsLayout()));
    const auto written = vcl::ReadAllLines(chart::SettingsFileName);
    ASSERT_EQ(written.size(), 108u);
    EXPECT_EQ(std::vector<std::string>(written.end() - 4, written.end()), std::vector<std::string>(4, "0"));

    TRecordingGenerator other;
    other.MarkShowing();
    other.FormActivate();
    EXPECT_EQ(other.Settings.Lines(chart::KonfLayout()), changed);
    EXPECT_NE(changed, chart::TMapSettings().Lines(chart::KonfLayout()));
}

// Reopening reloads the centre from the settings file: a title and file name made for
// another centre go back to their neutral values; those of the same centre stay.
TEST_F(Generator, ReopeningKeepsTitleAndFileNameWithTheirCentre) {
    Activate();
    chart::TMapSettings& s = map.Settings;
    const int32_t savedHours = s.Value("SpinEdit32");
    s.SetText("Edit2", "Orion");
    s.SetText("Edit1", "Ori");
    Activate();  // the same centre: kept
    EXPECT_EQ(s.Text("Edit2"), "Orion");
    EXPECT_EQ(s.Text("Edit1"), "Ori");

    s.SetValue("SpinEdit32", savedHours == 5 ? 6 : 5);  // the chart was centred elsewhere
    s.SetText("Edit2", "Orion");
    s.SetText("Edit1", "Ori");
    Activate();
    EXPECT_EQ(s.Value("SpinEdit32"), savedHours);
    EXPECT_EQ(s.Text("Edit2"), "");
    EXPECT_EQ(s.Text("Edit1"), "mapa_nieba");
}

TEST_F(Generator, LimitsListWinsOverTheSettingsFile) {
    PutKonfLine(51, "25");
    auto limits = vcl::ReadAllLines(chart::LimitsFileName);
    limits[0] = "55";
    limits[14] = "99";  // planets' size, clamped to 16
    vcl::WriteAllLines(chart::LimitsFileName, limits);
    Activate();
    EXPECT_EQ(map.Settings.Value("SpinEdit47"), 55);
    EXPECT_EQ(map.Settings.Value("SpinEdit62"), 16);
}

TEST_F(Generator, MissingSettingsFileLeavesTheSettingsAsTheyWere) {
    map.Settings.SetValue("SpinEdit22", 90);
    std::filesystem::remove(folder.path() / "konf_kwadrat.txt");
    map.MarkShowing();
    EXPECT_THROW(map.FormActivate(), vcl::EInOutError);
    EXPECT_EQ(ColourTable[121], 0);
    EXPECT_EQ(ColourTable[120], 10503680);
    EXPECT_EQ(ControlStore().Colour["Mapa.Panel221"], 0xCCCCCCu);
    EXPECT_EQ(controls::GetLines("Mapa.ComboBox4").size(), 88u);
    EXPECT_EQ(controls::GetBounds("Mapa.Panel1").Top, 136);
    EXPECT_EQ(map.Settings.Value("SpinEdit22"), 90);
    EXPECT_EQ(map.Settings.StarRangeLabel(), "do 9 mag");  // from the change, not from a load
}

TEST_F(Generator, MissingConstellationListStopsBeforeTheSettings) {
    PutKonfLine(64, "7");
    std::filesystem::remove(folder.path() / "konstelacje_polski.txt");
    map.MarkShowing();
    EXPECT_THROW(map.FormActivate(), vcl::EInOutError);
    EXPECT_EQ(ColourTable[120], 10503680);
    EXPECT_EQ(map.Settings.Value("SpinEdit33"), 3);
}

TEST_F(Generator, BadNumberLineChangesNoSetting) {
    PutKonfLine(1, "0");
    PutKonfLine(40, "duży");
    map.MarkShowing();
    try {
        map.FormActivate();
        FAIL() << "no error";
    } catch (const vcl::EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("konf_kwadrat.txt"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("40"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(map.Settings.Checked("CheckBox1"));
}

TEST_F(Generator, LoadsOncePerShowing) {
    Activate();
    map.Settings.SetValue("SpinEdit48", 300);
    ColourTable[130] = 1;
    // An error box or a label editor closing activates the window again: nothing reloads.
    map.FormActivate();
    EXPECT_EQ(map.Settings.Value("SpinEdit48"), 300);
    EXPECT_EQ(ColourTable[130], 1);
    // The next showing loads the files again.
    Activate();
    EXPECT_EQ(map.Settings.Value("SpinEdit48"), 100);
    EXPECT_EQ(ColourTable[130], 9190400);
}

TEST_F(Generator, DoubleStarLimitIsShownRoundedAndWrittenBackOnlyWhenChanged) {
    const std::pair<double, int> cases[] = {{9.5, 10}, {8.5, 8}, {12.2, 12}, {30, 18}};
    for (const auto& [limit, shown] : cases) {
        LimitMagnitudes.DoubleStars = limit;
        controls::SetText("Label450", "main");
        Activate();
        EXPECT_EQ(map.Settings.Value("SpinEdit63"), shown) << limit;
        EXPECT_EQ(LimitMagnitudes.DoubleStars, limit);
        EXPECT_EQ(controls::GetText("Label450"), "main");
    }
    map.Settings.SetValue("SpinEdit63", 11);
    EXPECT_EQ(LimitMagnitudes.DoubleStars, 11.0);
    EXPECT_EQ(controls::GetText("Label450"), "11");
}

TEST_F(Generator, ConstellationListTakesOnlyConstellationAbbreviations) {
    Activate();
    folder.Put("gwiazdozbiory/gw_Ori_new.txt", "x\r\n");
    const auto items = controls::GetLines("Mapa.ComboBox4");
    const auto index = [&](const std::string& abbr) {
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k].substr(38, 3) == abbr) return static_cast<int>(k);
        return -1;
    };
    map.ComboBox4Change(index("Ori"));
    map.ComboBox4Change(index("And"));
    EXPECT_EQ(map.calls, (std::vector<std::string>{"Button40Click Ori", "Button50Click And"}));
    EXPECT_EQ(ChartConstellationAbbr, "And");
    // A line that is not a constellation's, or no line at all, names no file.
    controls::SetLines("Mapa.ComboBox4", {std::string(38, ' ') + "../x", std::string(38, ' ') + "Xyz abc", "short"});
    for (int k : {0, 1, 2, 3, -1}) map.ComboBox4Change(k);
    EXPECT_EQ(map.calls.size(), 2u);
    EXPECT_EQ(ChartConstellationAbbr, "And");
}

// The list names the constellations in the display's language: in English as the map and
// the default titles do (the names file of the constellation names' language), in Polish
// from the Polish list; a choice takes the abbreviation either way.
TEST_F(Generator, ConstellationListSpeaksTheLanguageOfTheDisplay) {
    folder.Put("names_en.txt", std::string(17, ' ') + "Crow                 Crv Corvus, Corvi\r\n");
    ConstellationNamesFile = "./names_en.txt";
    const struct {
        const char* language;
        size_t count;
        const char* first;
    } cases[] = {{"english", 1, "Crow"}, {"polski", 88, "Andromeda"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        UiLanguage = c.language;
        Activate();
        const auto items = controls::GetLines("Mapa.ComboBox4");
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items[0].substr(17, std::string(c.first).size()), c.first);
    }
    UiLanguage = "english";
    Activate();
    map.ComboBox4Change(0);
    EXPECT_EQ(ChartConstellationAbbr, "Crv");
}

// A body's chart is titled and named in the display's language.
TEST_F(Generator, BodyChartNamedInTheLanguageOfTheDisplay) {
    map.SunPosition = [] { return chart::TSkyPlace{18.1L, -23.4L}; };
    const struct {
        const char* language;
        const char* label;
        const char* name;
    } cases[] = {{"polski", "Label55", "KSIĘŻYC"}, {"english", "Label55", "MOON"}, {"polski", "Label54", "SŁOŃCE"},
                 {"english", "Label54", "SUN"},    {"polski", "Label59", "JOWISZ"}, {"english", "Label59", "JUPITER"},
                 {"english", "Label60", "SATURN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.label);
        UiLanguage = c.language;
        map.CentreOnBodyLabel(c.label);
        EXPECT_EQ(map.Settings.Text("Label21"), c.name);
        EXPECT_EQ(map.Settings.Text("Edit2"), c.name);
        EXPECT_EQ(map.Settings.Text("Edit1"), c.name);
    }
}

// Degrees and hours split into whole minutes as they are written: 5.95 is 5 57, M42's
// declination 5 23 stays 5 23, though sixty times the fraction falls a hair short in binary.
TEST_F(Generator, ACentreSplitsIntoTheMinutesItIsWrittenIn) {
    UiLanguage = "polski";
    const struct {
        long double value;
        int32_t whole, minutes;
    } cases[] = {{5.95L, 5, 57}, {5 + 23 / 60.0L, 5, 23}, {1.95L, 1, 57}, {0.35L, 0, 21}, {5.5L, 5, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        PlanetRA[5] = c.value;
        PlanetDec[5] = c.value;
        map.CentreOnBodyLabel("Label60");
        EXPECT_EQ(map.Settings.Value("SpinEdit32"), c.whole);
        EXPECT_EQ(map.Settings.Value("SpinEdit35"), c.minutes);
        EXPECT_EQ(map.Settings.Value("SpinEdit34"), c.whole);
        EXPECT_EQ(map.Settings.Value("SpinEdit36"), c.minutes);
    }
}

TEST_F(Generator, BodiesAndPanels) {
    UiLanguage = "polski";
    PlanetRA[5] = 3.25L;
    PlanetDec[5] = -12.5L;
    MoonTopoPosition.RA = 7.5L;
    MoonTopoPosition.Dec = 20.25L;
    PlanetRA[9] = 1;
    map.SunPosition = [] { return chart::TSkyPlace{18.1L, -23.4L}; };
    map.CentreOnBodyLabel("Label60");
    EXPECT_EQ(map.Settings.Text("Edit1"), "SATURN");
    EXPECT_EQ(map.Settings.Value("SpinEdit32"), 3);
    EXPECT_EQ(map.Settings.Value("SpinEdit35"), 15);
    EXPECT_TRUE(map.Settings.Checked("RadioButton4"));
    map.CentreOnBodyLabel("Label55");  // the Moon as seen from the site
    EXPECT_EQ(map.Settings.Text("Edit2"), "KSIĘŻYC");
    EXPECT_EQ(map.Settings.Value("SpinEdit32"), 7);
    EXPECT_EQ(map.Settings.Value("SpinEdit36"), 15);
    map.CentreOnBodyLabel("Label54");
    EXPECT_EQ(map.Settings.Text("Edit1"), "SŁOŃCE");
    EXPECT_EQ(map.Settings.Value("SpinEdit32"), 18);
    EXPECT_EQ(map.Settings.Value("SpinEdit34"), 23);

    controls::SetVisible("Mapa.Panel21", true);
    map.Settings.SetText("Edit3", "MAPY\\");  // a new folder answers the overwrite prompt
    EXPECT_FALSE(controls::IsVisible("Mapa.Panel21"));

    map.Label115Click();
    EXPECT_TRUE(controls::IsVisible("Mapa.Panel18"));
    map.Label115Click();
    EXPECT_FALSE(controls::IsVisible("Mapa.Panel18"));
    map.Label115Click();
    map.Label117Click();
    EXPECT_FALSE(controls::IsVisible("Mapa.Panel18"));
    map.Label119Click();
    EXPECT_TRUE(controls::IsVisible("Mapa.Memo1"));
    map.Memo1Click();
    EXPECT_FALSE(controls::IsVisible("Mapa.Memo1"));
    EXPECT_EQ(chart::InformationLines().size(), 24u);

    folder.Put("konst_opisy.txt", "x\r\n");
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    map.Label11Click();
    vcl::SetOpener(nullptr);
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target, "konst_opisy.txt");
}

}  // namespace
