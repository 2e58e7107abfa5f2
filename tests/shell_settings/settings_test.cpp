/*
 * Drives the settings panel from filled fields to saved files and back. A test fills controls by
 * name, calls a click, change or key handler directly on a TSettingsWindow, then reads the outcome
 * from the program's globals, the controls, the window's own records (redraws, bigClockSize,
 * keptRight) and the files in a temporary program folder. The fixture gives every test the same
 * start: five known files, globals holding the stored values and a panel filled with good, mostly
 * different ones. Because the stored and the typed values differ, a test can tell whether a save
 * took effect or was refused. The globals outlive a single test, so whatever a test depends on is
 * set in the fixture or in the test itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/site_files.h"
#include "core/time_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/control_store.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_file_readers.h"
#include "shell/model/startup_loader.h"
#include "shell/settings/model/settings_commands.h"
#include "skymap/model/limits.h"
#include "tests/runtime/temp_folder.h"
#include "tests/shell_settings/settings_window.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "vcl/runtime/numtext.h"

namespace {

// The files the settings panel writes, as a user's program folder holds them.
const std::map<std::string, std::string> PanelFiles = {
    {"prefazy.txt", "180\r\n110\r\n"},
    {"PRIVATE/horuser.txt", "1\r\nA\r\n2\r\nB\r\n3\r\nC\r\n4\r\nD\r\n5\r\nE\r\n6\r\nF\r\n6\r\n320\r\n"},
    {"jezyk.txt", "polski\r\n"},
    {"tips.txt", "1\r\n"},
    {"pole_minuty.txt", "10\r\n20\r\n30\r\nTrzy pola widzenia w minutach k\xB9towych\r\n"},
};

// The fixture keeps two sets of values apart: SetUp puts the stored ones into the globals and
// files, FillPanel puts the typed ones into the controls. Where the two agree, as with the
// asteroid limit of 4000, a check on that value cannot show which side it came from.
class SettingsPanel : public ::testing::Test {
protected:
    // The reset comes first so that the values assigned below it are the ones that stay. The files
    // are put in the folder before they are marked as loaded, and the panel is filled last.
    void SetUp() override {
        ResetInteractionGlobals();
        for (const auto& [name, bytes] : PanelFiles) folder.Put(name, bytes);
        // The files the save rewrites count as read at start-up, as after a whole start.
        vcl::MarkLoaded("./prefazy.txt");
        vcl::MarkLoaded(SiteSlotsFile);
        vcl::MarkLoaded(shell::SettingsFile);
        // Here the names carry no "./" prefix, while the mark for prefazy.txt above does, so that
        // file is marked under both spellings.
        for (const auto& [name, bytes] : PanelFiles) vcl::MarkLoaded(name);
        UiLanguage = "polski";
        SiteHomeAzimuth = 180;
        SiteSlotHorizon = {0, 1, 2, 3, 4, 5, 6};
        // Gives 10, 20 and 30, the same three numbers as pole_minuty.txt, so globals and file
        // agree before a save. Index 0 is not set, since the circles count from 1.
        for (int k = 1; k <= 3; ++k) FovCircleArcmin[k] = 10 * k;
        TimeZoneHours = 1;
        SummerTime = 0;
        ObserverLongitude = 21;
        ObserverLatitude = 52.2L;
        StarSizeMax = 8;
        StarSizeMin = 1;
        ClockFontSize = 30;
        AsteroidLimit = 4000;
        AsteroidFilePath = "./MPCORBcr.dat";
        EdgeContactEnabled = 0;
        FillPanel();
    }
    // The path is a global and would stay set for the next test. The side memo test relies on
    // starting with no file chosen.
    void TearDown() override { SideMemoFile.clear(); }

    // Every field of the panel holding a good value.
    static void FillPanel() {
        // Static, and called again inside the loops of the tests, because a case may leave a
        // changed text, a turned hemisphere switch or a hidden panel behind. It touches the
        // controls and ConstellationLanguage but none of the stored numbers.
        TControls& c = Controls();
        const std::map<std::string, std::string> texts = {
            {"Edit55", "4000"}, {"Edit83", "30"},  {"Edit1", "60"},   {"Edit2", "120"},     {"Edit9", "1"},
            {"Edit8", "0"},     {"Edit7", "21,0"}, {"Panel91", "E"},  {"Edit6", "52,2"},    {"Panel90", "N"},
            {"Edit10", "9"},    {"Edit11", "1,5"}, {"Edit17", "20"},  {"Edit26", "24"},     {"Edit92", "3.5"},
            {"Edit41", "30"},   {"Edit42", "1000"},
            {"Edit54", "./MPCORBcr.dat"},          {"Label515", "latin"}, {"Label226", "Warszawa"}};
        for (const auto& [control, text] : texts) c.SetText(control, text);
        // The slot panels are indexed from 1, so slot 3 gets the text "Slot 3", which the start-up
        // test later looks for in Panel415.
        for (int k = 1; k <= SiteSlotCount; ++k) c.SetText(TCelvoAppearance::SlotPanels[k], "Slot " + std::to_string(k));
        c.SetValue("SpinEdit6", 112);
        c.SetValue("SpinEdit18", 8);
        c.SetValue("SpinEdit19", 300);
        c.SetChecked("CheckBox80", true);
        c.SetChecked("CheckBox28", false);
        c.SetVisible("Panel10", true);
        ConstellationLanguage = "latin";  // the word Label515 shows, chosen from the list
    }

    // Takes the bytes of the five files as one map, so a single comparison shows whether a refused
    // save touched one of them. Files outside PanelFiles, such as the settings file, are not
    // covered.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> now;
        for (const auto& [name, bytes] : PanelFiles) now[name] = folder.Get(name);
        return now;
    }

    // The folder is declared before the window, so it is made first and removed last: the window
    // never outlives the folder its handlers write to.
    TempProgramFolder folder;
    TSettingsWindow w;
};

// The whole good path in one click. The expected numbers are those of FillPanel, not of SetUp:
// circle 1 goes from 10 to 120, the largest star from 8 to 9, the clock from 30 to 24.
TEST_F(SettingsPanel, SaveTakesEveryFieldWritesTheFiveFilesClosesAndRedraws) {
    w.Panel2Click();
    EXPECT_EQ(AsteroidLimit, 4000);
    // The fields run against the circle numbers: Edit2 is circle 1, Edit1 is circle 2 and Edit83
    // is circle 3. Swapping them would still save, but with the circles in the wrong order.
    EXPECT_EQ(FovCircleArcmin[1], 120);
    EXPECT_EQ(FovCircleArcmin[2], 60);
    EXPECT_EQ(FovCircleArcmin[3], 30);
    EXPECT_EQ(TimeZoneHours, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), 52.2);
    EXPECT_DOUBLE_EQ(static_cast<double>(StarSizeMax), 9);
    // Typed as "1,5": the decimal comma is accepted. Edit92 below goes the other way, typed as
    // "3.5" and shown again with the comma of the Polish interface.
    EXPECT_DOUBLE_EQ(static_cast<double>(StarSizeMin), 1.5);
    EXPECT_EQ(InfoBoxSize, 20);
    EXPECT_EQ(ClockFontSize, 24);
    EXPECT_EQ(w.bigClockSize, 24);
    EXPECT_EQ(EdgeContactEnabled, 1);
    EXPECT_EQ(controls::GetText("Edit92"), "3,5");
    EXPECT_EQ(controls::GetText("Label705"), "Warszawa");
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    EXPECT_EQ(w.redraws, 1);
    EXPECT_EQ(folder.Get("prefazy.txt"), "180\r\n112\r\n");
    // Six pairs of slot number and name come first, then the two values of SpinEdit18 and
    // SpinEdit19, here 8 and 300. The order matters, as the start-up reads the same file back.
    EXPECT_EQ(folder.Get("PRIVATE/horuser.txt"),
              "1\r\nSlot 1\r\n2\r\nSlot 2\r\n3\r\nSlot 3\r\n4\r\nSlot 4\r\n5\r\nSlot 5\r\n6\r\nSlot 6\r\n8\r\n300\r\n");
    EXPECT_EQ(folder.Get("jezyk.txt"), "latin\r\n");
    EXPECT_EQ(folder.Get("tips.txt"), "0\r\n");
    // Only the three numbers are replaced; the fourth line, a description, must survive byte for
    // byte, including the single byte B9 that is not valid UTF-8.
    EXPECT_EQ(folder.Get("pole_minuty.txt"), "120\r\n60\r\n30\r\nTrzy pola widzenia w minutach k\xB9towych\r\n");
    // The settings file holds what was saved at once, not only after the exit: a kill or a
    // logout keeps the site and the language.
    const std::vector<std::string> cfg = vcl::ReadAllLines(shell::SettingsFile);
    // An assertion that stops the test, because the lines below index into the vector and would
    // read past its end if the file were short.
    ASSERT_EQ(cfg.size(), static_cast<size_t>(shell::SettingsLineCount));
    EXPECT_EQ(cfg[7], "52,2");
    EXPECT_EQ(cfg[68], "polski");
}

TEST_F(SettingsPanel, FieldRulesOfTheSave) {
    struct Case {
        const char* edit;
        const char* text;
        const char* side;  // the hemisphere panel, when the case sets one
        const char* sideText;
        // The check differs from case to case, since each looks at another global. The lambdas
        // capture nothing and read the globals after the save.
        std::function<void()> check;
        const char* shown;  // what the field shows afterwards
    } const cases[] = {
        // A sign typed is the side: west, the switch turned to it.
        {"Edit7", "-21.5", "Panel91", "E",
         [] {
             EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLongitude), -21.5);
             EXPECT_EQ(controls::GetText("Panel91"), "W");
         },
         "21,5"},
        {"Edit6", "-33.87", "Panel90", "N",
         [] {
             EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), -33.87);
             EXPECT_EQ(controls::GetText("Panel90"), "S");
         },
         "33,87"},
        {"Edit7", "17,25", "Panel91", "W",
         [] { EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLongitudeCopy), -17.25); }, "17,25"},
        {"Edit6", "0", "Panel90", "N", [] { EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), 0.01); }, "0"},
        {"Edit6", "0", "Panel90", "S", [] { EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), -0.01); }, "0"},
        {"Edit6", "90", "Panel90", "S", [] { EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), -90); }, "90"},
        {"Edit17", "9", nullptr, nullptr, [] { EXPECT_EQ(InfoBoxSize, 15); }, "15"},
        {"Edit26", "40", nullptr, nullptr, [] { EXPECT_EQ(ClockFontSize, 40); }, "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        // Brings the hemisphere panels back to E and N and reopens the panel. Without it the W
        // left by the first case would carry over into the later ones.
        FillPanel();
        controls::SetText(c.edit, c.text);
        // A null side means the case does not concern a coordinate, so the letters from FillPanel
        // stay.
        if (c.side) controls::SetText(c.side, c.sideText);
        w.Panel2Click();
        c.check();
        // Read after the save, because the field can be rewritten: "-21.5" comes back as "21,5"
        // with the sign moved to the letter, and a size of 9 in Edit17 comes back as the 15 that
        // was stored.
        EXPECT_EQ(controls::GetText(c.edit), c.shown);
    }
    // The last case of the table typed 40 as the clock size, so this check depends on the order of
    // the table. The box for that size is 240 by 80, six times and twice the font size.
    EXPECT_EQ(w.bigClockSize, 40);
    const settings::TClockBox box = settings::BigClockBox(40);
    EXPECT_EQ(box.Width, 240);
    EXPECT_EQ(box.Height, 80);
}

// A coordinate typed or pasted with any minus sign (the hyphen-minus, the minus sign of web
// pages, an en dash), with or without a blank after it, is south or west: the switch turned to
// it, the number saved with its sign.
TEST_F(SettingsPanel, EveryTypedMinusSignIsSouthOrWest) {
    struct Case {
        const char* edit;
        const char* text;
        const char* side;
        const char* sideAfter;
        const char* shown;
    } const cases[] = {
        {"Edit6", "-33.87", "Panel90", "S", "33,87"},           {"Edit6", "\u221233.87", "Panel90", "S", "33,87"},
        {"Edit6", "\u201333.87", "Panel90", "S", "33,87"},      {"Edit6", " \u2212 33.87", "Panel90", "S", "33,87"},
        {"Edit6", "\u2013 33,87", "Panel90", "S", "33,87"},     {"Edit6", "- 33.87", "Panel90", "S", "33,87"},
        {"Edit7", "\u2212151.21", "Panel91", "W", "151,21"},   {"Edit7", "\u2013151.21", "Panel91", "W", "151,21"},
        {"Edit7", "  \u2212 151.21", "Panel91", "W", "151,21"}, {"Edit7", "\uFF0D151.21", "Panel91", "W", "151,21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " '" + c.text + "'");
        // Resets the letters to N and E, so the S or W expected below can only come from the typed
        // sign.
        FillPanel();
        controls::SetText(c.edit, c.text);
        w.Panel2Click();
        EXPECT_EQ(controls::GetText(c.side), c.sideAfter);
        EXPECT_EQ(controls::GetText(c.edit), c.shown);
        // The cases of one field spell the same number in different ways, so one expected value
        // per field is enough: -33.87 for Edit6 and -151.21 for Edit7.
        if (std::string(c.edit) == "Edit6") {
            EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), -33.87);
            // In the file the sign stands before the number and the decimal mark is a comma,
            // unlike the field, which shows "33,87" beside the letter S.
            EXPECT_EQ(vcl::ReadAllLines(shell::SettingsFile)[7], "-33,87");
        } else {
            EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLongitude), -151.21);
        }
    }
    // The favourites' and the location page's readings of the fields take the same signs.
    TObserverTexts typed{"10", "0", "\u2013151.21", "E", "\u221233.87", "N"};
    // The texts carry the letters E and N together with minus signs, so the result shows that a
    // typed sign wins over the letter.
    const TObserver o = ObserverFromTexts(typed);
    EXPECT_DOUBLE_EQ(static_cast<double>(o.Latitude), -33.87);
    EXPECT_DOUBLE_EQ(static_cast<double>(o.Longitude), -151.21);
    std::string lon = typed.Longitude, lat = typed.Latitude;
    // The address needs plain numbers: the long minus signs become a hyphen-minus, the decimal
    // mark is a point, and the letters no longer appear in the coordinates.
    EXPECT_NE(LocationPageAddress(lon, "E", lat, "N").find("?lat=-33.87&lng=-151.21&"), std::string::npos);
}

// A field that is not a number, or a coordinate out of range, in any place of the save's
// order: no file, no global, the panel open, the error naming the field in the language in
// force.
TEST_F(SettingsPanel, ABadFieldStoresNothing) {
    // Each case spoils one field of an otherwise good panel. Since the bad field may come late in
    // the order of the save, a handler that stored values while still reading would leave the
    // earlier ones behind and fail the checks below.
    struct Case {
        const char* edit;
        const char* text;
        const char* named;    // in the error's text, in Polish
        const char* english;  // and in English
        // A text that is no number mostly stays for the user to correct, while a coordinate out of
        // range, such as a latitude of 95 or a longitude of -180.5, is replaced by the error word.
        // The lone "E" in Edit7 leaves an empty field.
        const char* shown;    // the field afterwards
    } const cases[] = {
        {"Edit55", "dużo", "Ilość planetoid", "Number of asteroids", "dużo"},
        {"Edit83", "3O", "Pole widz nr 3", "Field of view 3", "3O"},
        {"Edit1", "", "Pole widz. nr 2", "Field of view 2", ""},
        {"Edit2", "1e", "Pole widz. nr 1", "Field of view 1", "1e"},
        {"Edit9", "+1h", "Strefa czasowa", "Time zone", "+1h"},
        {"Edit8", "tak", "Czas letni", "Summer time", "tak"},
        {"Edit7", "E", "Długość geograficzna", "Longitude", ""},
        {"Edit6", "5,2,1", "Szerokość geograficzna", "Latitude", "5,2,1"},
        {"Edit10", "big", "Gwiazdy duże", "Large stars", "big"},
        {"Edit11", "1;5", "Gwiazdy małe", "Small stars", "1;5"},
        {"Edit17", "x", "Pole informacji", "Information Field", "x"},
        {"Edit26", "4O", "Wielkość zegara", "Clock size", "4O"},
        {"Edit41", "abc", "Wysokość bazy", "Base view altitude", "abc"},
        {"Edit42", "", "Wielkość bazy", "Base view size", ""},
        {"Edit6", "95", "Szerokość geograficzna", "Latitude", "BŁĄD"},
        {"Edit7", "500", "Długość geograficzna", "Longitude", "BŁĄD"},
        {"Edit7", "-180.5", "Długość geograficzna", "Longitude", "BŁĄD"},
    };
    // Taken once before the loops: no case may save, so the same snapshot holds for every case in
    // both languages.
    const auto before = Files();
    for (const char* language : {"polski", "english"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.edit + " '" + c.text + "'");
            UiLanguage = language;
            FillPanel();
            controls::SetText(c.edit, c.text);
            // Caught by hand instead of with EXPECT_THROW, because the message is checked as well.
            // The failure line is reached only if the click returns without throwing.
            try {
                w.Panel2Click();
                ADD_FAILURE() << "saved";
            } catch (const vcl::EConvertError& e) {
                const std::string named = UiLanguage == "english" ? c.english : c.named;
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the message begins with the field's name and a colon.
                EXPECT_EQ(std::string(e.what()).rfind(named + ": ", 0), 0u) << e.what();
            }
            EXPECT_EQ(Files(), before);
            const std::string shown = c.shown;
            // (in English with the decimal point)
            EXPECT_EQ(controls::GetText(c.edit), UiLanguage == "english" ? (shown == "BŁĄD" ? "ERROR" : vcl::NumberInLanguage(shown, true)) : shown);
            EXPECT_TRUE(controls::IsVisible("Panel10"));
            // The values from here on are those of SetUp. For example, circle 1 must still be 10
            // although Edit2 held 120 in most cases.
            EXPECT_EQ(AsteroidLimit, 4000);
            EXPECT_EQ(FovCircleArcmin[1], 10);
            EXPECT_EQ(TimeZoneHours, 1);
            EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLongitude), 21);
            EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), 52.2);
            EXPECT_DOUBLE_EQ(static_cast<double>(StarSizeMax), 8);
            EXPECT_EQ(ClockFontSize, 30);
            EXPECT_EQ(EdgeContactEnabled, 0);
            EXPECT_EQ(w.bigClockSize, 0);
        }
    UiLanguage = "polski";
    EXPECT_EQ(w.redraws, 0);
}

// The fields are only a draft: after closing with F2 they must show the globals again, so a
// forgotten 77 cannot slip into the next save.
TEST_F(SettingsPanel, ClosingWithoutSavingShowsTheStoredValuesAgain) {
    // FillPanel leaves the panel open, and F2 toggles it. Hidden first, the first key press opens
    // it and the second closes it.
    controls::SetVisible("Panel10", false);
    uint16_t f2 = vcl::VK_F2;
    w.FormKeyDown(f2, {});
    ASSERT_TRUE(controls::IsVisible("Panel10"));
    for (const char* edit : {"Edit2", "Edit1", "Edit83", "Edit9", "Edit8", "Edit7", "Edit6", "Edit10", "Edit11",
                             "Edit17", "Edit26", "Edit55"})
        controls::SetText(edit, "77");
    controls::SetText("Panel90", "S");
    // Set again before the second press, as the variable itself is handed to the handler and the
    // test does not count on it still holding F2.
    f2 = vcl::VK_F2;
    w.FormKeyDown(f2, {});
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    // Edit2, Edit1 and Edit83 show circles 1, 2 and 3, hence 10, 20 and 30. The latitude shows as
    // "52,2" with N, although the field had been changed to 77 and S.
    const std::map<std::string, std::string> stored = {
        {"Edit2", "10"}, {"Edit1", "20"},  {"Edit83", "30"},  {"Edit9", "1"},   {"Edit8", "0"},
        {"Edit7", "21"}, {"Edit6", "52,2"}, {"Panel90", "N"}, {"Panel91", "E"}, {"Edit10", "8"},
        {"Edit11", "1"}, {"Edit17", "15"}, {"Edit26", "30"},  {"Edit55", "4000"}};
    for (const auto& [control, text] : stored) EXPECT_EQ(controls::GetText(control), text) << control;
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), 52.2);
}

// What the panels save comes back through the start-up's readers of the same files.
TEST_F(SettingsPanel, SavedFilesComeBackThroughTheStartUp) {
    folder.Put("celvo2.txt", "1000\r\n700\r\n10\r\n20\r\n");
    TControls& c = Controls();
    c.SetText("Edit1", "-200");  // a negative circle size is drawn as its absolute value
    // Four separate saves follow one another here: the panel's fields, the start choices with the
    // window size, the Home preset and the W preset.
    w.Panel2Click();
    c.SetChecked("RadioButton29", true);
    c.SetChecked("RadioButton33", true);
    c.SetChecked("RadioButton36", true);
    c.SetText("Edit102", "1600");
    c.SetText("Edit103", "900");
    w.Panel404Click();
    const char* home[] = {"CheckBox30", "CheckBox41", "CheckBox50"};
    for (const char* box : home) c.SetChecked(box, true);
    c.SetChecked("CheckBox68", true);
    w.Button117Click();
    w.Button135Click();

    // The controls are emptied and the circles and wheel factor set to zero, so that what the
    // checks below find must have come from the files and not from the clicks above.
    ControlStore().Clear();
    FovCircleArcmin[1] = FovCircleArcmin[2] = FovCircleArcmin[3] = 0;
    WheelZoomFactor = 0;
    shell::LoadWheelAndHomeAzimuth();
    shell::LoadSiteSlots();
    shell::LoadConstellationLanguage();
    shell::LoadTipsFlag();
    shell::LoadFovCircles();
    shell::LoadStartChoices();
    shell::LoadWindowSizes();
    shell::LoadKeyPresets();

    EXPECT_EQ(c.GetValue("SpinEdit6"), 112);
    // The file holds a percentage: 112 becomes a factor of 1.12.
    EXPECT_DOUBLE_EQ(WheelZoomFactor, 1.12);
    EXPECT_EQ(c.GetText("Panel415"), "Slot 3");
    EXPECT_EQ(c.GetValue("SpinEdit18"), 8);
    EXPECT_EQ(c.GetValue("SpinEdit19"), 300);
    EXPECT_EQ(c.GetText("Label515"), "latin");
    EXPECT_EQ(TipsAtStart, 0);
    EXPECT_EQ(FovCircleArcmin[1], 120);
    EXPECT_EQ(FovCircleArcmin[2], -200);
    EXPECT_EQ(FovCircleArcmin[3], 30);
    const int32_t expected[10] = {0, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(StartMaxFlags[i], expected[i]) << "line " << i;
    EXPECT_EQ(HdValues[0], 1600);
    EXPECT_EQ(HdValues[1], 900);
    EXPECT_EQ(HdValues[2], 1280);  // the window's size when saved
    EXPECT_EQ(HdValues[3], 800);
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows) {
        // Copied into a string because comparing the plain character pointers would compare
        // addresses instead of text.
        const std::string h = row.HomeCheckBox;
        EXPECT_EQ(c.IsChecked(row.HomeCheckBox), h == "CheckBox30" || h == "CheckBox41" || h == "CheckBox50") << h;
        EXPECT_EQ(c.IsChecked(row.WCheckBox), std::string(row.WCheckBox) == "CheckBox68") << row.WCheckBox;
    }
}

// Saves a W preset with a single box, reloads it as a start-up would, turns every listed layer on
// and presses W. What remains on shows that the preset also switches off layers that have no box
// of their own in the key table.
TEST_F(SettingsPanel, WPresetWithOnlyMessierLeavesOnlyMessierOn) {
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows)
        controls::SetChecked(row.WCheckBox, std::string(row.WCheckBox) == "CheckBox68");
    controls::SetVisible("Panel424", true);
    w.Button135Click();
    EXPECT_FALSE(controls::IsVisible("Panel424"));
    // Written by hand with 20 zeros, so the loader finds a Home preset with nothing chosen beside
    // the W preset under test.
    folder.Put("home_key.txt", std::string(20, '0'));
    ControlStore().Clear();
    shell::LoadKeyPresets();

    std::vector<int32_t*> flags = {&ShowImageMarkers, &ShowDarkNebulae, &ShowPalomar, &ShowCollinder, &ShowMelotte,
                                   &ShowHerschel, &ShowUserObjects, &ShowFovCircles, &ShowGalaxyClusters,
                                   &ShowCarbonStars, &ShowBigAsterisms, &ShowEphemeris, &ShowPulsars,
                                   &ShowDeepStarLabels, &ShowMeteorShowers, &ShowBuildings, &StarLabelSwitch};
    // Adds the flags that do have a box to the fixed list above. ShowMessier comes in this way too
    // and is passed over in the final loop.
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows) flags.push_back(row.Flag);
    for (int32_t* flag : flags) *flag = 1;
    uint16_t key = 'W';
    w.FormKeyDown(key, {});
    EXPECT_EQ(ShowMessier, 1);
    for (int32_t* flag : flags)
        if (flag != &ShowMessier) { EXPECT_EQ(*flag, 0); }
}

// The size is checked before either file is written: "1600px" must leave both startmax.txt and
// hd.txt as they were, although the radio button chosen beside it is valid.
TEST_F(SettingsPanel, StartChoicesNeedAWholeWindowSizeAndApplyAtOnce) {
    folder.Put("startmax.txt", "0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n0\r\n");
    folder.Put("hd.txt", "1200\r\n800\r\n1280\r\n800\r\n");
    for (const char* read : {"./startmax.txt", "./hd.txt"}) vcl::ReadAllLines(read);  // as the start-up reads them
    const std::string startmax = folder.Get("startmax.txt"), hd = folder.Get("hd.txt");
    controls::SetChecked("RadioButton31", true);
    controls::SetText("Edit102", "1600px");
    controls::SetText("Edit103", "900");
    // The refusal names the field in the language in force.
    for (const auto& [language, field] : {std::pair{"polski", "Szerokość okna: "}, {"english", "Window width: "}}) {
        UiLanguage = language;
        try {
            w.Panel400Click();
            ADD_FAILURE() << "a width of 1600px taken";
        } catch (const vcl::EConvertError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(field, 0), 0u) << e.what();
        }
    }
    UiLanguage = "polski";
    // Asked once more after the loop, now without looking at the message; the file checks that
    // follow therefore come after three refused clicks.
    EXPECT_THROW(w.Panel400Click(), vcl::EConvertError);
    EXPECT_EQ(folder.Get("startmax.txt"), startmax);
    EXPECT_EQ(folder.Get("hd.txt"), hd);
    EXPECT_EQ(w.startChoicesApplied, 0);

    // Puts the window's present size into the fields, replacing the bad "1600px" and making the
    // next click acceptable.
    w.Button133Click();  // the current size
    EXPECT_EQ(controls::GetText("Edit102"), "1280");
    w.Panel400Click();
    EXPECT_EQ(folder.Get("startmax.txt"), "0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // The first two lines are the chosen size and the last two the window's size at the time of
    // saving. They are equal here because the current size was just taken over.
    EXPECT_EQ(folder.Get("hd.txt"), "1280\r\n800\r\n1280\r\n800\r\n");
    EXPECT_EQ(w.startChoicesApplied, 1);
    EXPECT_EQ(StartMaxFlags[4], 1);
    EXPECT_EQ(HdValues[1], 800);

    w.Label543Click();  // the caption checks its radio button
    EXPECT_TRUE(controls::IsChecked("RadioButton33"));
    // The counter stays at 1: this button writes the choices, while Panel400 also applies them to
    // the running window.
    w.Panel404Click();  // saves only
    EXPECT_EQ(w.startChoicesApplied, 1);
}

// One button does both directions. From a normal window it stores the place in celvo2.txt and
// maximises; from a maximised one it reads the place back from that file.
TEST_F(SettingsPanel, GeometrySwitchSavesMaximisesAndRestores) {
    folder.Put("celvo2.txt", "1\r\n2\r\n3\r\n4\r\n");
    w.geometry = {1100, 700, 30, 50};
    w.Image85Click();
    EXPECT_TRUE(w.maximised);
    EXPECT_EQ(folder.Get("celvo2.txt"), "1100\r\n700\r\n30\r\n50\r\n");
    EXPECT_EQ(w.keptRight, std::vector<std::string>{"Panel139"});
    // Stands for the size a maximised window has. The second click must bring back 1100 by 700
    // from the file and not keep or store these numbers.
    w.geometry = {1920, 1050, 0, 0};
    w.Image85Click();
    EXPECT_FALSE(w.maximised);
    EXPECT_EQ(w.geometry.Width, 1100);
    EXPECT_EQ(w.geometry.Height, 700);
    EXPECT_EQ(w.geometry.Top, 30);
    EXPECT_EQ(w.geometry.Left, 50);
    // The list grows over both clicks: maximising adds Panel139, restoring adds Panel139 and
    // Panel276.
    EXPECT_EQ(w.keptRight, (std::vector<std::string>{"Panel139", "Panel139", "Panel276"}));
    EXPECT_EQ(w.redraws, 2);
    // The shipped place (1280 x 800 at 40, 40) on a screen 1366 x 768, and a place stored on a
    // larger screen: fitted to the screen it is applied on, the file kept as it was.
    const struct {
        // The four lines are width, height, top and left, the same order as the fields of
        // TWindowGeometry in these tests.
        const char* stored;
        int screenWidth, screenHeight;
        TWindowGeometry applied;
    } cases[] = {
        {"1280\r\n800\r\n40\r\n40\r\n", 1366, 768, {1280, 768, 0, 40}},
        {"1900\r\n1000\r\n60\r\n1500\r\n", 1280, 800, {1280, 800, 0, 0}},
        {"1280\r\n800\r\n40\r\n40\r\n", 1920, 1080, {1280, 800, 40, 40}},
    };
    // The size is cut to the screen first, then the place is moved so that the window fits. In the
    // first case 800 is cut to 768, which leaves only 0 for the top, while the left stays 40
    // because 40 + 1280 = 1320 is within 1366. In the second both sides fill the screen, so the
    // place is 0, 0.
    for (const auto& c : cases) {
        folder.Put("celvo2.txt", c.stored);
        w.screenWidth = c.screenWidth;
        w.screenHeight = c.screenHeight;
        // Makes the next click a restore, which reads the stored place without rewriting it.
        w.maximised = true;
        w.Image85Click();
        EXPECT_FALSE(w.maximised);
        EXPECT_EQ(w.geometry.Width, c.applied.Width) << c.screenWidth;
        EXPECT_EQ(w.geometry.Height, c.applied.Height) << c.screenWidth;
        EXPECT_EQ(w.geometry.Top, c.applied.Top) << c.screenWidth;
        EXPECT_EQ(w.geometry.Left, c.applied.Left) << c.screenWidth;
        EXPECT_EQ(folder.Get("celvo2.txt"), c.stored);
    }
}

TEST_F(SettingsPanel, ChangeHandlersFollowTheirFields) {
    TControls& c = Controls();
    // Clearing the field to type a new value: quiet, the last value kept until a number.
    BaseViewAltitude = 25;
    // An empty field and a lone minus are steps on the way to a number, so they must neither throw
    // nor change the stored 25. Only "3" is taken.
    for (const char* text : {"", "-", "3"}) {
        c.SetText("Edit41", text);
        EXPECT_NO_THROW(w.Edit41Change()) << text;
    }
    EXPECT_EQ(BaseViewAltitude, 3);
    c.SetText("Edit41", "");
    w.Edit41Change();
    EXPECT_EQ(BaseViewAltitude, 3);
    c.SetText("Edit42", "1200");
    w.Edit42Change();
    EXPECT_EQ(BaseViewScale, 1200);

    c.SetValue("SpinEdit6", 125);
    w.SpinEdit6Change();
    EXPECT_DOUBLE_EQ(WheelZoomFactor, 1.25);
    c.SetValue("SpinEdit5", 4);
    w.SpinEdit5Change();
    EXPECT_EQ(WheelNotchDivider, 4);

    // A click flips the field between 1 and 0, so two clicks bring back the first value.
    c.SetText("Edit8", "1");
    w.Edit8Click();
    EXPECT_EQ(c.GetText("Edit8"), "0");
    w.Edit8Click();
    EXPECT_EQ(c.GetText("Edit8"), "1");

    w.Label137Click();
    EXPECT_EQ(c.GetText("Edit21"), "20");
    EXPECT_EQ(c.GetText("Edit40"), "20");
}

TEST_F(SettingsPanel, SkyRealismTilesLeaveExactlyOneShown) {
    TControls& c = Controls();
    // Starts with both tiles hidden, a state the handlers themselves never leave, to show that the
    // first click already settles on exactly one.
    c.SetVisible("Panel449", false);
    c.SetVisible("Panel450", false);
    for (int click = 0; click < 4; ++click) {
        if (click % 2) w.Panel450Click();
        else w.Panel449Click();
        EXPECT_NE(c.IsVisible("Panel449"), c.IsVisible("Panel450")) << click;
        EXPECT_EQ(c.IsVisible("Panel450"), AlwaysNightSky == 1);
        // The caption offers the mode that is not in force: with the night sky always on it offers
        // the realistic sky, and the other way round.
        EXPECT_EQ(c.GetText("Label324"), AlwaysNightSky == 1 ? "Włącz realizm nieba <--" : "Włącz zawsze tryb nocny <--");
    }
    EXPECT_EQ(w.redraws, 4);
    folder.Put("vm_buttons/group_01/im_99.jpg", "");
    folder.Put("vm_buttons/group_01/im_99a.jpg", "");
    // Remembered because the icon's command changes the mode but not the tiles. The picture is
    // then checked against the mode after the click, so the test holds whichever mode the loop
    // ended in.
    const bool shown449 = c.IsVisible("Panel449");
    w.Label324Click();
    EXPECT_EQ(c.IsVisible("Panel449"), shown449);  // the icon leaves the tiles alone
    EXPECT_EQ(ControlStore().Picture["Image99"],
              AlwaysNightSky == 1 ? "./vm_buttons/group_01/im_99.jpg" : "./vm_buttons/group_01/im_99a.jpg");
}

TEST_F(SettingsPanel, VariableFilterCommandClearsOnlyOneOrTwoBlanks) {
    TControls& c = Controls();
    const struct {
        const char* typed;
        const char* filter;
    } cases[] = {{"", ""}, {" ", ""}, {"  ", ""}, {"   ", ""}, {"M", "M"}, {"EA ", "EA "}};
    // Texts made of one, two or three blanks give an empty filter, while "EA " keeps its trailing
    // blank because it holds other characters. The switch is set back to 0 each time so that the 2
    // must come from this click.
    for (const auto& k : cases) {
        c.SetText("Edit20", k.typed);
        c.SetVisible("Panel10", true);
        ShowVariableStars = 0;
        w.Label594Click();
        EXPECT_EQ(VariableTypeFilter, k.filter) << "'" << k.typed << "'";
        EXPECT_EQ(ShowVariableStars, 2);
        EXPECT_FALSE(c.IsVisible("Panel10"));
    }
    EXPECT_EQ(w.redraws, 6);
}

TEST_F(SettingsPanel, PanelsThatCloseOnAClickOnThemselves) {
    const struct {
        const char* control;
        // A pointer to a member of the command class, called on the window below, so the table can
        // name handlers while the window supplies the redraw counter.
        void (TCelvoSettingsCommands::*click)();
        bool redraws;
    } cases[] = {
        {"Memo10", &TCelvoSettingsCommands::Memo10Click, true},   {"Memo4", &TCelvoSettingsCommands::Memo4DblClick, true},
        {"Memo26", &TCelvoSettingsCommands::Memo26DblClick, true}, {"Memo7", &TCelvoSettingsCommands::Memo7Click, false},
        {"Panel23", &TCelvoSettingsCommands::Image1Click, true},  {"Panel213", &TCelvoSettingsCommands::Panel213Click, true},
        {"Panel416", &TCelvoSettingsCommands::Panel416Click, false}, {"Panel351", &TCelvoSettingsCommands::Image263Click, true},
        {"Panel374", &TCelvoSettingsCommands::Panel374Click, false}, {"Panel438", &TCelvoSettingsCommands::Image389Click, false},
        {"Panel7", &TCelvoSettingsCommands::Memo2Click, false},
    };
    for (const auto& k : cases) {
        controls::SetVisible(k.control, true);
        // The counter runs on through the table, so only the difference made by this one click is
        // compared.
        const int before = w.redraws;
        (w.*k.click)();
        EXPECT_FALSE(controls::IsVisible(k.control)) << k.control;
        EXPECT_EQ(w.redraws - before, k.redraws ? 1 : 0) << k.control;
    }
    EXPECT_FALSE(w.timerOn[interaction::BigClockTimer]);
}

// The first double click has no file set and only hides the memo. The second, after a path is set,
// also writes its lines; both redraw.
TEST_F(SettingsPanel, SideMemoIsSavedOnlyToTheFileOfTheCommandThatShowedIt) {
    controls::SetLines("Memo1", {"pierwsza", "druga ąę"});
    controls::SetVisible("Memo1", true);
    w.Memo1DblClick();
    EXPECT_FALSE(controls::IsVisible("Memo1"));
    EXPECT_FALSE(vcl::FileExists("./notes.txt"));
    SideMemoFile = "./notes.txt";
    w.Memo1DblClick();
    EXPECT_EQ(vcl::ReadAllLines("./notes.txt"), (std::vector<std::string>{"pierwsza", "druga ąę"}));
    EXPECT_EQ(w.redraws, 2);
}

TEST_F(SettingsPanel, OfficeOpenerWithAndWithoutADiary) {
    for (int t : {5, 8, 12}) w.timerOn[t] = true;
    // Chosen so that one byte hits the floor: 10 and 20 become 08 and 18, while 04 minus 08 would
    // be negative and becomes 00. Without the floor the borrow would spoil the neighbouring byte.
    ColourTable[109] = 0x102004;
    w.Image59Click();
    for (int t : {5, 8, 12}) EXPECT_FALSE(w.timerOn[t]) << t;
    EXPECT_TRUE(controls::IsVisible("Panel394"));
    EXPECT_TRUE(controls::GetLines("ListBox38").empty());
    EXPECT_FALSE(vcl::FileExists("./PRIVATE/memo.txt"));  // a missing diary is not created
    EXPECT_EQ(ControlStore().Colour["Panel403"], 0x081800u);  // each byte 8 lower, none below 0

    // A diary with a character the 8-bit code page lacks is read and left as it is.
    const std::string bom = "\xEF\xBB\xBF";
    folder.Put("PRIVATE/memo.txt", bom + "2026-12-24  Wigilia ★\r\n");
    w.Image59Click();
    // The byte order mark at the start of the file must not appear in the first line shown, yet it
    // must still be in the file afterwards.
    EXPECT_EQ(controls::GetLines("ListBox38"), std::vector<std::string>{"2026-12-24  Wigilia ★"});
    EXPECT_EQ(folder.Get("PRIVATE/memo.txt"), bom + "2026-12-24  Wigilia ★\r\n");
}

TEST_F(SettingsPanel, TipsPanelCommands) {
    TControls& c = Controls();
    // The starting state is the reverse of the expected one, so both checks below depend on the
    // click.
    c.SetVisible("Panel10", false);
    c.SetVisible("Panel351", true);
    w.Label541Click();
    EXPECT_FALSE(c.IsVisible("Panel351"));
    EXPECT_TRUE(c.IsVisible("Panel10"));

    // The two instructions show the program's own help, as loaded for the language in force,
    // at two places: its beginning and its second section; nothing goes to the desktop.
    vcl::RecordingOpener opener;
    // Takes the place of the desktop's opener, so that an attempt to open something outside the
    // program would be recorded in its calls.
    vcl::SetOpener(&opener);
    c.SetLines("Memo29", {"VELMORA - HELP", "(Esc closes it.)", "", "WHAT IT IS", "A planetarium.", "",
                          "THE MAIN WINDOW", "Top bar: hints.", "FUNKCJE (key F): tables."});
    const struct {
        void (TSettingsWindow::*click)();
        int line;
    } places[] = {{&TSettingsWindow::Label749Click, 0}, {&TSettingsWindow::Label750Click, 6}};
    for (const auto& p : places) {
        c.SetVisible("Panel351", true);
        c.SetVisible("Panel375", false);
        // A value no scroll position has, so the expected 0 for the first place must really be
        // written by the command.
        ControlStore().TopLine["Memo29"] = -1;
        (w.*p.click)();
        EXPECT_TRUE(c.IsVisible("Panel375"));
        EXPECT_FALSE(c.IsVisible("Panel351"));
        EXPECT_EQ(ControlStore().TopLine["Memo29"], p.line);
    }
    // The recorder is a local object; the pointer to it has to be withdrawn before the test ends,
    // or later tests would reach an object that is gone.
    vcl::SetOpener(nullptr);
    EXPECT_TRUE(opener.calls.empty());
}

}  // namespace
