// The favourite views without a window: the 79-line file written and read back, the settings
// edits a save takes first, and the files that must change nothing when they are bad.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "appearance/model/favourites.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/sites.h"
#include "tests/appearance/fake_window.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

using appearance::FavouriteLines;

// Lines loading reads and does not use.
const std::set<int> Unused = {3, 20, 21, 41, 58, 59, 60};

// A complete favourite: English, every switch and limit away from the defaults, the planets
// off, the equatorial grid on.
std::vector<std::string> SampleFavourite() {
    std::vector<std::string> l = {
        "english", "800", "8,5", "2,5", "2", "1", "1", "2", "3", "zapas",                   // 1-10
        "4,5", "1,5", "1", "1", "1", "2", "1", "1", "UMa", "IC 434",                          // 11-20
        "NGC 7000", "alfa", "1", "1", "1", "1", "25", "0,5", "30", "1",                       // 21-30
        "1", "1", "0", "1", "0", "1", "0", "1", "9,5", "1",                                   // 31-40
        "3", "1", "1", "1", "1", "1", "1", "1", "14", "11,5",                                 // 41-50
        "0", "800", "Arial", "Verdana", "Tahoma", "Courier New", "1", "30", "900", "180,5",  // 51-60
        "1", "1", "1", "1", "1", "1", "1", "1", "9", "13,5",                                  // 61-70
        "12,5", "8,5", "7,5", "14,5", "11", "9,5", "12", "10,5", "6,5"};                     // 71-79
    return l;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

class Favourites : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        for (const char* f : {"hinty_pol.txt", "help.txt", "pomoc_vm_pol.txt", "key_pol.txt", "star_info.txt",
                              "hinty_eng.txt", "help_eng.txt", "pomoc_vm_eng.txt", "key_eng.txt", "star_info_eng.txt"})
            folder.Put(f, "x\r\n");
        for (const char* f : {"gromady_galaktyk.txt", "gromady_galaktyk_eng.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt"})
            folder.Put(f, "12345678901234567890123Nazwa\r\n");
        folder.Put("astro_slownik.txt", "Zenit#punkt nad glowa\r\n");
        UiLanguage = "polski";
        controls::SetText("Label221", "polski");
        // A plain Polish set-up: every line of the table at a value of its own.
        std::vector<std::string> plain = SampleFavourite();
        plain[0] = "polski";
        for (int i : {5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18}) plain[static_cast<size_t>(i - 1)] = "0";
        plain[50] = "1";                       // planets on
        plain[1] = plain[51] = "400";          // scale
        plain[61] = "0";                       // no equatorial grid
        plain[68] = "10";
        appearance::ApplyFavouriteLines(plain, "plain");
        StarMagnitudeLimit = 6;
        CrossMode = 0;
        BaseViewAltitude = 10;
        BaseViewScale = 300;
        SiteHomeAzimuth = 90;
        controls::SetText("Edit5", "");
        controls::SetText("Edit12", "");
    }
    void TearDown() override { UiLanguage = "polski"; }
    void FillSettingsEdits() {
        for (const auto& [edit, text] : std::vector<std::pair<const char*, const char*>>{
                 {"Edit2", "20"}, {"Edit1", "40"}, {"Edit83", "60"}, {"Edit18", "0,5"}, {"Edit19", "30"},
                 {"Edit54", "./MPCORBcr.dat"}, {"Edit9", "1"}, {"Edit8", "0"}, {"Edit7", "21"}, {"Panel91", "E"},
                 {"Edit6", "52,2"}, {"Panel90", "N"}, {"Edit10", "4,5"}, {"Edit11", "1,5"}, {"Edit17", "25"},
                 {"Edit26", "14"}})
            controls::SetText(edit, text);
    }
    TempProgramFolder folder;
    FakeAppearanceWindow window;
};

