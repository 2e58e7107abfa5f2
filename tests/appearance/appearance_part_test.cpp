#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "state/colour_files.h"
#include "state/colours.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/display_mode.h"
#include "state/site_files.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/view_settings.h"
#include "tests/appearance/fake_window.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

using FakeWindow = FakeAppearanceWindow;

std::string ColourLines(int base) {
    std::string s;
    for (int k = 1; k <= 200; ++k) s += std::to_string(base + k) + "\r\n";
    return s;
}

std::string SiteText(const std::string& description, const std::string& longitude,
                     const std::string& passLink) {
    return description + "\r\nName " + description + "\r\n" + longitude +
           "\r\n50.5\r\n1\r\n0\r\nKEY\r\n" + passLink + "\r\n\r\n+000 10\r\n";
}

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        folder.Put("colours.txt", ColourLines(1000));
        folder.Put("colours_to_print.txt", ColourLines(3000));
        for (int n = 1; n <= SiteFileCount; ++n)
            folder.Put(SiteFileName(n).substr(2), SiteText("Site " + std::to_string(n), "-19.5", n == 2 ? "https://p" : ""));
        folder.Put("hor_edit_pol.txt", "Pomoc\r\n");
        UiLanguage = "polski";
        PrinterColoursActive = 0;
        ColourSet = 1;
        AlwaysNightSky = 0;
        CurrentHorizonNumber = 1;
        SiteChoiceShowsRecords = false;
        SiteSlotHorizon = {};
    }
    TempProgramFolder folder;
    FakeWindow window;
};

TEST_F(Commands, PrintSwitchShowsPrintColoursOverANightSkyAndBack) {
    window.Image232Click();
    EXPECT_EQ(PrinterColoursActive, 1);
    EXPECT_EQ(ColourTable[1], 3001);
    EXPECT_EQ(controls::GetText("Label268"), "Kolory do druku");
    EXPECT_EQ(AlwaysNightSky, 0);
    EXPECT_EQ(window.redraws, 1);
    window.Image232Click();
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourTable[1], 1001);
    EXPECT_EQ(controls::GetText("Label268"), "Kolory Mapy");
    EXPECT_EQ(window.redraws, 2);
    // A missing print file: the error ends the command, nothing else changes.
    std::filesystem::remove(folder.path() / "colours_to_print.txt");
    EXPECT_THROW(window.Image232Click(), vcl::EInOutError);
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(AlwaysNightSky, 0);
    EXPECT_EQ(ColourTable[1], 1001);
}

TEST_F(Commands, LoadAndSaveEndWithTheEditorShown) {
    UiLanguage = "english";
    controls::SetVisible("Panel117", true);  // the buttons lie on the open editor
    window.Panel215Click();
    EXPECT_EQ(controls::GetText("Label268"), "Printer colours");
    EXPECT_TRUE(controls::IsVisible("Panel117"));
    EXPECT_EQ(window.redraws, 1);
    AlwaysNightSky = 1;
    EXPECT_TRUE(window.MapPressLeavesPrintColours());
    EXPECT_EQ(ColourTable[1], 1001);
    EXPECT_EQ(ActiveColourFile(), "./colours.txt");
}

