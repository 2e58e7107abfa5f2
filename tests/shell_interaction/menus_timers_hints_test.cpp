// The ticks of the timers, the menus and launchers, and the hint line, without a window.
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "tests/shell_interaction/interaction_window.h"
#include "vcl/runtime/platform.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace menus_timers_hints_test {

void Show(const char* control) { controls::SetVisible(control, true); }
bool Shown(const char* control) { return controls::IsVisible(control); }

class Interaction : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInteractionGlobals();
        std::string screen, print;
        for (int i = 0; i < 200; ++i) {
            screen += "1\r\n";
            print += "2\r\n";
        }
        folder_.Put("colours.txt", screen);
        folder_.Put("colours_to_print.txt", print);
        vcl::SetOpener(&opener_);
    }
    void TearDown() override { vcl::SetOpener(nullptr); }
    TempProgramFolder folder_;
    vcl::RecordingOpener opener_;
    TInteractionWindow w;
};

// --- timers ---------------------------------------------------------------------------------

TEST_F(Interaction, ThePeriodicRedrawIsHeldBackByAPressOnTheMap) {
    w.Timer8Timer();
    EXPECT_EQ(w.redraws, 1);

    // A handler asks for one delayed redraw; a press on the map before it comes stops it.
    GoToPanelTrigger = "key";
    Show("Panel317");
    w.Image137Click();  // closes the GoTo panel: one delayed redraw
    EXPECT_TRUE(w.timerOn[8]);
    w.FormMouseDown(vcl::mbRight, 0, 5, 5);
    EXPECT_FALSE(w.timerOn[8]);
    EXPECT_EQ(SuspendPeriodicRedraw, 1);
    w.redraws = 0;
    w.Timer8Timer();
    EXPECT_EQ(w.redraws, 0);
}

TEST_F(Interaction, TheInformationPanelLeavesTheStopwatchAndTheBigClockRunning) {
    vcl::FakeClock clock;
    clock.time = {2026, 12, 14, 9, 0, 0, 0};
    vcl::RecordingSound sound;
    vcl::SetClock(&clock);
    vcl::SetSound(&sound);
    w.Label128Click();  // START
    for (int t = 3; t <= 11; ++t) w.timerOn[t] = true;
    w.FormMouseDown(vcl::mbRight, 0, 120, 45);  // the information panel ("info-1")
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(w.timerOn[t]) << t;
    for (int t = 4; t <= 11; ++t) EXPECT_FALSE(w.timerOn[t]) << t;
    EXPECT_TRUE(Shown("Panel126"));
    clock.time.Second = 3;
    w.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 3);
    vcl::SetSound(nullptr);
    vcl::SetClock(nullptr);
}

TEST_F(Interaction, TheTipAndInformationTicks) {
    Show("Panel23");
    w.timerOn[9] = true;
    w.Timer9Timer();
    EXPECT_FALSE(Shown("Panel23"));
    EXPECT_FALSE(w.timerOn[9]);

    w.Timer12Timer();
    EXPECT_EQ(w.Calls("Button140Click"), 1);
}

// --- menus ----------------------------------------------------------------------------------

TEST_F(Interaction, OtherShowsAndHidesTheExtraTiles) {
    Show("Panel297");
    w.Panel300Click();
    for (const char* tile : ExtraFunctionTiles) EXPECT_TRUE(Shown(tile)) << tile;
    EXPECT_EQ(w.redraws, 1);  // the map's gauge at the left edge moves clear of the tiles
    w.Panel300Click();
    for (const char* tile : ExtraFunctionTiles) EXPECT_FALSE(Shown(tile)) << tile;
    EXPECT_TRUE(Shown("Panel297"));
    EXPECT_EQ(w.redraws, 2);

    w.Panel300Click();
    w.Label134Click();  // a launcher that closes the extra tiles first
    EXPECT_FALSE(Shown("Panel284"));
    EXPECT_EQ(w.saturnShown, 1);
}

TEST_F(Interaction, DeleteHidesTheTopBarGroupAndBringsBackFiveOfIt) {
    for (const char* p : {"Panel140", "Panel282", "Panel273", "Panel274", "Panel339", "Panel364", "Panel461"}) Show(p);
    w.Button131Click();
    for (const char* p : {"Panel140", "Panel282", "Panel273", "Panel274", "Panel339", "Panel364", "Panel461"})
        EXPECT_FALSE(Shown(p)) << p;
    Show("Panel274");
    w.Button131Click();
    for (const char* p : {"Panel140", "Panel282", "Panel273", "Panel461", "Panel462"}) EXPECT_TRUE(Shown(p)) << p;
    EXPECT_FALSE(Shown("Panel274"));
    EXPECT_FALSE(Shown("Panel364"));
    EXPECT_EQ(w.redraws, 0);
}