TEST_F(Favourites, ALoadedFavouriteGivesBackEveryLineItReadsAndLeavesTheUnusedOnes) {
    const std::vector<std::string> before = FavouriteLines();
    const std::vector<std::string> sample = SampleFavourite();
    folder.Put("favour_2.cfg", Joined(sample));
    folder.Put("star_info.txt", "Gwiazda\r\n");
    folder.Put("star_info_eng.txt", "Star\r\n");
    UiLanguage = "polski";
    window.LoadFavourite(2);

    const std::vector<std::string> after = FavouriteLines();
    ASSERT_EQ(after.size(), 79u);
    for (int i = 1; i <= 79; ++i) {
        const auto k = static_cast<size_t>(i - 1);
        if (i == 3)  // the star limit of line 3 is not used: line 39 sets it
            EXPECT_EQ(after[k], sample[38]);
        else if (Unused.count(i))
            EXPECT_EQ(after[k], before[k]) << "line " << i;
        else
            EXPECT_EQ(after[k], sample[k]) << "line " << i;
    }
    // The planets come back as saved, and the controls that show the values follow them.
    EXPECT_EQ(ShowPlanets, 0);
    EXPECT_EQ(controls::GetText("Edit17"), "25");
    EXPECT_EQ(InfoBoxSize, 25);
    EXPECT_EQ(controls::GetText("Edit21"), "9,5");
    EXPECT_EQ(controls::GetText("Edit40"), "9.5");  // the view was saved in English: shown with a point
    EXPECT_EQ(controls::GetText("Edit18"), "0.5");  // so is the double-star separation
    EXPECT_EQ(controls::GetText("Edit37"), "Verdana");
    EXPECT_EQ(controls::GetText("Efemerydy.Edit2"), "11.5");  // and the occultation window's limit
    EXPECT_EQ(controls::GetText("Label216"), "9");     // the Messier limit's own label
    EXPECT_EQ(controls::GetText("Label483"), "12");    // the NGC limit's
    EXPECT_EQ(LimitMagnitudes.Messier, 9);
    EXPECT_EQ(LimitMagnitudes.Ngc, 12);
    EXPECT_EQ(MapScale, 800);
    // English in the file: the interface, its word and the captions follow, then one redraw.
    EXPECT_EQ(UiLanguage, "english");
    EXPECT_EQ(controls::GetText("Label221"), "english");
    EXPECT_EQ(controls::GetText("Label258"), "Saved");
    // ... and the texts loaded in the language left, as the information panel's legend.
    EXPECT_EQ(controls::GetLines("Memo19"), std::vector<std::string>{"Star"});
    EXPECT_EQ(window.redraws, 1);
}

TEST_F(Favourites, TheGridFlagChecksTheBoxAndSetsTheGridMode) {
    for (const auto& [flag, checked] : {std::pair{"1", true}, {"0", false}, {"2", false}}) {
        std::vector<std::string> lines = SampleFavourite();
        lines[61] = flag;
        controls::SetChecked("CheckBox1", !checked);
        GridMode = checked ? 0 : 1;
        appearance::ApplyFavouriteLines(lines, "f");
        EXPECT_EQ(controls::IsChecked("CheckBox1"), checked) << flag;
        EXPECT_EQ(GridMode, checked ? 1 : 0) << flag;
    }
}

