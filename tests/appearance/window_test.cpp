// The observing sites and the colour sets in the main window, worked from their controls on
// a copy of the shipped program folder: a southern observatory chosen from the site list and
// saved with the settings moves the observer, its names and its skyline together; sites
// chosen but not saved change nothing shown; the site editor saves and reloads; the colour-set commands of
// the colour editor change the table, its set and the file the exit would write; the limit
// arrows' pictures point the way the arrows move the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "appearance/colour_controls.h"
#include "appearance/font_controls.h"
#include "appearance/mode_controls.h"
#include "state/colour_editor.h"
#include "state/colour_files.h"
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/site_files.h"
#include "state/sites.h"
#include "state/theme.h"
#include "appearance/site_controls.h"
#include "appearance/observing_controls.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "skymap/window_controls.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/grids.h"
#include "skymap/model/limits.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/status_texts.h"
#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "tests/shell/shipped_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

namespace {

// Cerro Tololo with a skyline of our own: a level ridge 25 degrees up from 30 degrees east
// to 30 degrees west of south.
const std::vector<std::string> kTololoProfile = {"-180 00", "-031 00", "-030 25", "+030 25", "+031 00", "+180 00"};

class AppearanceWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        std::vector<std::string> tololo = {"Obserwatorium Cerro Tololo (Chile)", "Cerro Tololo", "-70.8063", "-30.169",
                                           "-4", "180", "TOLOLO", "", ""};
        tololo.insert(tololo.end(), kTololoProfile.begin(), kTololoProfile.end());
        folder.Put("hor_56.txt", fixture::Lines(tololo));
        StartMainWindow();
        sites = Celvo->Sites();
        colours = Celvo->Colours();
    }
    void TearDown() override {
        ShippedFolderWindow::TearDown();
        ShowBuildings = 0;
    }
    // How many of eleven points along the ridge (25 degrees up, 20 degrees either side of
    // south) the map shows in the skyline's colour, after a redraw looking south.
    int RidgePointsDrawn() {
        ViewAltitude = 20;
        ViewAzimuth = 90;
        MapScale = 700;
        Celvo->Button1Click();
        int drawn = 0;
        for (int az = -20; az <= 20; az += 4) {
            const TMapPoint p = skymap::ProjectHorizontalPoint(25, az);
            drawn += Celvo->MapBitmap().Canvas().Pixel(p.X, p.Y) == static_cast<vcl::TColor>(ThemeTextColour);
        }
        return drawn;
    }
    TSiteControls* sites = nullptr;
    TColourControls* colours = nullptr;
};

TEST_F(AppearanceWindow, ASouthernObservatoryChosenAndSavedMovesTheObserverAndItsSkyline) {
    ShowBuildings = 1;
    EXPECT_LE(RidgePointsDrawn(), 2);  // Warsaw's level horizon

    Celvo->Label20->Click();  // "Ustawienia"
    ASSERT_TRUE(Celvo->Panel10->Visible());
    sites->Image91->Click();  // the site list
    ASSERT_TRUE(sites->Panel207->Visible());
    ASSERT_EQ(sites->ListBox13->Items.Strings(55), "Obserwatorium Cerro Tololo (Chile)");
    sites->ListBox13->SetItemIndex(55);
    const int redraws = Celvo->RedrawCount;
    sites->ListBox13->OnDblClick();
    EXPECT_FALSE(sites->Panel207->Visible());
    EXPECT_EQ(sites->Panel122->Caption(), "56");
    EXPECT_EQ(sites->Label226->Caption(), "Obserwatorium Cerro Tololo (Chile)");
    EXPECT_EQ(sites->Edit34->Text(), "Cerro Tololo");
    EXPECT_EQ(sites->Edit7->Text(), "70,8063");
    EXPECT_EQ(sites->Panel91->Caption(), "W");
    EXPECT_EQ(sites->Edit6->Text(), "30,169");
    EXPECT_EQ(sites->Panel90->Caption(), "S");
    EXPECT_EQ(sites->Edit9->Text(), "-4");
    // The choice alone changes nothing shown: observer, names, profile and its file.
    const std::string warsawHorizon = folder.Get("horizon.txt");
    EXPECT_EQ(ObserverLatitude, 52.2297L);
    EXPECT_EQ(SiteTitle, "Warszawa");
    EXPECT_EQ(SiteDescription, "Warszawa - centrum");
    EXPECT_NE(DisplayedHorizon, kTololoProfile);
    EXPECT_NE(warsawHorizon, fixture::Lines(kTololoProfile));
    EXPECT_EQ(Celvo->RedrawCount, redraws);

    Celvo->Panel2->Click();  // "ZAPISZ i ZAMKNIJ"
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(Celvo->Panel10->Visible());
    EXPECT_EQ(ObserverLatitude, -30.169L);
    EXPECT_EQ(ObserverLongitude, -70.8063L);
    EXPECT_EQ(ObserverLongitudeCopy, -70.8063L);
    EXPECT_EQ(TimeZoneHours, -4);
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_EQ(SiteTitle, "Cerro Tololo");
    EXPECT_EQ(SiteFileKey, "TOLOLO");
    EXPECT_EQ(SiteDescription, "Obserwatorium Cerro Tololo (Chile)");
    EXPECT_EQ(DisplayedSiteNumber, 56);
    EXPECT_EQ(DisplayedHorizon, kTololoProfile);
    EXPECT_EQ(vcl::ReadAllLines("./horizon.txt"), kTololoProfile);
    EXPECT_GE(RidgePointsDrawn(), 9);  // the ridge of the new site on the map
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/horuser.txt").size(), 14u);
    // The map draws the applied site's profile: a file written behind its back is not read.
    folder.Put("horizon.txt", warsawHorizon);
    EXPECT_GE(RidgePointsDrawn(), 9);
}

