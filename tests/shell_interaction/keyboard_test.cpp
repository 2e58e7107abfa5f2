// The key table without a window: every row with the effect it has, the presets of Home, W
// and Space, and Esc closing what is open.
// Rows that name a handler of another part are judged by what the key shows on the real main
// window in tests/shell/keys_window_test.cpp.
#include <functional>
#include <iterator>
#include <set>
#include <string_view>
#include <memory>

#include "core/annual_handoff.h"
#include "core/calendar.h"
#include "tests/shell_interaction/interaction_window.h"
#include "vcl/runtime/platform.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace {

using W = TInteractionWindow;
using Step = std::function<void(W&)>;

// One case of the key table. A null `given` means the key is pressed in the state that
// ResetInteractionGlobals leaves, while `then` must be filled in, because Run calls it without
// testing it first.
struct KeyRow {
    const char* what;
    uint16_t key;
    Step given;  // the state before the key
    Step then;   // what the key did
};

void Show(const char* control) { controls::SetVisible(control, true); }
bool Shown(const char* control) { return controls::IsVisible(control); }

// GoogleTest builds a new fixture for each TEST_F, so the folder and its colour files are shared
// by the Run calls of one test. The globals and the window are renewed inside Run, which lets many
// rows follow each other in one test without carrying state over.
class Keys : public ::testing::Test {
protected:
    // Writes 200 lines holding the numbers 0 to 199 to both colour files. As the two files are
    // equal, no row here can tell the screen colours from the printer colours by a value; the F8
    // rows look at PrinterColoursActive instead.
    void SetUp() override {
        std::string lines;
        for (int i = 0; i < 200; ++i) lines += std::to_string(i) + "\r\n";
        folder_.Put("colours.txt", lines);
        folder_.Put("colours_to_print.txt", lines);
    }
    // Plays one row from start to end: reset the globals, build a window, bring in the row's
    // state, press the key, check what holds for any key, then let the row check its own effect.
    // The order matters, as a reset after `given` would wipe out the state the row asks for.
    void Run(const KeyRow& row, vcl::TShiftState shift = 0) {
        // Many rows run inside one test, so the trace is what names the row in a failure message.
        SCOPED_TRACE(row.what);
        ResetInteractionGlobals();
        auto w = std::make_unique<W>();
        // Opened before the row's own state, so that each key sent through Run has to close it,
        // including keys that run no command. Closing it must not cost a redraw, since rows that
        // expect a redraw count of 0 pass through here too.
        Show("Panel426");
        if (row.given) row.given(*w);
        // A copy, because the row is const and a VCL key handler gets the key by reference:
        // setting it to 0 there would swallow the key, and the comparison below would show it.
        uint16_t key = row.key;
        w->FormKeyDown(key, shift);
        EXPECT_EQ(key, row.key);  // the key goes on to the focused control
        EXPECT_FALSE(Shown("Panel426"));
        row.then(*w);
    }
    TempProgramFolder folder_;
};

// A day has 1440 minutes, and 1440 / 96 = 15. The rows for 0 and 9 allow 1e-9 of a day, about 86
// microseconds; near 2455887 neighbouring doubles lie about 4.7e-10 apart, so a much tighter
// tolerance would fail on rounding alone.
const long double kStep = 1.0L / 96.0L;  // the animation step of the reset state: 15 minutes