// A colour file that is missing or does not read leaves the table with the set it held, and
// the editor's title names that set, not the one the button asked for; the file is kept.
TEST_F(Commands, AColourFileThatFailsLeavesTheTitleNamingTheSetInForce) {
    using Command = void (FakeWindow::*)();
    struct Case {
        Command command;
        const char* file;
        const char* text;  // nullptr: the file is missing
        int32_t printer, set;
        const char* title;
    };
    const Case cases[] = {
        {&FakeWindow::Panel215Click, "colours_to_print.txt", "255\r\nabc\r\n", 0, 1, "Kolory mapy"},
        {&FakeWindow::Panel215Click, "colours_to_print.txt", nullptr, 0, 2, "Kolory użytkownika 2"},
        {&FakeWindow::Panel216Click, "colours_default.txt", nullptr, 1, 1, "Kolory do druku"},
        {&FakeWindow::Panel353Click, "colours2.txt", "12\r\n$zz\r\n", 0, 1, "Kolory mapy"},
        {&FakeWindow::Panel217Click, "colours.txt", "x\r\n", 1, 2, "Kolory do druku"},
        {&FakeWindow::Button75Click, "colours.txt", nullptr, 1, 1, "Kolory do druku"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        folder.Put("colours.txt", ColourLines(1000));
        ReadColourFile("./colours.txt", ColourTableSize);
        if (c.text) folder.Put(c.file, c.text);
        else std::filesystem::remove(folder.path() / c.file);
        PrinterColoursActive = c.printer;
        ColourSet = c.set;
        controls::SetText("Label268", "before");
        EXPECT_ANY_THROW((window.*c.command)());
        EXPECT_EQ(controls::GetText("Label268"), c.title);
        EXPECT_EQ(PrinterColoursActive, c.printer);
        EXPECT_EQ(ColourSet, c.set);
        EXPECT_EQ(ColourTable[1], 1001);
        if (c.text) {
            EXPECT_EQ(std::filesystem::file_size(folder.path() / c.file), std::string(c.text).size());
        }
    }
}

TEST_F(Commands, EditorOpensClosesWithARedrawAndNamesTheSet) {
    struct Case {
        int32_t printer, set;
        const char* language;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, "polski", "Kolory mapy"},          {0, 2, "polski", "Kolory użytkownika 2"},
        {1, 2, "polski", "Kolory do druku"},      {0, 1, "english", "Map colours"},
        {0, 2, "english", "User 2 colours"},      {1, 1, "english", "Printer colours"},
        {0, 1, "deutsch", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PrinterColoursActive = c.printer;
        ColourSet = c.set;
        UiLanguage = c.language;
        EditedColourSlot = 57;
        controls::SetText("Label268", "unchanged");
        const int redraws = window.redraws;
        window.Label279Click();  // opens
        EXPECT_TRUE(controls::IsVisible("Panel117"));
        EXPECT_EQ(window.redraws, redraws);
        EXPECT_EQ(EditedColourSlot, 1);
        EXPECT_EQ(controls::GetText("Label268"), c.title);
        window.Label279Click();  // closes and redraws
        EXPECT_FALSE(controls::IsVisible("Panel117"));
        EXPECT_EQ(window.redraws, redraws + 1);
    }
    // The settings panel's colour picture closes the panels over the map and opens it.
    for (const char* p : {"Panel10", "Panel394", "Panel406", "Panel318"}) controls::SetVisible(p, true);
    window.Image171Click();
    for (const char* p : {"Panel10", "Panel394", "Panel406", "Panel318"}) EXPECT_FALSE(controls::IsVisible(p));
    EXPECT_TRUE(controls::IsVisible("Panel117"));
}

TEST_F(Commands, DisplayModeCycleAndTheme) {
    ColourTable[58] = 0x000011;
    ColourTable[59] = 0x00AA00;
    ColourTable[105] = 0xDDEEFF;
    DisplayMode = 1;
    const char* const dayOnly[] = {"Image171", "Image318", "Image204", "Image157", "Image158", "Image403",
                                   "Image232", "CheckBox28"};
    const char* const nightOnly[] = {"Panel87", "Panel259", "Panel272", "Panel256", "Panel326"};
    struct Case {
        int32_t mode;
        uint32_t window;  // the window's ground as the theme step found it
        int32_t text, back, panel, dim, accent;
    };
    const Case cases[] = {
        {2, 0xFFFFFF, 0x000000, 0xDDEEFF, 0xDDEEFF, 0x999999, 0x2222FF},
        {1, 0x000000, 0x0000FF, 0x000000, 0x000014, 0x000066, 0x000088},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        window.Label4Click();
        EXPECT_EQ(DisplayMode, c.mode);
        for (const char* name : dayOnly) EXPECT_EQ(controls::IsVisible(name), c.mode == 2) << name;
        for (const char* name : nightOnly) EXPECT_EQ(controls::IsVisible(name), c.mode == 1) << name;
        EXPECT_EQ(ControlStore().Colour["Celvo"], c.window);
        // As the cycle leaves them, then as the theme step alone leaves them after a redraw
        // changed the text and background (dim and accent are the cycle's alone).
        for (int alone = 0; alone < 2; ++alone) {
            if (alone) {
                ThemeTextColour = ThemeBackColour = ThemePanelColour = 0x5A5A5A;
                window.Button4Click();
            }
            EXPECT_EQ(ThemeTextColour, c.text);
            EXPECT_EQ(ThemeBackColour, c.back);
            EXPECT_EQ(ThemePanelColour, c.panel);
            EXPECT_EQ(ThemeDimColour, c.dim);
            EXPECT_EQ(ThemeAccentColour, c.accent);
            EXPECT_EQ(NightPanelColour, 0x000011);
            EXPECT_EQ(DayPanelColour, 0x00AA00);
        }
    }
    // By day the theme step alone puts the sky colour of the last redraw on the window.
    window.Label4Click();
    ThemeBackColour = 0x123456;
    window.Button4Click();
    EXPECT_EQ(ControlStore().Colour["Celvo"], 0x123456u);
    EXPECT_EQ(ThemeBackColour, 0xDDEEFF);
    DisplayMode = 1;
}

TEST_F(Commands, SettingsSaveTakesTheSiteAndTheObserver) {
    TControls& c = Controls();
    window.Panel124Click();  // NEXT: site 2, 19,5 W, 50,5 N
    c.SetText("Edit9", "-4");
    c.SetText("Edit8", "1");
    c.SetText("Edit7", "-19.5");  // a typed sign and point
    c.SetValue("SpinEdit6", 115);
    c.SetValue("SpinEdit18", 8);
    c.SetValue("SpinEdit19", 330);
    SiteSlotHorizon = {0, 2, 3, 4, 5, 6, 7};
    c.SetText("Panel413", "Site 2");
    SiteHomeAzimuth = 182.5;  // the displayed site's, until the chosen one is saved
    folder.Put("PRIVATE/horuser.txt", "");
    // Neither file was read at start-up: both are kept, whichever is missing.
    folder.Put("prefazy.txt", "90\r\n110\r\n");
    vcl::ForgetLoaded();
    for (const char* read : {"", "./prefazy.txt"}) {
        if (*read) vcl::MarkLoaded(read);
        EXPECT_THROW(window.SaveSiteSettings(), vcl::EInOutError);
        EXPECT_EQ(folder.Get("prefazy.txt"), "90\r\n110\r\n");
        EXPECT_EQ(folder.Get("PRIVATE/horuser.txt"), "");
    }
    vcl::MarkLoaded(SiteSlotsFile);
    window.SaveSiteSettings();
    EXPECT_EQ(c.GetText("Edit7"), "19,5");
    EXPECT_EQ(ObserverLongitude, -19.5L);
    EXPECT_EQ(ObserverLongitudeCopy, -19.5L);
    EXPECT_EQ(ObserverLatitude, 50.5L);
    EXPECT_EQ(TimeZoneHours, -4);
    EXPECT_EQ(SummerTime, 1);
    // The chosen site's viewing azimuth (line 6 of its file) is applied and written.
    EXPECT_EQ(SiteHomeAzimuth, 0);
    EXPECT_EQ(folder.Get("prefazy.txt"), "0\r\n115\r\n");
    const auto slots = vcl::ReadAllLines("./PRIVATE/horuser.txt");
    ASSERT_EQ(slots.size(), 14u);
    EXPECT_EQ(slots[0], "2");
    EXPECT_EQ(slots[1], "Site 2");
    EXPECT_EQ(slots[12], "8");
    EXPECT_EQ(slots[13], "330");
    // The fields shown again from the observer (the panel closed without saving).
    c.SetText("Edit6", "1");
    c.SetText("Panel91", "E");
    window.ShowObserverEdits();
    EXPECT_EQ(c.GetText("Edit6"), "50,5");
    EXPECT_EQ(c.GetText("Panel91"), "W");
    EXPECT_EQ(c.GetText("Edit9"), "-4");
    // The site-list picture takes the fields at once and opens the site choice; a field that
    // is not a number keeps the choice closed and the observer as it was.
    c.SetText("Edit6", "12");
    window.Image91Click();
    EXPECT_EQ(ObserverLatitude, 12);
    EXPECT_TRUE(c.IsVisible("Panel207"));
    c.SetVisible("Panel207", false);
    c.SetText("Edit6", "");
    EXPECT_THROW(window.Image91Click(), vcl::EConvertError);
    EXPECT_FALSE(c.IsVisible("Panel207"));
    EXPECT_EQ(ObserverLatitude, 12);
}

TEST_F(Commands, SiteStepsFillTheSettingsPanel) {
    window.Panel124Click();  // NEXT
    TControls& c = Controls();
    EXPECT_EQ(c.GetText("Panel122"), "2");
    for (const char* label : {"Label226", "Label602", "Label705"}) EXPECT_EQ(c.GetText(label), "Site 2");
    EXPECT_EQ(c.GetText("Edit34"), "Name Site 2");
    EXPECT_EQ(c.GetText("Edit7"), "19,5");
    EXPECT_EQ(c.GetText("Panel91"), "W");
    EXPECT_EQ(c.GetText("Edit6"), "50,5");
    EXPECT_EQ(c.GetText("Panel90"), "N");
    EXPECT_TRUE(ControlStore().Enabled["Button118"]);
    EXPECT_FALSE(ControlStore().Enabled["Button143"]);
    EXPECT_EQ(window.redraws, 0);  // a site change does not redraw
    // A missing file: the number box shows the number stepped to, the rest stays.
    std::filesystem::remove(folder.path() / "hor_07.txt");
    CurrentHorizonNumber = 2;
    EXPECT_THROW(window.Label589Click(), vcl::EInOutError);  // +5
    EXPECT_EQ(c.GetText("Panel122"), "7");
    EXPECT_EQ(c.GetText("Label226"), "Site 2");
    // Slots: remember and set again.
    window.Image353Click();  // remember into slot 4 (number 7, caption of Label226)
    EXPECT_EQ(c.GetText("Panel420"), "Site 2");
    CurrentHorizonNumber = 3;
    EXPECT_THROW(window.Image342Click(), vcl::EListError);  // slot 1 holds no file number
    EXPECT_EQ(CurrentHorizonNumber, 3);
    // Closed without saving: nothing was applied, the panel names the displayed site again.
    const std::string footer = SiteDescription;
    window.ShowObserverEdits();
    EXPECT_EQ(CurrentHorizonNumber, DisplayedSiteNumber);
    EXPECT_EQ(c.GetText("Panel122"), std::to_string(DisplayedSiteNumber));
    EXPECT_EQ(c.GetText("Label226"), footer);
    EXPECT_EQ(SiteDescription, footer);
}

TEST_F(Commands, SiteChoiceAndEditor) {
    FillSiteChoiceFromSiteFiles();
    window.selected = -1;
    window.ListBox13DblClick();
    EXPECT_EQ(CurrentHorizonNumber, 1);
    controls::SetVisible("Panel207", true);
    window.selected = 9;
    window.ListBox13DblClick();
    EXPECT_EQ(CurrentHorizonNumber, 10);
    EXPECT_FALSE(controls::IsVisible("Panel207"));
    EXPECT_EQ(controls::GetText("Label226"), "Site 10");

    window.Panel212Click();  // "Edycja" of file 10
    EXPECT_EQ(controls::GetLines("Memo13"), std::vector<std::string>{"Pomoc"});
    EXPECT_TRUE(controls::IsVisible("Memo8"));
    auto text = controls::GetLines("Memo8");
    ASSERT_EQ(text.size(), 10u);
    text[0] = "Balkon";
    text.insert(text.begin() + 9, "");
    controls::SetLines("Memo8", text);
    window.Memo8DblClick();
    EXPECT_EQ(controls::GetLines("Memo8").size(), 10u);
    EXPECT_FALSE(controls::IsVisible("Memo8"));
    EXPECT_EQ(controls::GetText("Label226"), "Balkon");
    EXPECT_EQ(controls::GetLines("ListBox13")[9], "Balkon");
}

TEST_F(Commands, LocationPageOpensTheAddress) {
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    controls::SetText("Edit7", "21.0 E");
    controls::SetText("Panel91", "E");
    controls::SetText("Edit6", "52,25");
    controls::SetText("Panel90", "N");
    window.Image113Click();
    vcl::SetOpener(nullptr);
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target,
              std::string(PassSiteLocationPage) + "?lat=52.25&lng=21&loc=Unspecified&alt=0&tz=CET");
    EXPECT_EQ(controls::GetText("Edit7"), "21,0");
    EXPECT_EQ(window.dropped, 1);

    // A latitude beyond the pole: no page, the observer kept, the field shows the error.
    ObserverLatitude = 52.25L;
    controls::SetText("Edit6", "95");
    vcl::SetOpener(&opener);
    EXPECT_THROW(window.Image113Click(), ECoordinateRange);
    vcl::SetOpener(nullptr);
    EXPECT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(controls::GetText("Edit6"), "BŁĄD");
    EXPECT_EQ(ObserverLatitude, 52.25L);
}

}  // namespace