TEST_F(Interaction, TheIconBarAndTheCoordinatesSlide) {
    ControlStore().SetBounds("Panel275", {1016, 34, 46, 500});
    w.outerWidth = 1016;  // a window with a frame
    w.Panel276Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel275").Left, 1016 - 46 - 7);
    w.Panel276Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel275").Left, 1016);
    w.outerWidth = 1000;  // no frame: flush with the edge
    w.Panel276Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel275").Left, 1000 - 46);
    w.Panel275Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel275").Left, 1000);
    // Out of view at the client width of a framed window: the first click brings it in.
    w.outerWidth = 1016;
    w.Panel276Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel275").Left, 1016 - 46 - 7);

    // The coordinate panel slides in beside its tile, clear of the column of tiles.
    ControlStore().SetBounds("Panel116", {-220, 100, 220, 300});
    ControlStore().SetBounds("Panel277", {2, 140, 90, 18});
    w.Panel277Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel116").Left, 2 + 90 + 2);
    w.Panel277Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel116").Left, -220);
    EXPECT_EQ(ControlStore().GetBounds("Panel277").Left, 2);
    EXPECT_EQ(w.redraws, 7);

    // FUNKCJE's extra tiles beside the column: the shown coordinates step right of the tiles
    // in their rows (a tile below them does not count), and back when the tiles go.
    for (const char* tile : ExtraFunctionTiles) ControlStore().SetBounds(tile, {94, 700, 100, 18});
    ControlStore().SetBounds("Panel284", {94, 120, 100, 18});
    ControlStore().SetBounds("Panel290", {196, 380, 100, 18});
    w.Panel277Click();
    w.Panel300Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel116").Left, 196 + 100 + 2);
    w.Panel300Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel116").Left, 2 + 90 + 2);
    w.Panel300Click();
    w.Panel277Click();  // hidden while the tiles show, then opened again
    EXPECT_EQ(ControlStore().GetBounds("Panel116").Left, -220);
    w.Panel277Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel116").Left, 196 + 100 + 2);
}

TEST_F(Interaction, TheGoToPanelToggledByKeyOpenedByMouse) {
    w.Image137Click();  // the mouse: opens
    EXPECT_TRUE(Shown("Panel317"));
    EXPECT_EQ(GoToPanelTrigger, "key");
    EXPECT_FALSE(w.timerOn[8]);
    EXPECT_EQ(w.redraws, 1);
    GoToPanelTrigger = "mouse";
    w.Image137Click();  // the mouse again: stays open
    EXPECT_TRUE(Shown("Panel317"));
    w.Image137Click();  // now as a key request: closes
    EXPECT_FALSE(Shown("Panel317"));
    EXPECT_TRUE(w.timerOn[8]);
}

TEST_F(Interaction, TheMenuAndFunctionPanels) {
    Show("Panel318");
    Show("Panel317");
    w.Panel439Click();
    EXPECT_TRUE(Shown("Panel339"));
    EXPECT_FALSE(Shown("Panel318"));
    EXPECT_FALSE(Shown("Panel317"));
    w.Image138Click();
    EXPECT_TRUE(Shown("Panel318"));
    EXPECT_FALSE(Shown("Panel339"));
    w.Image168Click();
    EXPECT_FALSE(Shown("Panel318"));
    EXPECT_EQ(w.Calls("Label20Click"), 1);
    Show("Panel339");
    w.Panel339Click();
    EXPECT_FALSE(Shown("Panel339"));
    w.Image235Click();
    EXPECT_TRUE(Shown("Panel113"));
    w.Image235Click();
    EXPECT_FALSE(Shown("Panel113"));
    w.Image252Click();
    w.Image239Click();
    EXPECT_FALSE(Shown("Panel350"));
    EXPECT_TRUE(Shown("ListBox28"));
    w.Image173Click();
    EXPECT_EQ(ViewAltitude, 89.9998L);
    EXPECT_EQ(MapScale, 250);
    EXPECT_EQ(w.Calls("Image70Click"), 1);
}