// The wording of `what` counts: a row whose text contains "nothing" is taken further down as a key
// with no binding, so a bound key that has no effect in some state must be described in other
// words, as "5 by night" is. In the zoom rows 1000 becomes 909 or 1100, a factor of 1.1. At the
// limits 320 / 1.25 = 256 is held at 300, and 1900000 enlarged is held at 2000000, both without a
// direct redraw.
const KeyRow kRows[] = {
    {"F1 shows the picture help and keys go to the controls", vcl::VK_F1, nullptr,
     [](W& w) { EXPECT_TRUE(Shown("Panel375")); EXPECT_FALSE(w.keyPreview); }},
    {"F2 settings", vcl::VK_F2, nullptr, [](W& w) { EXPECT_EQ(w.calls, std::vector<std::string>{"Label20Click"}); }},
    {"F3 annual visibility", vcl::VK_F3, [](W&) { Show("Panel318"); HandBackFlag = 1; },
     [](W& w) { EXPECT_FALSE(Shown("Panel318")); EXPECT_EQ(HandBackFlag, 0); EXPECT_GE(w.redraws, 1); }},
    {"F4 language", vcl::VK_F4, nullptr, [](W& w) { EXPECT_EQ(w.Calls("Label221Click"), 1); }},
    {"F5 user objects", vcl::VK_F5, nullptr, [](W& w) { EXPECT_EQ(w.Calls("Label190Click"), 1); }},
    {"F6 user dates", vcl::VK_F6, nullptr, [](W& w) { EXPECT_EQ(w.Calls("Label165Click"), 1); }},
    {"F7 key help", vcl::VK_F7, nullptr, [](W& w) { EXPECT_EQ(w.Calls("Button62Click"), 1); }},
    {"F8 printer colours by day", vcl::VK_F8, [](W&) { DisplayMode = 2; }, [](W&) { EXPECT_EQ(PrinterColoursActive, 1); }},
    {"F8 by night", vcl::VK_F8, nullptr, [](W&) { EXPECT_EQ(PrinterColoursActive, 0); }},
    {"F9 armed: film panel", vcl::VK_F9, [](W&) { F9KeyArmed = 1; }, [](W&) { EXPECT_TRUE(Shown("Panel428")); }},
    {"F9 not armed", vcl::VK_F9, nullptr, [](W&) { EXPECT_FALSE(Shown("Panel428")); }},
    {"Right turns right", vcl::VK_RIGHT, nullptr, [](W& w) { EXPECT_GT(ViewAzimuth, 90); EXPECT_EQ(w.redraws, 1); }},
    {"Left turns left", vcl::VK_LEFT, nullptr, [](W&) { EXPECT_LT(ViewAzimuth, 90); }},
    {"Up raises the view", vcl::VK_UP, nullptr, [](W&) { EXPECT_GT(ViewAltitude, 30); }},
    {"Down lowers the view", vcl::VK_DOWN, nullptr, [](W&) { EXPECT_LT(ViewAltitude, 30); }},
    {"Delete hides the top bar", vcl::VK_DELETE, [](W&) { Show("Panel140"); Show("Panel113"); },
     [](W&) { EXPECT_FALSE(Shown("Panel140")); EXPECT_FALSE(Shown("Panel113")); }},
    {"End shows the whole sky", vcl::VK_END, [](W&) { TrackTarget = 1; CentreDec = -60; },
     [](W& w) {
         // Just short of 90 degrees, and compared exactly, so the handler has to store this very
         // long double value. The row starts with tracking on and the centre at -60, which makes a
         // key that leaves either of them alone fail below.
         EXPECT_EQ(ViewAltitude, 89.9998L);
         EXPECT_EQ(MapScale, 250);
         EXPECT_EQ(TrackTarget, 0);
         EXPECT_EQ(w.redraws, 1);
         // The centre is the zenith now (a scan of the centre takes it): at the site's latitude,
         // within the precession of the catalogue's frame.
         EXPECT_NEAR(static_cast<double>(CentreDec), static_cast<double>(ObserverLatitude), 0.5);
     }},
    {"G asks for the GoTo panel", 'G', nullptr,
     [](W&) { EXPECT_TRUE(Shown("Panel317")); EXPECT_EQ(GoToPanelTrigger, "key"); }},
    {"U buildings view", 'U', [](W&) { SiteHomeAzimuth = 40; },
     [](W&) { EXPECT_EQ(ShowBuildings, 1); EXPECT_EQ(ViewAzimuth, 130); }},
    {"I IC layer", 'I', nullptr, [](W&) { EXPECT_EQ(ShowIc, 1); }},
    {"right Windows key: circles", vcl::VK_RWIN, nullptr, [](W&) { EXPECT_EQ(ShowFovCircles, 1); }},
    {"right Windows key with the information open", vcl::VK_RWIN, [](W&) { Show("Panel126"); },
     [](W&) { EXPECT_EQ(ShowFovCircles, 0); }},
    {"A small asterisms", 'A', nullptr, [](W& w) { EXPECT_EQ(ShowAsterisms, 1); EXPECT_EQ(w.Calls("Button24Click"), 0); }},
    {"A with the information open: Palomar notes", 'A', [](W&) { Show("Panel126"); },
     [](W& w) { EXPECT_EQ(ShowAsterisms, 0); EXPECT_EQ(w.Calls("Button24Click"), 1); }},
    {"A during a text search", 'A', [](W&) { Show("Panel126"); TextSearchActive = 1; },
     [](W& w) { EXPECT_EQ(w.Calls("Button24Click"), 0); }},
    {"T grid mode", 'T', [](W&) { GridMode = 2; }, [](W&) { EXPECT_EQ(GridMode, 0); }},
    {"left Windows key: descriptions", vcl::VK_LWIN, nullptr, [](W&) { EXPECT_EQ(ShowDescriptions, 1); }},
    {"K constellation names", 'K', nullptr, [](W&) { EXPECT_EQ(ConstellationNameMode, 1); }},
    {"Z star names", 'Z', nullptr, [](W&) { EXPECT_EQ(StarNameMode, 1); }},
    {"F functions", 'F', [](W&) { Show("Panel317"); },
     [](W& w) { EXPECT_EQ(w.calls, std::vector<std::string>{"Label101Click"}); EXPECT_FALSE(Shown("Panel317")); }},
    {"F with the information open: photographs too", 'F', [](W&) { Show("Panel126"); },
     [](W& w) { EXPECT_EQ(w.calls, (std::vector<std::string>{"Button97Click", "Label101Click"})); }},
    {"B Bayer letters", 'B', nullptr, [](W&) { EXPECT_EQ(BayerMode, 1); }},
    {"N NGC layer", 'N', nullptr, [](W&) { EXPECT_EQ(ShowNgc, 1); }},
    {"Enter answers the warning", vcl::VK_RETURN, [](W&) { Show("Panel89"); },
     [](W& w) { EXPECT_EQ(w.Calls("Label178Click"), 1); }},
    {"Enter closes the tip", vcl::VK_RETURN, [](W&) { Show("Panel23"); },
     [](W& w) { EXPECT_FALSE(Shown("Panel23")); EXPECT_EQ(w.redraws, 1); EXPECT_EQ(w.Calls("Label178Click"), 0); }},
    {"M Messier layer", 'M', nullptr, [](W&) { EXPECT_EQ(ShowMessier, 1); }},
    {"M in one-object information: once", 'M', [](W&) { Show("Panel126"); InfoMode = 1; },
     [](W&) { EXPECT_EQ(ShowMessier, 1); }},
    {"M with several objects listed: Messier notes", 'M', [](W&) { Show("Panel126"); InfoMode = 2; },
     [](W& w) { EXPECT_EQ(ShowMessier, 0); EXPECT_EQ(w.Calls("Button21Click"), 1); }},
    {"0 one step forward", '0', nullptr,
     [](W&) { EXPECT_NEAR(CurrentJD, 2455887.0 + static_cast<double>(kStep), 1e-9); EXPECT_EQ(CrossFieldHours, 2); }},
    {"9 one step back, the cross field kept", '9', nullptr,
     [](W&) { EXPECT_NEAR(CurrentJD, 2455887.0 - static_cast<double>(kStep), 1e-9); EXPECT_EQ(CrossFieldHours, 2); }},
    {"E ephemeris", 'E', nullptr, [](W& w) { EXPECT_EQ(w.Calls("Image156Click"), 1); }},
    {"J Jupiter's moons", 'J', nullptr, [](W& w) { EXPECT_EQ(w.Calls("Label115Click"), 1); }},
    {"S object layers", 'S', nullptr, [](W&) { EXPECT_TRUE(Shown("Panel113")); }},
    {"S with several objects listed: NGC notes", 'S', [](W&) { Show("Panel126"); InfoMode = 2; },
     [](W& w) { EXPECT_FALSE(Shown("Panel113")); EXPECT_EQ(w.Calls("Button20Click"), 1); }},
    {"L limits", 'L', nullptr, [](W& w) { EXPECT_TRUE(Shown("Panel316")); EXPECT_EQ(w.redraws, 1); }},
    {"O occultations", 'O', nullptr,
     [](W& w) { EXPECT_EQ(w.Calls("Label126Click"), 1); EXPECT_FALSE(Shown("Panel127")); }},
    {"O with the information open: favourites too", 'O', [](W&) { Show("Panel126"); },
     [](W& w) {
         // The favourites panel takes the place of the information panel, and the occultations are
         // still called once, just as in the row without the information open.
         EXPECT_TRUE(Shown("Panel127"));
         EXPECT_FALSE(Shown("Panel126"));
         EXPECT_EQ(w.Calls("Label126Click"), 1);
     }},
    {"H horizon", 'H', nullptr, [](W&) { EXPECT_EQ(HorizonMode, 1); }},
    {"Y user objects", 'Y', nullptr, [](W&) { EXPECT_EQ(ShowUserObjects, 1); }},
    {"X cross", 'X', nullptr, [](W&) { EXPECT_EQ(CrossMode, 2); }},
    {"R camera frame", 'R', nullptr, [](W& w) { EXPECT_EQ(w.Calls("Image266Click"), 1); }},
    {"C boundaries", 'C', nullptr, [](W&) { EXPECT_EQ(ShowConstellationBoundaries, 1); }},
    {"V variable stars", 'V', nullptr, [](W&) { EXPECT_EQ(ShowVariableStars, 1); }},
    {"D double stars", 'D', nullptr, [](W&) { EXPECT_EQ(ShowDoubleStars, 1); }},
    {"1 deep stars at a large scale", '1', [](W&) { MapScale = 15000; }, [](W&) { EXPECT_EQ(ShowStarsTo12, 1); }},
    {"1 deep stars at a small scale", '1', nullptr, [](W&) { EXPECT_EQ(ShowStarsTo12, 0); }},
    {"4 day display", '4', nullptr, [](W& w) { EXPECT_EQ(w.Calls("Label180Click"), 1); }},
    {"5 office by day", '5', [](W&) { DisplayMode = 2; }, [](W& w) { EXPECT_EQ(w.Calls("Image59Click"), 1); }},
    {"5 by night", '5', nullptr, [](W& w) { EXPECT_TRUE(w.calls.empty()); }},
    {"6 time and position panel", '6', nullptr, [](W&) { EXPECT_TRUE(Shown("Panel274")); EXPECT_FALSE(Shown("Panel428")); }},
    {"6 in night visibility: film panel", '6', [](W&) { NightVisObjMode = 1; },
     [](W&) { EXPECT_TRUE(Shown("Panel428")); }},
    {"2 digit date by day", '2', [](W&) { DisplayMode = 2; }, [](W& w) { EXPECT_EQ(w.Calls("Image204Click"), 1); }},
    {"2 by night", '2', nullptr, [](W& w) { EXPECT_TRUE(w.calls.empty()); }},
    {"7 the clock time, the cross field kept", '7',
     [](W&) {
         // Static because SetClock is given its address and the key is pressed after this function
         // has returned. A local clock would be gone by then, and the two functions of the row
         // have no captures through which to share one.
         static vcl::FakeClock clock;
         clock.time = {2024, 3, 2, 20, 30, 15, 0};  // UT
         vcl::SetClock(&clock);
         // Far from the date of the fake clock, so the check on CurrentJD can only pass if the key
         // really took the time from the clock.
         CurrentJD = 2400000;
         Show("Panel436");
     },
     [](W& w) {
         // The clock is taken away before the checks, so the rows that follow do not run on the
         // fake one.
         vcl::SetClock(nullptr);
         // The tolerance of 1e-8 of a day is a little under a millisecond. One second is about
         // 1.2e-5 of a day, so a lost or added second fails.
         EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(2024, 3, 2, 20, 30, 15)), 1e-8);
         // The clock was set to 20:30:15 UT and the label shows one hour more; the hour box below
         // follows the local hour, 21, and not the UT hour, whereas CurrentJD above is computed
         // from UT.
         EXPECT_EQ(controls::GetText("Label505"), "2024-03-02  21:30:15");  // the local clock
         EXPECT_EQ(controls::GetText("Edit30"), "21");
         EXPECT_FALSE(Shown("Panel436"));
         EXPECT_FALSE(Shown("Label442"));
         EXPECT_GE(w.redraws, 1);
         EXPECT_TRUE(w.timerOn[8]);
         EXPECT_EQ(CrossFieldHours, 2);
     }},
    {"P planets", 'P', [](W&) { ShowPlanets = 1; }, [](W&) { EXPECT_EQ(ShowPlanets, 0); }},
    {"3 daily chart", '3', [](W&) { Show("Panel318"); },
     [](W& w) { EXPECT_EQ(w.Calls("Button18Click"), 1); EXPECT_FALSE(Shown("Panel54")); EXPECT_FALSE(Shown("Panel318")); }},
    {"PageDown zooms out", vcl::VK_NEXT, [](W&) { UpsideDownMap = 1; },
     [](W& w) { EXPECT_EQ(MapScale, 909); EXPECT_EQ(UpsideDownMap, 0); EXPECT_EQ(w.redraws, 1); }},
    {"PageDown stops at 300", vcl::VK_NEXT, [](W&) { MapScale = 320; WheelZoomFactor = 1.25; },
     [](W& w) { EXPECT_EQ(MapScale, 300); EXPECT_EQ(w.redraws, 0); }},
    {"PageUp zooms in", vcl::VK_PRIOR, nullptr, [](W& w) { EXPECT_EQ(MapScale, 1100); EXPECT_EQ(w.redraws, 1); }},
    {"PageUp stops at 2,000,000", vcl::VK_PRIOR, [](W&) { MapScale = 1900000; },
     [](W& w) { EXPECT_EQ(MapScale, 2000000); EXPECT_EQ(w.redraws, 0); }},
    {"Q base view, tracking off, NGC limit 10", 'Q', [](W&) { LimitMagnitudes.Ngc = 12.5; TrackTarget = 1; },
     [](W&) {
         // The limit of 12.5 falls back to 10, and the label and the edit box must show the new
         // value as well, so the number and its two texts have to change together.
         EXPECT_EQ(LimitMagnitudes.Ngc, 10);
         EXPECT_EQ(controls::GetText("Label483"), "10");
         EXPECT_EQ(controls::GetText("Edit21"), "10");
         EXPECT_EQ(TrackTarget, 0);
         // An altitude of 25 at scale 800 is the base view; the Home test expects the same pair,
         // so a change to the base view touches both places.
         EXPECT_EQ(ViewAltitude, 25);
         EXPECT_EQ(MapScale, 800);
     }},
    {"8 notes", '8', nullptr, [](W& w) { EXPECT_EQ(w.Calls("Label42Click"), 1); }},
    {"8 closes the side memo", '8', [](W&) { Show("Memo1"); },
     [](W& w) { EXPECT_FALSE(Shown("Memo1")); EXPECT_EQ(w.redraws, 1); EXPECT_EQ(w.Calls("Label42Click"), 0); }},
    {"the bracket keys do nothing", vcl::VK_OEM_4, nullptr,
     [](W& w) { EXPECT_EQ(w.redraws, 0); EXPECT_TRUE(w.calls.empty()); }},
    {"the backslash does nothing", vcl::VK_OEM_5, nullptr,
     [](W& w) { EXPECT_EQ(w.redraws, 0); EXPECT_TRUE(w.calls.empty()); }},
};

