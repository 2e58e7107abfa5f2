// A main window without Qt for the interaction handlers: the shared procedures, the sky map's
// commands, the time control, the colour commands and the interaction part, with the redraws
// counted, the timers recorded and every handler of a part not built yet recorded by name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "state/colour_files.h"
#include "state/site_files.h"
#include "core/celvo_astro.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/control_store.h"
#include "skymap/model/commands.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "tests/runtime/temp_folder.h"
#include "tests/shell_interaction/view_commands.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "timectl/model/time_control.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"

class TInteractionWindow : public TCelvoAstro,
                           public TSkyMapCommands,
                           public TCelvoTimeControl,
                           public TCelvoAppearance,
                           public TCelvoInteractionCommands {
public:
    int width = 1000, height = 700, outerWidth = 1000;
    int redraws = 0;
    bool timerOn[13] = {};
    bool keyPreview = true;
    bool crossCursor = false;
    bool minimised = false;
    int saturnShown = 0, generatorShown = 0;
    std::vector<std::string> calls;  // handlers of parts not built yet, in order
    // What a redraw saw of the information pick.
    std::vector<TInfoClick> picksAtRedraw;

    TInteractionWindow() { SetAstro(this); }
    ~TInteractionWindow() override { SetAstro(nullptr); }

    int Calls(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

    // The redraw as far as these handlers see it: counted, the pick noted.
    void Redraw() override {
        ++redraws;
        picksAtRedraw.push_back(InfoClick);
    }
    void RequestRedraw() override { Redraw(); }
    int MapClientWidth() override { return width; }
    int MapClientHeight() override { return height; }
    void SetTimerEnabled(int timer, bool enabled) override { timerOn[timer] = enabled; }

    // The view commands the time control calls, as the main window forwards them.
    VELMORA_FORWARD_VIEW_COMMANDS
    // One handler for the MENU panel's background and one for the colour editor, as the
    // main window has.
    void Panel339Click() override { TCelvoInteractionCommands::Panel339Click(); }
    void Label279Click() override { calls.push_back("Label279Click"); }
    // The date picker's clock and set steps are the time control's, as in the main window.
    void Panel337Click() override { TCelvoTimeControl::Panel337Click(); }
    void Panel335Click() override { TCelvoTimeControl::Panel335Click(); }
    // The information panel's captions and timers are the sky map's, as in the main window.
    void Label65Click() override { TSkyMapCommands::Label65Click(); }

    // TCelvoInteractionCommands: the window.
    int WindowClientWidth() const override { return width; }
    int WindowClientHeight() const override { return height; }
    int WindowWidth() const override { return outerWidth; }
    void SetKeyPreview(bool on) override { keyPreview = on; }
    void SetMapCursor(bool cross) override { crossCursor = cross; }
    void MinimiseWindow() override { minimised = true; }
    void ShowSaturnWindow() override { ++saturnShown; }
    void ShowChartGenerator() override {
        ++generatorShown;
        CentreRA = 1;  // each chart moves the centre and the cross field
        CentreDec = -10;
        CrossFieldHours = 3.5;
    }

#define RECORD(name) \
    void name() override { calls.push_back(#name); }
    RECORD(Label2Click) RECORD(Label4Click) RECORD(Button4Click) RECORD(Image85Click) RECORD(Label324Click)
    RECORD(Panel449Click) RECORD(Panel450Click) RECORD(Label73Click) RECORD(Image71Click) RECORD(Image61Click)
    RECORD(Image89Click) RECORD(Image59Click) RECORD(Image337Click) RECORD(Label20Click) RECORD(Label221Click)
    RECORD(Label190Click) RECORD(Label165Click) RECORD(Button62Click) RECORD(Label180Click) RECORD(Label178Click)
    RECORD(Image266Click) RECORD(Image155Click) RECORD(Image156Click) RECORD(Label115Click) RECORD(Label101Click)
    RECORD(Label42Click) RECORD(Label126Click) RECORD(Label23Click) RECORD(Image70Click) RECORD(Image204Click)
    RECORD(Image157Click) RECORD(Image165Click) RECORD(Image166Click)
    RECORD(Image167Click) RECORD(Image107Click) RECORD(Image108Click) RECORD(Image116Click) RECORD(Panel143Click)
    RECORD(Panel284Click) RECORD(Panel298Click) RECORD(Panel299Click)
    RECORD(Panel260Click) RECORD(Button18Click) RECORD(Button20Click) RECORD(Button21Click) RECORD(Button24Click)
    RECORD(Button25Click) RECORD(Button97Click) RECORD(Button98Click) RECORD(Button140Click) RECORD(Panel50Click)
    RECORD(Panel51Click) RECORD(Panel130Click)
#undef RECORD
};

// The globals these handlers read, at one known state, and the controls store empty.
inline void ResetInteractionGlobals() {
    ResetTimeControlGlobals();
    ControlStore().Clear();
    SetControls(nullptr);
    UpsideDownMap = 0;
    ShowStarsTo12 = 0;
    InfoMode = 0;
    CrossMode = 0;
    InfoBoxSize = 15;
    InfoClick = {};
    DistanceMeasuring = {};
    DistancePoint = {};
    SuspendPeriodicRedraw = 0;
    KeepTimer8 = 0;
    WheelUpCount = WheelDownCount = 0;
    WheelNotchDivider = 1;
    WheelZoomFactor = 1.1;
    PrinterColoursActive = 0;
    AlwaysNightSky = 0;
    DisplayMode = 1;
    NightVisObjMode = 0;
    F9KeyArmed = 0;
    TextSearchActive = 0;
    GoToPanelTrigger = "mouse";
    ThanksPanelOn = 0;
    StopwatchCount = 0;
    StopwatchDirection = 1;
    CrossFieldHours = 2;
    LimitMagnitudes = TLimitMagnitudes{};
    LastClickX = LastClickY = 0;
    TargetTitle.clear();
    BaseViewAltitude = 25;
    BaseViewScale = 800;
    SiteHomeAzimuth = 0;
    for (int32_t* flag : {&ShowNgc, &StarNameMode, &ShowFlamsteed, &ShowVariableStars, &ShowDoubleStars,
                          &ShowCaldwell, &StarLabelSwitch, &ConstellationNameMode, &ShowEcliptic, &HorizonMode,
                          &BayerMode, &ShowIc, &ShowMessier, &ShowImageMarkers, &ShowDarkNebulae, &ShowPalomar,
                          &ShowCollinder, &ShowMelotte, &ShowHerschel, &ShowUserObjects, &ShowAsterisms,
                          &ShowFovCircles, &ShowGalaxyClusters, &ShowCarbonStars, &ShowConstellationBoundaries,
                          &ShowBigAsterisms, &ShowAsteroids, &ShowEphemeris, &ShowComets, &GridMode, &ShowPulsars,
                          &ShowDeepStarLabels, &ShowConstellationLines, &ShowMeteorShowers, &ShowBuildings,
                          &ShowDescriptions, &ShowPlanets, &ShowLayer73, &IridiumFlare.Show})
        *flag = 0;
}