TEST_F(Interaction, TheThanksPanelAndItsLamp) {
    w.Label185Click();
    EXPECT_TRUE(Shown("Panel103"));
    EXPECT_EQ(ThanksPanelOn, 1);
    EXPECT_EQ(ControlStore().Colour["Shape47"], 34901u);
    EXPECT_EQ(w.redraws, 1);
    w.Label185Click();
    EXPECT_FALSE(Shown("Panel103"));
    EXPECT_EQ(ControlStore().Colour["Shape47"], 64u);
    EXPECT_EQ(w.redraws, 3);
    w.Image159Click();
    w.Panel103Click();
    EXPECT_EQ(ThanksPanelOn, 0);
    EXPECT_FALSE(Shown("Panel103"));
}

TEST_F(Interaction, NightAndDaySwitch) {
    // Both the icon and the top-bar tile switch as the key 4 does (the warning by night, the
    // switch and the map by night at once by day).
    w.Image88Click();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Label180Click", "Button4Click"}));
    DisplayMode = 2;
    Show("Panel339");
    w.calls.clear();
    w.Panel444Click();
    EXPECT_EQ(w.calls, std::vector<std::string>{"Label180Click"});
    EXPECT_FALSE(Shown("Panel339"));  // MENU closes
    Show("Memo25");
    w.Memo25Click();
    EXPECT_FALSE(Shown("Memo25"));
    w.Panel454Click();
    EXPECT_TRUE(w.minimised);
}

TEST_F(Interaction, TheChartGeneratorLeavesColoursCentreAndTimerAsTheyWere) {
    CentreRA = 5.5;
    CentreDec = 22;
    CrossFieldHours = 0.75L;
    PrinterColoursActive = 1;
    controls::SetChecked("CheckBox53", true);
    w.Image318Click();
    EXPECT_EQ(w.generatorShown, 1);
    EXPECT_EQ(EphemerisAvailable, 1);
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourTable[1], 1);  // the screen colours again
    EXPECT_EQ(CentreRA, 5.5);
    EXPECT_EQ(CentreDec, 22);
    EXPECT_EQ(CrossFieldHours, 0.75L);
    EXPECT_TRUE(w.timerOn[8]);
    EXPECT_EQ(ShowStarsTo12, 0);
}

TEST_F(Interaction, LaunchersOpenPagesAndFilesThroughTheOpener) {
    controls::SetText("Edit114", "");
    w.Image106Click();  // no picture saved yet: nothing is opened
    EXPECT_TRUE(opener_.calls.empty());
    folder_.Put("mapa.bmp", "BM");
    folder_.Put("pomoc_vm_pol.txt", "Velmora");
    w.Image106Click();
    w.Image114Click();
    w.Image158Click();
    w.Image403Click();
    ASSERT_EQ(opener_.calls.size(), 4u);
    EXPECT_EQ(opener_.calls[0].target, "./mapa.bmp");  // the name the redraw writes
    EXPECT_EQ(opener_.calls[1].target, "./pomoc_vm_pol.txt");
    EXPECT_EQ(opener_.calls[2].target, "https://www.heavens-above.com/StarlinkLaunchPasses.aspx?");
    EXPECT_EQ(opener_.calls[3].target, "https://www.heavens-above.com/PassSummary.aspx?");
    for (const auto& call : opener_.calls) EXPECT_EQ(call.verb, "open");
    EXPECT_TRUE(Shown("Panel248"));
    EXPECT_FALSE(ControlStore().Enabled["Button143"]);
    w.Panel248Click();
    EXPECT_FALSE(Shown("Panel248"));
}

TEST_F(Interaction, ConjunctionPanelsAndTheDailyChart) {
    WorkDateTime.Year = 2024;
    WorkDateTime.Month = 6.4;
    SiteTitle = "Toruń";
    w.Image160Click();
    EXPECT_EQ(ControlStore().Value["SpinEdit1"], 2024);
    EXPECT_EQ(ControlStore().Value["SpinEdit2"], 6);
    EXPECT_EQ(controls::GetText("Label401"), "Toruń");
    EXPECT_TRUE(Shown("Panel257"));
    EXPECT_EQ(w.redraws, 0);
    w.Image160Click();
    EXPECT_EQ(w.redraws, 1);  // a redraw when it closes

    w.Image117Click();
    EXPECT_TRUE(Shown("Panel260"));
    EXPECT_EQ(w.Calls("Panel260Click"), 0);
    w.Image117Click();
    EXPECT_EQ(w.Calls("Panel260Click"), 1);

    DisplayMode = 2;
    w.Image30Click();
    EXPECT_EQ(w.Calls("Button18Click"), 1);
    EXPECT_FALSE(Shown("Panel54"));
    EXPECT_EQ(ControlStore().Colour["Panel54"], 0u);
}