// The checks are EXPECTs, which do not end the test, so a failing row is reported and the rows
// after it still run.
TEST_F(Keys, EveryRowOfTheKeyTableHasItsEffect) {
    for (const KeyRow& row : kRows) Run(row);
}

// The keys the registry binds (each row of the command table binds its own) are what the key
// help is generated from: a key outside them must leave everything as it was.
TEST_F(Keys, AKeyOutsideTheAnsweredListDoesNothing) {
    // Two lists from two sources: the keys written in the command table, with repeats kept, and
    // the keys the registry holds once a window exists.
    std::vector<uint16_t> tableKeys, boundKeys;
    // A Key of 0 marks a command without a key, so it is left out of the count.
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
        if (row.Key != 0) tableKeys.push_back(row.Key);
    {
        // The block ends this window before Run builds its own ones. The keys are copied into
        // boundKeys, so they can still be used after that.
        ResetInteractionGlobals();
        W window;
        for (const auto& [key, command] : cmd::CommandRegistry().KeyBindings()) boundKeys.push_back(key);
    }
    const std::set<uint16_t> answered(boundKeys.begin(), boundKeys.end());
    // The set drops repeats while tableKeys keeps them: rows with M, N and M would give 2 against
    // 3. A table key that never reached the registry also makes the sizes differ.
    EXPECT_EQ(answered.size(), tableKeys.size());  // no key listed twice
    for (const KeyRow& row : kRows) {
        // Ties the rows above to the registry in both directions: a row that promises an effect
        // needs a bound key, and a row that says "nothing" needs an unbound one.
        const bool nothing = std::string_view(row.what).find("nothing") != std::string_view::npos;
        EXPECT_EQ(answered.count(row.key), nothing ? 0u : 1u) << row.what;
    }
    // Controls that bound keys open or close in the rows above. A new key that opens another panel
    // is only watched here if that panel is added.
    const char* const panels[] = {"Panel375", "Panel274", "Panel317", "Panel113", "Panel316", "Panel140",
                                  "Panel428", "Panel127", "Panel126", "Memo1",    "Panel23",  "Panel89"};
    // Goes through the one-byte key codes 1 to 255. The counter is 16 bits wide so that it can
    // reach 256 and end the loop; an 8-bit one would wrap round to 0.
    for (uint16_t key = 1; key < 256; ++key) {
        if (answered.count(key)) continue;
        // Two panels are opened first, so that a key which closes something is noticed as well as
        // one which opens something. The check may hold `panels` by reference because Run calls it
        // before it returns.
        Run({"a key the table does not answer", key,
             [](W&) { Show("Panel140"); Show("Panel23"); },
             [key, &panels](W& w) {
                 // All these runs carry the same row text, so the number of the key has to be
                 // added to the trace.
                 SCOPED_TRACE(key);
                 EXPECT_EQ(w.redraws, 0);
                 EXPECT_TRUE(w.calls.empty());
                 // This value and those down to GoToPanelTrigger are what ResetInteractionGlobals
                 // sets; if the reset state changes, these checks change with it.
                 EXPECT_EQ(MapScale, 1000);
                 EXPECT_EQ(ViewAltitude, 30);
                 EXPECT_EQ(ViewAzimuth, 90);
                 EXPECT_EQ(CurrentJD, 2455887.0);
                 EXPECT_EQ(CrossFieldHours, 2);
                 EXPECT_EQ(GoToPanelTrigger, "mouse");
                 EXPECT_EQ(PrinterColoursActive, 0);
                 // Reads each flag through the pointer in the preset table, so a layer added to
                 // that table is covered here without naming it.
                 for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows) EXPECT_EQ(*row.Flag, 0);
                 EXPECT_EQ(ShowFovCircles + ShowDescriptions + ShowPulsars + CrossMode + ShowStarsTo12, 0);
                 for (const char* panel : panels)
                     EXPECT_EQ(Shown(panel), std::string_view(panel) == "Panel140" || std::string_view(panel) == "Panel23")
                         << panel;
                 // The state above only sets visibility, so an entry in either store would mean
                 // that the key wrote text lines or changed a check box.
                 EXPECT_TRUE(ControlStore().Lines.empty());
                 EXPECT_TRUE(ControlStore().Checked.empty());
             }});
    }
}