TEST_F(AppearanceWindow, SitesChosenAndClosedWithoutSavingLeaveTheDisplayedSite) {
    ShowBuildings = 1;
    EXPECT_LE(RidgePointsDrawn(), 2);
    // Cerro Tololo is the displayed site; Warszawa's neighbours are only looked at.
    Celvo->Label20->Click();
    sites->Image91->Click();
    sites->ListBox13->SetItemIndex(55);
    sites->ListBox13->OnDblClick();
    Celvo->Panel2->Click();
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    const std::string horizonFile = folder.Get("horizon.txt");
    const long double latitude = ObserverLatitude, longitude = ObserverLongitude;
    const int32_t zone = TimeZoneHours, summer = SummerTime;
    const auto profile = DisplayedHorizon;
    ASSERT_GE(RidgePointsDrawn(), 9);

    struct Steps {
        const char* what;
        std::vector<vcl::TControl*> clicks;
        const char* shown;  // the number the panel shows before it is closed
    };
    const Steps cases[] = {{"NEXT twice", {sites->Panel124, sites->Panel124}, "58"},
                           {"+5 and PREV", {sites->Label589, sites->Panel125}, "60"}};
    for (const Steps& steps : cases) {
        SCOPED_TRACE(steps.what);
        Celvo->Label20->Click();  // "Ustawienia" opens the panel
        ASSERT_TRUE(Celvo->Panel10->Visible());
        for (vcl::TControl* control : steps.clicks) control->Click();
        EXPECT_EQ(sites->Panel122->Caption(), steps.shown);
        EXPECT_NE(sites->Label226->Caption(), "Obserwatorium Cerro Tololo (Chile)");
        EXPECT_EQ(SiteDescription, "Obserwatorium Cerro Tololo (Chile)");  // the footer's name
        Celvo->Label20->Click();  // and closes it without saving
        EXPECT_FALSE(Celvo->Panel10->Visible());
        EXPECT_EQ(ObserverLatitude, latitude);
        EXPECT_EQ(ObserverLongitude, longitude);
        EXPECT_EQ(TimeZoneHours, zone);
        EXPECT_EQ(SummerTime, summer);
        EXPECT_EQ(SiteTitle, "Cerro Tololo");
        EXPECT_EQ(SiteFileKey, "TOLOLO");
        EXPECT_EQ(SiteDescription, "Obserwatorium Cerro Tololo (Chile)");
        EXPECT_EQ(DisplayedHorizon, profile);
        EXPECT_EQ(folder.Get("horizon.txt"), horizonFile);
        // The panel names the displayed site again, and the next step starts from it.
        EXPECT_EQ(sites->Panel122->Caption(), "56");
        EXPECT_EQ(CurrentHorizonNumber, 56);
        EXPECT_EQ(sites->Label226->Caption(), "Obserwatorium Cerro Tololo (Chile)");
        EXPECT_EQ(sites->Edit34->Text(), "Cerro Tololo");
        EXPECT_GE(RidgePointsDrawn(), 9);
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(AppearanceWindow, ASiteChosenWithoutSavingKeepsTheObserver) {
    Celvo->Label20->Click();
    sites->Panel124->Click();  // NEXT: Kraków
    EXPECT_EQ(sites->Panel122->Caption(), "2");
    EXPECT_EQ(sites->Edit6->Text(), "50,0614");
    sites->SlotRemember[4]->Click();  // remembered in slot 4
    EXPECT_EQ(sites->SlotPanel[4]->Caption(), "Kraków - Stare Miasto");
    // Closed with "Ustawienia": the chosen site is forgotten; the fields, names and number
    // show the displayed site again.
    Celvo->Label20->Click();
    EXPECT_FALSE(Celvo->Panel10->Visible());
    EXPECT_EQ(ObserverLatitude, 52.2297L);
    EXPECT_EQ(sites->Edit6->Text(), "52,2297");
    EXPECT_EQ(sites->Edit7->Text(), "21,0122");
    EXPECT_EQ(sites->Label226->Caption(), "Warszawa - centrum");
    EXPECT_EQ(SiteFileKey, "WARSZAWA");
    EXPECT_EQ(sites->Panel122->Caption(), "1");
    // The remembered slot sets the site again; the hemisphere switches flip.
    Celvo->Label20->Click();
    sites->Panel90->Click();
    EXPECT_EQ(sites->Panel90->Caption(), "S");
    sites->Panel91->Click();
    EXPECT_EQ(sites->Panel91->Caption(), "W");
    sites->Panel125->Click();  // PREV: Warszawa
    EXPECT_EQ(sites->Label226->Caption(), "Warszawa - centrum");
    EXPECT_EQ(SiteFileKey, "WARSZAWA");
    sites->SlotSet[4]->Click();
    EXPECT_EQ(sites->Label226->Caption(), "Kraków - Stare Miasto");
    EXPECT_EQ(CurrentHorizonNumber, 2);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(AppearanceWindow, TheSiteEditorSavesAndReloadsTheSite) {
    Celvo->Label20->Click();
    sites->Panel124->Click();  // site 2
    sites->Panel212->Click();  // "Edycja"
    EXPECT_TRUE(sites->Memo8->Visible());
    EXPECT_TRUE(sites->Memo13->Visible());
    EXPECT_TRUE(sites->Label337->Visible());
    auto lines = sites->Memo8->Lines.Lines();
    ASSERT_GE(lines.size(), 10u);
    lines[0] = "Ogród";
    lines.resize(9);
    lines.insert(lines.end(), {"-180 00", "", "+000 15", "+180 00"});
    sites->Memo8->Lines.Assign(lines);
    sites->Label337->Click();  // save
    EXPECT_FALSE(sites->Memo8->Visible());
    EXPECT_FALSE(sites->Memo13->Visible());
    EXPECT_EQ(sites->ListBox13->Items.Strings(1), "Ogród");
    EXPECT_EQ(sites->Label226->Caption(), "Ogród");
    // The edited site is the chosen one: its profile takes effect with the settings' save.
    const std::vector<std::string> edited{"-180 00", "+000 15", "+180 00"};
    EXPECT_NE(vcl::ReadAllLines("./horizon.txt"), edited);
    Celvo->Panel2->Click();
    EXPECT_EQ(vcl::ReadAllLines("./horizon.txt"), edited);
    EXPECT_EQ(DisplayedHorizon, edited);
    EXPECT_EQ(SiteDescription, "Ogród");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// Colour files that tell their sets apart: entry k of "./colours.txt" is 1000 + k, of
// "./colours2.txt" 2000 + k, of "./colours_to_print.txt" 3000 + k, of
// "./colours_default.txt" 4000 + k.
std::string ColourFile(int base, int lines) {
    std::vector<std::string> l;
    for (int k = 1; k <= lines; ++k) l.push_back(std::to_string(base + k));
    return fixture::Lines(l);
}

TEST_F(AppearanceWindow, ColourSetCommandsFromTheEditor) {
    folder.Put("colours.txt", ColourFile(1000, 200));
    folder.Put("colours2.txt", ColourFile(2000, 200));
    folder.Put("colours_to_print.txt", ColourFile(3000, 200));
    folder.Put("colours_default.txt", ColourFile(4000, 100));
    Celvo->Label279Click();  // the editor opened
    ASSERT_TRUE(colours->Panel117->Visible());
    EXPECT_EQ(colours->Label268->Caption(), "Kolory mapy");
    struct Step {
        vcl::TPanel* control;
        int32_t printer, set, entry1, entry150;
        const char* title;
        const char* active;  // the file the exit would write
    };
    const Step steps[] = {
        {colours->Panel215, 1, 1, 3001, 3150, "Kolory do druku", "./colours_to_print.txt"},
        {colours->Panel217, 0, 1, 1001, 1150, "Kolory mapy", "./colours.txt"},
        {colours->Panel353, 0, 2, 2001, 1150, "Kolory użytkownika 2", "./colours2.txt"},
        {colours->Panel216, 0, 2, 4001, 1150, "Kolory użytkownika 2", "./colours2.txt"},
        {colours->Panel219, 0, 1, 4001, 1150, "Kolory mapy", "./colours.txt"},  // saves
        {colours->Panel215, 1, 1, 3001, 3150, "Kolory do druku", "./colours_to_print.txt"},
        {colours->Panel354, 1, 2, 3001, 3150, "Kolory do druku", "./colours_to_print.txt"},  // saves 100
        {colours->Panel217, 0, 1, 4001, 1150, "Kolory mapy", "./colours.txt"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.control->Name);
        const int redraws = Celvo->RedrawCount;
        s.control->Click();
        EXPECT_TRUE(errors.entries.empty()) << FirstError();
        EXPECT_EQ(PrinterColoursActive, s.printer);
        EXPECT_EQ(ColourSet, s.set);
        EXPECT_EQ(ColourTable[1], s.entry1);
        EXPECT_EQ(ColourTable[150], s.entry150);
        EXPECT_EQ(colours->Label268->Caption(), s.title);
        EXPECT_EQ(ActiveColourFile(), s.active);
        EXPECT_TRUE(colours->Panel117->Visible());
        EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    }
    const auto first = vcl::ReadAllLines("./colours.txt");
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first[0], "4001");
    EXPECT_EQ(first[149], "1150");
    const auto second = vcl::ReadAllLines("./colours2.txt");
    ASSERT_EQ(second.size(), 100u);
    EXPECT_EQ(second[0], "3001");
    // The print switch (F8, the MENU picture) goes to the print set and back to the first.
    Celvo->Image232Click();
    EXPECT_EQ(PrinterColoursActive, 1);
    EXPECT_EQ(ColourTable[1], 3001);
    Celvo->Image232Click();
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourSet, 1);
    EXPECT_EQ(ColourTable[1], 4001);
    EXPECT_EQ(colours->Label268->Caption(), "Kolory Mapy");
    // The opener closes the editor and redraws.
    const int redraws = Celvo->RedrawCount;
    Celvo->Label279Click();
    EXPECT_FALSE(colours->Panel117->Visible());
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
}

TEST_F(AppearanceWindow, TheColourEditorOpensFromTheSettingsPanelByDay) {
    EXPECT_FALSE(sites->Image171->Visible());
    Celvo->Label4Click();  // day
    Celvo->Label20->Click();
    ASSERT_TRUE(sites->Image171->Visible());
    sites->Image171->Click();
    EXPECT_FALSE(Celvo->Panel10->Visible());
    EXPECT_TRUE(colours->Panel117->Visible());
    Celvo->Label4Click();  // night again
    EXPECT_FALSE(sites->Image171->Visible());
}

// The print colours (F8, the MENU picture) are drawn once over a night sky by day, but the
// real-sky switch on the top bar and the note on the map go on showing the setting in force:
// with the real sky on, the switch offers to turn it off and no note says it is off.
TEST_F(AppearanceWindow, ThePrintColoursLeaveTheRealSkySwitchShowingTheSettingInForce) {
    Celvo->Label4Click();  // day
    AlwaysNow = 0;
    CurrentJD = 2460371.9583333;  // 2024-03-02 11:00 UT, the Sun well up
    const auto noteShown = [] {
        for (const auto& f : skymap::MapFurniture())
            if (f.Name == "real-sky note") return true;
        return false;
    };
    for (const int32_t night : {0, 1}) {
        SCOPED_TRACE(night);
        AlwaysNightSky = night;
        Celvo->Button1Click();
        ASSERT_GE(DrawnSunAltitude, 2);
        Celvo->Image232Click();  // the print colours on
        ASSERT_EQ(PrinterColoursActive, 1);
        EXPECT_EQ(ThemeBackColour, ColourTable[25]);  // a night sky
        EXPECT_EQ(AlwaysNightSky, night);
        EXPECT_EQ(controls::IsVisible("Panel450"), night == 1);  // ">Real Sky": it is off
        EXPECT_EQ(controls::IsVisible("Panel449"), night == 0);  // ">Unreal Sky": it is on
        EXPECT_EQ(noteShown(), night == 1);
        Celvo->Image232Click();  // and back
        EXPECT_EQ(PrinterColoursActive, 0);
        EXPECT_EQ(ThemeBackColour, ColourTable[night == 1 ? 25 : 32]);
    }
    AlwaysNightSky = 0;
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// Types text into an edit as the keyboard would, after clearing it.
void Type(vcl::TEdit* edit, const std::string& text) {
    edit->SetText("");
    for (char ch : text) guitest::Key(edit->Widget(), 0, Qt::NoModifier, QString(QChar(ch)));
}

TEST_F(AppearanceWindow, ColourEditorThroughItsControls) {
    Celvo->Label4Click();  // day: the colour sets show on the map
    colours->Panel117->Show();
    Celvo->Label279Click();  // shown already: the refresh closes it
    ASSERT_FALSE(colours->Panel117->Visible());
    Celvo->Label279Click();
    ASSERT_TRUE(colours->Panel117->Visible());
    EXPECT_EQ(EditedColourSlot, 1);
    // Every swatch shows its entry; entry 1 is selected.
    for (const colours::TColourStoreRow& r : colours::MainColourRows())
        EXPECT_EQ(vcl::ColorToRGB(colours->Swatches.at(r.Swatch)->Color()), ColourTable[r.Entry] & 0xFFFFFF) << r.Swatch;
    const auto digits = [&] {
        std::string s;
        for (vcl::TLabel* d : colours->Digits) s += d->Caption();
        return s;
    };
    EXPECT_EQ("$" + digits(), colours->Edit50->Text());

    ColourTable[17] = 0x204060;
    guitest::Click(colours->Swatches.at("Panel177")->Widget(), QPoint(4, 4));
    EXPECT_EQ(EditedColourSlot, 17);
    EXPECT_EQ(digits(), "204060");
    guitest::Click(colours->Up[0]->Widget(), QPoint(4, 4));
    guitest::Click(colours->Down[3]->Widget(), QPoint(4, 4));
    guitest::Click(colours->Panel160->Widget(), QPoint(4, 4));  // "F"
    EXPECT_EQ(digits(), "3F4F6F");
    EXPECT_EQ(colours->Edit50->Text(), "$3F4F6F");
    EXPECT_EQ(colours->Panel157->Color(), 0x3F4F6F);
    const int redraws = Celvo->RedrawCount;
    guitest::Click(colours->StoreLabels.at("Label292")->Widget(), QPoint(3, 3));  // "Pulsary", entry 14
    EXPECT_EQ(ColourTable[14], 0x3F4F6F);
    EXPECT_EQ(colours->Swatches.at("Panel174")->Color(), 0x3F4F6F);
    EXPECT_EQ(ColourTable[17], 0x204060);

    // A typed decimal is stored as it stands; typed text that is no number is refused.
    Type(colours->Edit50, "255");
    guitest::Click(colours->StoreLabels.at("Label286")->Widget(), QPoint(3, 3));  // entry 8
    EXPECT_EQ(ColourTable[8], 255);
    EXPECT_EQ(digits(), "3F4F6F");
    Type(colours->Edit50, "abc");
    guitest::Click(colours->StoreLabels.at("Label286")->Widget(), QPoint(3, 3));
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].kind, "EConvertError");
    errors.entries.clear();
    EXPECT_EQ(ColourTable[8], 255);

    // The palette: entry 99 and the digits; nothing else.
    guitest::Click(colours->PalettePanels[11]->Widget(), QPoint(4, 4));  // Panel231
    EXPECT_EQ(ColourTable[99], 0xFF0000);
    EXPECT_EQ(digits(), "FF0000");
    EXPECT_EQ(Celvo->RedrawCount, redraws);  // nothing so far redraws

    guitest::Click(colours->Panel201->Widget(), QPoint(4, 4));  // "Odśwież"
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_TRUE(colours->Panel117->Visible());
    guitest::Click(colours->Image256->Widget(), QPoint(4, 4));  // close
    EXPECT_FALSE(colours->Panel117->Visible());
    EXPECT_EQ(Celvo->RedrawCount, redraws + 2);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(AppearanceWindow, TheSwatchesFollowALoadedColourSet) {
    folder.Put("colours_to_print.txt", ColourFile(3000, 200));
    Celvo->Label279Click();
    colours->Panel215->Click();  // "Kolory do wydruku"
    for (const colours::TColourStoreRow& r : colours::MainColourRows())
        EXPECT_EQ(colours->Swatches.at(r.Swatch)->Color(), 3000 + r.Entry) << r.Swatch;
    EXPECT_EQ(colours->Edit50->Text(), "$000BB9");  // entry 1 selected: 3001
}

// The pixels of an image control against the shipped file it should show.
bool ShowsFile(vcl::TImage* image, const std::string& file) {
    vcl::TBitmap expected;
    expected.LoadFromFile(file);
    vcl::TBitmap& shown = image->Picture.Bitmap();
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) return false;
    for (int y = 0; y < shown.Height(); y += 3)
        for (int x = 0; x < shown.Width(); x += 3)
            if (shown.Canvas().Pixel(x, y) != expected.Canvas().Pixel(x, y)) return false;
    return true;
}

vcl::TImage* ImageNamed(const char* name) {
    return dynamic_cast<vcl::TImage*>(TWindowControls(*Celvo).Find(name));
}

TEST_F(AppearanceWindow, StylePicturesReloadThePicturesAndCloseTheirPanel) {
    vcl::TImage* layer = ImageNamed("Image10");
    ASSERT_TRUE(layer);
    EXPECT_TRUE(ShowsFile(layer, "./vm_buttons/group_01/im_10.jpg"));  // loaded at start-up
    // The MENU entries keep the picture as their ground and write their caption on it.
    vcl::TImage* settings = ImageNamed("Image168");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(ShowsFile(settings, "./vm_buttons/group_01/im_168.jpg"));
    EXPECT_EQ(settings->Picture.Width(), 200);
    TFontControls* fonts = Celvo->Fonts();
    for (vcl::TImage* style : {fonts->Image248, fonts->Image249, fonts->Image250}) {
        layer->Picture.Bitmap().SetSize(4, 4);
        Celvo->Label20->Click();  // "Ustawienia"
        dynamic_cast<vcl::TPanel*>(TWindowControls(*Celvo).Find("Panel342"))->Click();  // "BUTONY"
        ASSERT_TRUE(fonts->Panel343->Visible());
        style->Click();
        EXPECT_FALSE(fonts->Panel343->Visible());
        EXPECT_TRUE(ShowsFile(layer, "./vm_buttons/group_01/im_10.jpg"));
    }
    // The hidden picture of the settings panel chooses style 2.
    vcl::TImage* hidden = ImageNamed("Image258");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->Visible());
    fonts->Panel343->Show();
    fonts->Panel343->Click();  // its background closes it with a redraw
    EXPECT_FALSE(fonts->Panel343->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// On the limits panel the arrow that lowers a limit shows a triangle pointing down and the
// one that raises it a triangle pointing up, as the number beside them moves.
TEST_F(AppearanceWindow, TheLimitArrowsPointTheWayTheyMoveTheLimit) {
    // Lit pixels of the upper half less those of the lower: a triangle is widest at its base,
    // so one pointing down is heavier at the top.
    auto topHeavy = [](const char* name) {
        vcl::TImage* arrow = ImageNamed(name);
        EXPECT_TRUE(arrow) << name;
        if (!arrow) return 0;
        vcl::TBitmap& picture = arrow->Picture.Bitmap();
        int balance = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const uint32_t p = static_cast<uint32_t>(picture.Canvas().Pixel(x, y));
                if (std::max({p & 0xFF, p >> 8 & 0xFF, p >> 16 & 0xFF}) > 0x60)
                    balance += 2 * y < picture.Height() ? 1 : -1;
            }
        return balance;
    };
    const std::vector<TMapLayer*> rows = skymap::LimitRows();
    ASSERT_EQ(rows.size(), 12u);
    for (const TMapLayer* row : rows) {
        EXPECT_GT(topHeavy(row->LimitDecrease), 0) << row->LimitDecrease << " lowers the limit";
        EXPECT_LT(topHeavy(row->LimitIncrease), 0) << row->LimitIncrease << " raises the limit";
    }
}

// A favourite view saved with "f-1" of the settings panel comes back from the top bar's
// "f-1" and from the picture beside it; the telescope calculator computes from its fields
// and refuses a letter.
TEST_F(AppearanceWindow, FavouriteViewsAndTheTelescopeThroughTheirControls) {
    TWindowControls controls(*Celvo);
    auto panel = [&controls](const char* name) { return dynamic_cast<vcl::TPanel*>(controls.Find(name)); };
    TObservingControls* observing = Celvo->Observing();
    Celvo->Label20->Click();  // "Ustawienia"
    ASSERT_TRUE(Celvo->Panel10->Visible());
    // The savers' caption stays in the middle column, left of the right column's labels.
    const vcl::TLabel* caption = nullptr;
    for (vcl::TControl* c : Celvo->Panel10->Controls())
        if (auto* l = dynamic_cast<vcl::TLabel*>(c); l && l->Caption().rfind("Zapisz aktualne", 0) == 0) caption = l;
    ASSERT_TRUE(caption);
    EXPECT_LE(caption->Left() + caption->Width(), 584);
    ShowMessier = 0;
    ShowCaldwell = 1;
    panel("Panel411")->Click();  // save "f-1"
    EXPECT_TRUE(observing->Label258->Visible());
    EXPECT_LE(observing->Label258->Left() + observing->Label258->Width(), 584);
    {
        // "Zapisane" covers the caption whole or lies apart from it: no two texts over each other.
        const vcl::TLabel& s = *observing->Label258;
        const bool apart = s.Top() + s.Height() <= caption->Top() || caption->Top() + caption->Height() <= s.Top() ||
                           s.Left() + s.Width() <= caption->Left() || caption->Left() + caption->Width() <= s.Left();
        const bool covers = s.Left() <= caption->Left() && s.Top() <= caption->Top() &&
                            s.Left() + s.Width() >= caption->Left() + caption->Width() &&
                            s.Top() + s.Height() >= caption->Top() + caption->Height();
        EXPECT_TRUE(apart || covers) << s.Left() << "," << s.Top() << " " << s.Width() << "x" << s.Height() << " / " << caption->Left() << "," << caption->Top() << " " << caption->Width() << "x" << caption->Height();
    }
    const std::vector<std::string> saved = vcl::ReadAllLines("./favour_1.cfg");
    ASSERT_GE(saved.size(), 26u);
    EXPECT_EQ(saved[12], "0");  // line 13: the Messier objects
    EXPECT_EQ(saved[25], "1");  // line 26: the Caldwell objects

    ShowMessier = 1;
    ShowCaldwell = 0;
    panel("Panel445")->Click();  // the top bar's "f-1"
    EXPECT_EQ(ShowMessier, 0);
    EXPECT_EQ(ShowCaldwell, 1);
    ShowMessier = 1;
    vcl::TImage* load = ImageNamed("Image71");
    ASSERT_TRUE(load);
    EXPECT_TRUE(ShowsFile(load, "./vm_buttons/group_01/im_71.jpg"));
    load->Click();
    EXPECT_EQ(ShowMessier, 0);

    observing->Label743->Click();  // "T E L E S K O P"
    ASSERT_TRUE(observing->Panel463->Visible());
    const char* const inputs[] = {"150", "1200", "20", "50", "10", "52", "6", "60"};
    for (int i = 0; i < 8; ++i) observing->Inputs[i]->SetText(inputs[i]);
    observing->Panel464->Click();  // "Oblicz"
    auto label = [&controls](const char* name) { return dynamic_cast<vcl::TLabel*>(controls.Find(name)); };
    EXPECT_EQ(label("Label744")->Caption(), "Światłosiła = 1/8");
    EXPECT_EQ(label("Label723")->Caption(), "Powiększenie = 60x");
    EXPECT_TRUE(label("Label723")->Visible());
    EXPECT_FALSE(observing->Label745->Visible());
    observing->Inputs[1]->SetText("12OO");
    observing->Panel464->Click();
    EXPECT_TRUE(observing->Label745->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A favourite view saved in English and loaded while Polish is in force brings English whole:
// the footer names a place typed by its coordinates in English too, as the language key does.
TEST_F(AppearanceWindow, AFavouriteBringingTheOtherLanguageNamesATypedPlaceInIt) {
    TWindowControls controls(*Celvo);
    auto panel = [&controls](const char* name) { return dynamic_cast<vcl::TPanel*>(controls.Find(name)); };
    Celvo->Label20->Click();  // "Ustawienia"
    ASSERT_TRUE(Celvo->Panel10->Visible());
    controls.SetText("Edit7", "21,5");  // a longitude no stored site has
    RunCommand("Panel2Click");          // "ZAPISZ i ZAMKNIJ"
    ASSERT_EQ(SiteDescription, "własna pozycja");
    RunCommand("Label221Click");  // the language key
    ASSERT_EQ(UiLanguage, "english");
    ASSERT_EQ(SiteDescription, "own position");
    Celvo->Label20->Click();
    panel("Panel411")->Click();  // save "f-1" in English
    Celvo->Label20->Click();
    RunCommand("Label221Click");
    ASSERT_EQ(UiLanguage, "polski");
    ASSERT_EQ(SiteDescription, "własna pozycja");
    panel("Panel445")->Click();  // the top bar's "f-1"
    EXPECT_EQ(UiLanguage, "english");
    EXPECT_EQ(SiteTitle, "own position");
    EXPECT_EQ(SiteDescription, "own position");
    EXPECT_EQ(SiteFileKey, "OWN");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(AppearanceWindow, AMissingPictureIsReportedOnceAndTheOthersStillLoad) {
    std::filesystem::remove(folder.path() / "vm_buttons/group_01/im_214.jpg");
    vcl::TImage* close = ImageNamed("Image215");
    vcl::TImage* layer = ImageNamed("Image10");
    ASSERT_TRUE(close && layer);
    close->Picture.Bitmap().SetSize(5, 5);
    layer->Picture.Bitmap().SetSize(4, 4);
    Celvo->Fonts()->Image250->Click();
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].message.find("im_214.jpg"), std::string::npos);
    EXPECT_EQ(close->Picture.Width(), 5);  // kept as it was
    EXPECT_TRUE(ShowsFile(layer, "./vm_buttons/group_01/im_10.jpg"));
}

TEST_F(AppearanceWindow, FontyOpensAndClosesTheFontsPanelAndTheLabelsAskTheDialogByDay) {
    TFontControls* fonts = Celvo->Fonts();
    auto* fonty = dynamic_cast<vcl::TLabel*>(TWindowControls(*Celvo).Find("Label53"));
    ASSERT_TRUE(fonty);
    int redraws = Celvo->RedrawCount;
    fonty->Click();
    EXPECT_TRUE(fonts->Panel112->Visible());
    EXPECT_EQ(Celvo->RedrawCount, ++redraws);
    ImageNamed("Image53")->Click();  // the settings panel's picture does the same
    EXPECT_FALSE(fonts->Panel112->Visible());
    EXPECT_EQ(Celvo->RedrawCount, ++redraws);
    fonty->Click();
    ++redraws;
    // By night the labels do nothing; by day they take the dialog's font, also on a cancel.
    std::vector<std::string> asked;
    vcl::TFontDialog::SetRunner([&](vcl::TFont& font) {
        asked.push_back(font.Name());
        font.SetName("DejaVu Serif");
        return true;
    });
    fonts->Label194->Click();
    EXPECT_TRUE(asked.empty());
    Celvo->Label4Click();  // day
    redraws = Celvo->RedrawCount;
    fonts->Label194->Click();
    EXPECT_EQ(fonts->Edit36->Text(), "DejaVu Serif");
    EXPECT_EQ(MapFontNames[1], "DejaVu Serif");
    vcl::TFontDialog::SetRunner([&](vcl::TFont& font) {
        asked.push_back(font.Name());
        return false;
    });
    fonts->Label197->Click();
    EXPECT_EQ(asked, (std::vector<std::string>{"Tahoma", "DejaVu Serif"}));
    EXPECT_EQ(fonts->Edit39->Text(), "DejaVu Serif");
    EXPECT_EQ(MapFontNames[4], "DejaVu Serif");
    vcl::TFontDialog::SetRunner({});
    fonts->Edit38->SetText("Liberation Mono");  // typed
    EXPECT_EQ(MapFontNames[3], "Liberation Mono");
    EXPECT_EQ(Celvo->RedrawCount, redraws);  // neither path redraws
    fonts->Panel112->Click();
    EXPECT_FALSE(fonts->Panel112->Visible());
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace

namespace {

vcl::TControl* Named(const char* name) { return TWindowControls(*Celvo).Find(name); }
uint32_t ColourOf(const char* name) { return static_cast<uint32_t>(Named(name)->Color()); }
uint32_t FontOf(const char* name) { return static_cast<uint32_t>(Named(name)->Font.Color()); }

void Press(int key, const char* text) { guitest::Key(Celvo->Widget(), key, Qt::NoModifier, QString(text)); }

// Night (the shipped start) to day and back through the keys: the warning and its two
// answers, then a sample of the window's own controls in the colours of each mode.
TEST_F(AppearanceWindow, NightToDayAndBackThroughTheKeys) {
    ASSERT_EQ(DisplayMode, 1);
    const uint32_t entry58 = static_cast<uint32_t>(ColourTable[58]), entry59 = static_cast<uint32_t>(ColourTable[59]),
                   entry105 = static_cast<uint32_t>(ColourTable[105]), entry180 = static_cast<uint32_t>(ColourTable[180]);
    struct Sample {
        const char* control;
        bool font;
        uint32_t night, day;
    };
    const Sample samples[] = {
        {"Panel140", false, entry58, entry59},     // the top bar
        {"Label349", true, 0x0000FF, entry180},    // its hint line
        {"Panel10", false, entry58, entry59},      // the settings panel
        {"Edit6", false, 0x000000, entry105},      // its latitude field
        {"Edit6", true, 0x0000FF, 0x000000},
        {"Memo3", false, 0x000014, entry105},      // the information list
        {"Panel281", false, 0x000028, 0x44FF44},   // the "Colours" tab
        {"Panel89", false, entry58, entry58},      // the warning
        {"Label178", true, 0x0000FF, 0x000000},    // its "TAK"
        {"Panel1", false, 0x000000, entry105},     // the command bar
    };
    auto check = [&](bool day) {
        for (const Sample& s : samples) {
            ASSERT_TRUE(Named(s.control)) << s.control;
            EXPECT_EQ(s.font ? FontOf(s.control) : ColourOf(s.control), day ? s.day : s.night)
                << s.control << (day ? " by day" : " by night");
        }
        EXPECT_EQ(Named("Panel275")->Width(), day ? 333 : 280);
        EXPECT_EQ(Named("Panel281")->Visible(), day);
        // The painted icons of the map-objects panel: their dark grey ground by day, not the
        // night's dark red they were painted in.
        for (const char* icon : {"Image57", "Image35"}) {
            vcl::TImage* image = ImageNamed(icon);
            ASSERT_TRUE(image) << icon;
            const uint32_t ground = static_cast<uint32_t>(image->Picture.Bitmap().Canvas().Pixel(1, 1)) & 0xFFFFFF;
            if (day) {
                EXPECT_EQ(ground, 0x101010u) << icon;
            }
        }
    };
    check(false);

    Press(Qt::Key_4, "4");  // the warning, on a black window
    EXPECT_TRUE(Celvo->Modes()->Panel89->Visible());
    EXPECT_EQ(static_cast<uint32_t>(Celvo->Color()), 0x000000u);
    EXPECT_EQ(DisplayMode, 1);
    int redraws = Celvo->RedrawCount;
    Press(Qt::Key_Escape, "");  // "NIE": night stays, the map is redrawn
    EXPECT_FALSE(Celvo->Modes()->Panel89->Visible());
    EXPECT_EQ(DisplayMode, 1);
    EXPECT_GT(Celvo->RedrawCount, redraws);

    Celvo->Modes()->Label4->Click();  // "kol-4" asks the same
    ASSERT_TRUE(Celvo->Modes()->Panel89->Visible());
    Celvo->Timer[8]->SetEnabled(false);
    Press(Qt::Key_Return, "\r");  // "TAK"
    EXPECT_FALSE(Celvo->Modes()->Panel89->Visible());
    EXPECT_EQ(DisplayMode, 2);
    EXPECT_TRUE(Celvo->Timer[8]->Enabled());
    EXPECT_EQ(static_cast<uint32_t>(Celvo->Color()), 0xFFFFFFu);  // white until the next redraw
    check(true);
    // Controls of the Saturn window are themed through their window; the search lists are
    // filled from the shipped files.
    EXPECT_EQ(controls::GetColour("Saturn.Panel138"), 0x2222CCu);
    EXPECT_EQ(controls::GetLines("ListBox1").size(), 24u);
    EXPECT_EQ(controls::GetLines("ListBox7").size(), 38u);
    // The icon bar, slid in, keeps to the right edge for its new width.
    Named("Panel276")->Click();
    const int right = Named("Panel275")->Left() + Named("Panel275")->Width();
    Celvo->Label4Click();
    Celvo->Label4Click();
    EXPECT_EQ(Named("Panel275")->Left() + Named("Panel275")->Width(), right);

    redraws = Celvo->RedrawCount;
    Press(Qt::Key_4, "4");  // by day: night at once, the note, the map drawn again by night
    EXPECT_EQ(DisplayMode, 1);
    EXPECT_TRUE(Named("Memo25")->Visible());
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    check(false);
    // 4, Enter: day again, and the note that names the night mode goes with the night.
    Press(Qt::Key_4, "4");
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(DisplayMode, 2);
    EXPECT_FALSE(Named("Memo25")->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