TEST_F(Interaction, TheHemisphereSwitchesAndTheHorizonNumber) {
    controls::SetText("Panel90", "n");
    w.Panel90Click();
    EXPECT_EQ(controls::GetText("Panel90"), "N");
    w.Panel90Click();
    EXPECT_EQ(controls::GetText("Panel90"), "S");
    controls::SetText("Panel91", "E");
    w.Panel91Click();
    EXPECT_EQ(controls::GetText("Panel91"), "W");
    w.Panel91Click();
    EXPECT_EQ(controls::GetText("Panel91"), "E");
}

// --- hint line ------------------------------------------------------------------------------

TEST_F(Interaction, TheHintLineShowsAHintAndGivesTheLineBack) {
    HintTable = {"", "one", "two", "three", "the constellation names"};
    Show("Label252");
    w.ShowHintOf("Image10");  // entry 4 of the hint file
    EXPECT_FALSE(Shown("Label252"));
    EXPECT_TRUE(Shown("Label349"));
    EXPECT_EQ(controls::GetText("Label349"), "the constellation names");
    w.RestoreStatus();
    EXPECT_TRUE(Shown("Label252"));
    EXPECT_FALSE(Shown("Label349"));
    EXPECT_EQ(controls::GetText("Label349"), "the constellation names");  // the text stays

    w.ShowHintOf("Image137");
    EXPECT_EQ(controls::GetText("Label349"), "Ustawianie wybranego obiektu w centrum ekranu");
    UiLanguage = "english";
    w.ShowHintOf("Image137");
    EXPECT_EQ(controls::GetText("Label349"), "Select object and set it on the middle of the monitor");
    w.ShowHintOf("Image10");  // the file's language, whatever UiLanguage says
    EXPECT_EQ(controls::GetText("Label349"), "the constellation names");
    w.ShowHintOf("Image62");  // entry 95: beyond the file
    EXPECT_EQ(controls::GetText("Label349"), "");
    UiLanguage = "deutsch";
    w.ShowHintOf("Image137");
    EXPECT_EQ(controls::GetText("Label349"), "");
    EXPECT_TRUE(Shown("Label349"));
}

TEST_F(Interaction, HintsThatDependOnTheirSurroundings) {
    w.ShowHintOf("Panel319");
    EXPECT_EQ(controls::GetText("Label349"), "Włącz Panel Sterowania czasem i Pozycją");
    Show("Panel274");
    w.ShowHintOf("Panel319");
    EXPECT_EQ(controls::GetText("Label349"), "Zamknij ten panel ");

    w.Panel364MouseMove(37);
    EXPECT_EQ(controls::GetText("Label349"), "Pokaż zdjęcie tego fragmentu");
    EXPECT_EQ(controls::GetText("Panel273"), "37");
    EXPECT_EQ(controls::GetText("Label688"), "37");

    // The site editor's button runs the countdown to the next user date; without the list
    // the hint shows all the same.
    EXPECT_NO_THROW(w.ShowHintOf("Panel212"));
    EXPECT_EQ(controls::GetText("Label349"), "Edytuj plik z danymi miejsca obserwacji i linią zabudowań");

    EXPECT_TRUE(interaction::KeepsHintOnLeave("Label650"));
    EXPECT_TRUE(interaction::KeepsHintOnLeave("Button135"));
    EXPECT_FALSE(interaction::KeepsHintOnLeave("Image137"));
}

TEST_F(Interaction, EveryOwnHintHasAPolishAndAnEnglishText) {
    for (const std::string& control : interaction::HintedControls()) {
        std::string polish, english;
        UiLanguage = "polski";
        ASSERT_TRUE(interaction::HintText(control, polish)) << control;
        UiLanguage = "english";
        ASSERT_TRUE(interaction::HintText(control, english)) << control;
        if (polish.empty() && english.empty()) continue;  // a hint-file entry beyond the empty file
        EXPECT_FALSE(polish.empty()) << control;
        EXPECT_FALSE(english.empty()) << control;
    }
    EXPECT_FALSE(interaction::HasHint("Image9999"));
}

// Each of FUNKCJE's tiles names what it opens on the hint line, as the shipped hint files
// have a line for every one of them.
TEST_F(Interaction, EveryFunctionTileHasAHint) {
    for (const char* tile : ExtraFunctionTiles) EXPECT_TRUE(interaction::HasHint(tile)) << tile;
    for (const char* tile : {"Panel297", "Panel300"}) EXPECT_TRUE(interaction::HasHint(tile)) << tile;
}

}  // namespace menus_timers_hints_test