// The key table asks the registry which command a key runs: a key bound elsewhere runs that
// command, and a key the registry does not bind runs nothing, whatever the table's rows say.
TEST_F(Keys, AKeyRunsTheCommandTheRegistryBindsToIt) {
    // The window is made before the registry is cleared. The other way round, the bindings that
    // come with the window would be back, and Q, M and End would run their usual commands.
    ResetInteractionGlobals();
    W w;
    cmd::TCommandRegistry& registry = cmd::CommandRegistry();
    registry.Clear();
    int ran = 0;
    registry.Register("StandIn", [&ran] { ++ran; });
    registry.Describe("StandIn", {"Zastępca", "Stand-in", {'Q'}});
    LimitMagnitudes.Ngc = 12.5;
    for (uint16_t key : {uint16_t('Q'), uint16_t('M'), uint16_t(vcl::VK_END)}) w.FormKeyDown(key, {});
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(LimitMagnitudes.Ngc, 12.5);  // not the table's row of Q
    // Would be 1 if M had fallen back to its table row; in the same way End would have set the
    // scale below to 250.
    EXPECT_EQ(ShowMessier, 0);
    EXPECT_EQ(MapScale, 1000);
    EXPECT_EQ(w.redraws, 0);
}

// The shift state is passed to FormKeyDown beside the key, and the letter must have the same
// effect as when pressed alone. One key is tried with each modifier.
TEST_F(Keys, ShiftAndCtrlMakeNoDifference) {
    Run({"Shift-M", 'M', nullptr, [](W&) { EXPECT_EQ(ShowMessier, 1); }}, vcl::ssShift);
    Run({"Ctrl-N", 'N', nullptr, [](W&) { EXPECT_EQ(ShowNgc, 1); }}, vcl::ssCtrl);
}