TEST_F(Favourites, ADamagedOrShortFileChangesNothingAndNamesTheLine) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* where;
    };
    std::vector<std::string> damaged = SampleFavourite();
    damaged[39] = "x";
    std::vector<std::string> shortFile = SampleFavourite();
    shortFile.resize(30);
    std::vector<std::string> badLanguage = SampleFavourite();
    badLanguage[0] = "klingon";
    std::vector<std::string> hugeScale = SampleFavourite();
    hugeScale[51] = "99999999999";
    for (const Case& c : {Case{"line 40 not a number", damaged, "line 40"}, Case{"short", shortFile, "line 31"},
                          Case{"language", badLanguage, "line 1"}, Case{"scale", hugeScale, "line 52"}}) {
        folder.Put("favour_3.cfg", Joined(c.lines));
        const std::vector<std::string> before = FavouriteLines();
        try {
            window.LoadFavourite(3);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const vcl::EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("favour_3.cfg"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
        EXPECT_EQ(FavouriteLines(), before) << c.what;
        EXPECT_EQ(UiLanguage, "polski") << c.what;
        EXPECT_EQ(ShowPlanets, 1) << c.what;
    }
    EXPECT_EQ(window.redraws, 0);
    EXPECT_THROW(window.LoadFavourite(1), vcl::EInOutError);  // no file
}

TEST_F(Favourites, SavingAppliesTheSettingsEditsThenWritesTheViewThatLoadsBack) {
    FillSettingsEdits();
    controls::SetText("Edit17", "7");  // below the least size
    controls::SetText("Edit6", "0");   // on the equator
    controls::SetChecked("CheckBox1", true);
    window.Image87Click();              // "f-2"'s picture

    EXPECT_EQ(FovCircleArcmin[1], 20);
    EXPECT_EQ(FovCircleArcmin[3], 60);
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), 0.01);
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLongitude), 21);
    EXPECT_EQ(InfoBoxSize, 15);
    EXPECT_EQ(controls::GetText("Edit17"), "15");
    EXPECT_EQ(ClockFontSize, 14);
    EXPECT_TRUE(controls::IsVisible("Label258"));
    EXPECT_EQ(window.redraws, 0);
    const std::vector<std::string> file = vcl::ReadAllLines("./favour_2.cfg");
    ASSERT_EQ(file.size(), 79u);
    EXPECT_EQ(file[26], "15");
    EXPECT_EQ(file[61], "1");
    EXPECT_EQ(file, FavouriteLines());

    // Changed and loaded back: the saved view returns.
    ShowNgc = 0;
    MapScale = 123;
    window.LoadFavourite(2);
    EXPECT_EQ(FavouriteLines(), file);
}

TEST_F(Favourites, ASettingsEditThatIsNoNumberWritesNoFileAndAppliesNothing) {
    // An earlier save's "Saved" does not stay to speak for a save that failed.
    FillSettingsEdits();
    window.SaveFavourite(2);
    ASSERT_TRUE(controls::IsVisible("Label258"));
    FovCircleArcmin[1] = 5;
    InfoBoxSize = 30;
    for (const auto& [edit, text] : std::vector<std::pair<const char*, const char*>>{
             {"Edit6", "52.2N"}, {"Edit26", ""}, {"Edit19", "dużo"}, {"Edit7", "200"}}) {
        FillSettingsEdits();
        controls::SetText(edit, text);
        EXPECT_THROW(window.SaveFavourite(1), vcl::EConvertError) << edit;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "favour_1.cfg")) << edit;
        EXPECT_EQ(FovCircleArcmin[1], 5) << edit;
        EXPECT_EQ(InfoBoxSize, 30) << edit;
        EXPECT_FALSE(controls::IsVisible("Label258")) << edit;
    }
}

// The three views shipped with the program load as they are, in Polish, each with the
// planets shown and the star limit of its kind of instrument.
TEST_F(Favourites, TheShippedViewsLoad) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    const std::pair<const char*, const char*> limits[] = {{"favour_1.cfg", "6"}, {"favour_2.cfg", "9"},
                                                          {"favour_3.cfg", "12"}};
    for (int n = 1; n <= 3; ++n) {
        const auto& [file, limit] = limits[n - 1];
        std::filesystem::copy_file(data / file, folder.path() / file);
        window.LoadFavourite(n);
        EXPECT_EQ(UiLanguage, "polski") << file;
        EXPECT_EQ(ShowPlanets, 1) << file;
        EXPECT_EQ(controls::GetText("Edit21"), limit) << file;
    }
    EXPECT_EQ(ShowStarsTo12, 1);  // the telescope's view, loaded last
    EXPECT_GT(MapScale, 12000);
}

}  // namespace