// Starts with layers, the distance tool and tracking switched on, so that clearing is visible, and
// with boxes ticked, so that the preset is visible too. What ends up on after the key is what the
// ticked boxes ask for, not what was on before.
TEST_F(Keys, HomeClearsTheDisplaySetsItsPresetAndShowsTheBaseViewFacingTheSite) {
    Run({"Home", vcl::VK_HOME,
         [](W&) {
             SiteHomeAzimuth = 40;
             LimitMagnitudes.Ngc = 11;
             ShowNgc = ShowMessier = ShowPulsars = ShowMeteorShowers = 1;
             DistanceMeasuring.On = 1;
             Show("Panel11");
             TrackTarget = 1;
             controls::SetChecked("CheckBox1", true);
             controls::SetChecked("CheckBox30", true);  // star names
             controls::SetChecked("CheckBox41", true);  // Messier
             controls::SetChecked("CheckBox58", true);  // the W preset's: not used here
         },
         [](W& w) {
             EXPECT_EQ(StarNameMode, 1);
             // On before the key and on after it, but by way of CheckBox41: the clearing takes the
             // layer off and the preset sets it again. NGC, which was on as well but has no ticked
             // box here, stays off.
             EXPECT_EQ(ShowMessier, 1);
             EXPECT_EQ(ShowNgc, 0);
             EXPECT_EQ(ShowPulsars, 0);
             EXPECT_EQ(ShowMeteorShowers, 0);
             EXPECT_EQ(BayerMode, 0);
             EXPECT_EQ(DistanceMeasuring.On, 0);
             EXPECT_FALSE(Shown("Panel11"));  // the distance tool's panel goes with it
             EXPECT_EQ(TrackTarget, 0);
             EXPECT_FALSE(controls::IsChecked("CheckBox1"));
             EXPECT_EQ(ShowBuildings, 1);
             // The site's home azimuth of 40 plus 90 gives 130, the same turn as in the row for U.
             EXPECT_EQ(ViewAzimuth, 130);
             EXPECT_EQ(ViewAltitude, 25);
             EXPECT_EQ(MapScale, 800);
             EXPECT_EQ(LimitMagnitudes.Ngc, 10);
             EXPECT_EQ(w.redraws, 2);
         }});
}

// The two keys start from a similar state but part in two ways: W applies its check boxes and
// stops tracking, while Space applies no boxes and lets tracking go on.
TEST_F(Keys, WSetsItsPresetAndSpaceOnlyClears) {
    Run({"W", 'W',
         [](W&) {
             ShowMessier = 1;
             TrackTarget = 1;
             controls::SetChecked("CheckBox58", true);  // star names
             controls::SetChecked("CheckBox30", true);  // the Home preset's: not used here
             controls::SetChecked("CheckBox77", true);  // Sun and Moon altitude
         },
         [](W& w) {
             EXPECT_EQ(StarNameMode, 1);
             // Comes from CheckBox77, which is ticked in the state above.
             EXPECT_EQ(ShowLayer73, 1);
             EXPECT_EQ(ShowMessier, 0);
             EXPECT_EQ(TrackTarget, 0);
             // Altitude and scale are still those of the reset state: unlike Home, W does not go
             // to the base view.
             EXPECT_EQ(ViewAltitude, 30);
             EXPECT_EQ(MapScale, 1000);
             EXPECT_EQ(w.redraws, 1);
         }});
    Run({"Space", vcl::VK_SPACE,
         [](W&) {
             ShowMessier = GridMode = ShowComets = 1;
             IridiumFlare.Show = 1;
             TrackTarget = 1;
             // Ticked although Space must not read it: StarNameMode stays 0 below, where the same
             // box gave 1 under W.
             controls::SetChecked("CheckBox58", true);
         },
         [](W& w) {
             EXPECT_EQ(ShowMessier, 0);
             EXPECT_EQ(GridMode, 0);
             EXPECT_EQ(ShowComets, 0);
             EXPECT_EQ(IridiumFlare.Show, 0);
             EXPECT_EQ(StarNameMode, 0);
             EXPECT_EQ(TrackTarget, 1);  // tracking goes on
             EXPECT_EQ(w.redraws, 1);
         }});
}

// Esc closes all that is open in one press, so the runs open several things at once and count the
// redraws over the whole press.
TEST_F(Keys, EscClosesEveryOpenPanelWithARedrawEach) {
    Run({"Esc with three panels", vcl::VK_ESCAPE,
         [](W&) {
             Show("Panel386");
             Show("Panel378");
             Show("Memo17");
             Show("Panel339");
         },
         [](W& w) {
             EXPECT_FALSE(Shown("Panel386"));
             EXPECT_FALSE(Shown("Panel378"));
             EXPECT_FALSE(Shown("Memo17"));
             EXPECT_FALSE(Shown("Panel339"));
             // Four controls were opened and three redraws are expected, so the count does not
             // simply follow the number of controls closed.
             EXPECT_EQ(w.redraws, 3);
         }});
    Run({"Esc with the warning, the distance tool and the information", vcl::VK_ESCAPE,
         [](W&) {
             Show("Panel89");
             Show("Panel126");
             DistanceMeasuring.On = 1;
             DistanceLineHidden = 1;
             Show("Panel11");
             InfoMode = 2;
         },
         [](W& w) {
             EXPECT_FALSE(Shown("Panel89"));
             EXPECT_EQ(DistanceMeasuring.On, 0);
             // Ending the measurement also resets the hidden line, so that the flag does not carry
             // over into the next measurement.
             EXPECT_EQ(DistanceLineHidden, 0);
             EXPECT_FALSE(Shown("Panel11"));
             // The information panel is judged by the call to its close handler, not by whether
             // Panel126 is visible.
             EXPECT_EQ(w.Calls("Panel130Click"), 1);  // the information panel's "Zamknij"
             EXPECT_EQ(w.redraws, 2);
         }});
    Run({"Esc with the star sizes the Julian day showed", vcl::VK_ESCAPE,
         [](W&) {
             for (const char* c : {"Label43", "Label44", "Edit10", "Edit11"}) Show(c);
         },
         [](W&) {
             for (const char* c : {"Label43", "Label44", "Edit10", "Edit11"}) EXPECT_FALSE(Shown(c)) << c;
         }});
    // With no panel of its own to close, Esc must not redraw the map. Panel426, which Run opens
    // before each key, is still closed here and adds nothing to the count.
    Run({"Esc with nothing open", vcl::VK_ESCAPE, nullptr, [](W& w) { EXPECT_EQ(w.redraws, 0); }});
}

}  // namespace
