// A main window without Qt for the interaction handlers: the shared procedures, the sky map's
// commands, the time control, the colour commands and the interaction part, with the redraws
// counted, the timers recorded and every handler of a part not built yet recorded by name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/site_files.h"
#include "core/celvo_astro.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "core/commands.h"
#include "state/control_store.h"
#include "skymap/model/commands.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "tests/runtime/temp_folder.h"
#include "skymap/model/registered_commands.h"
#include "appearance/model/registered_commands.h"
#include "shell/interaction/model/registered_commands.h"
#include "timectl/model/registered_commands.h"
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

    TInteractionWindow() {
        SetAstro(this);
        RegisterCommands();
    }
    ~TInteractionWindow() override {
        SetAstro(nullptr);
        cmd::CommandRegistry().Clear();
    }

    int Calls(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

    // The redraw as far as these handlers see it: counted, the pick noted.
    void RequestRedraw() override {
        ++redraws;
        picksAtRedraw.push_back(InfoClick);
    }
    int MapClientWidth() override { return width; }
    int MapClientHeight() override { return height; }
    void SetTimerEnabled(int timer, bool enabled) override { timerOn[timer] = enabled; }
    void ReportMissingPictures(const std::string&) override {}
    void ReportMissingListFiles(const std::string&) override {}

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

    // The commands of the parts this window does not carry, recorded by name unless a test
    // window carries one itself (own); the sky map's information panel, its layer switches,
    // the time control's date picker steps and key steps and the print colours are this
    // window's, as in the main window. The keys and menus are described from the command
    // table as the main window describes them.
    std::map<std::string, std::function<void()>> own;
    void RegisterCommands() {
        cmd::TCommandRegistry& registry = cmd::CommandRegistry();
        registry.Clear();
        for (const char* name : {
                 "Label2Click", "Label4Click", "Button4Click", "Image85Click", "Label324Click",
                 "Panel449Click", "Panel450Click", "Label73Click", "Image71Click", "Image61Click",
                 "Image89Click", "Image59Click", "Image337Click", "Label20Click", "Label221Click",
                 "Label190Click", "Label165Click", "Button62Click", "Label180Click", "Label178Click",
                 "Image266Click", "Image155Click", "Image156Click", "Label115Click", "Label101Click",
                 "Label42Click", "Label126Click", "Label23Click", "Image70Click", "Image204Click",
                 "Image157Click", "Image165Click", "Image166Click", "Image167Click", "Image107Click",
                 "Image108Click", "Image116Click", "Panel143Click", "Panel284Click", "Panel298Click",
                 "Panel299Click", "Panel260Click", "Button18Click", "Button20Click", "Button21Click",
                 "Button24Click", "Button25Click", "Button97Click", "Button98Click", "Button140Click",
                 "Panel50Click", "Panel51Click", "Panel130Click", "Label279Click"}) {
            registry.Register(name, [this, command = std::string(name)] {
                if (const auto found = own.find(command); found != own.end()) found->second();
                else calls.push_back(command);
            });
        }
        registry.Register("Label65Click", [this] { TSkyMapCommands::Label65Click(); });
        // The redraw as the main window has it; the mode warning's "no", the appearance part's.
        registry.Register("Button1Click", [this] { RequestRedraw(); });
        registry.Register("Label179Click", [this] { Label179Click(); });
        // This part's own commands and those of the command table's rows (the MENU panel's
        // background among them).
        RegisterInteractionCommands(*this, registry);
        // The view commands the time control's navigation panel runs, the sky map's.
        RegisterSkyMapViewCommands(*this, registry);
        RegisterSkyMapDisplayCommands(*this, registry);
        RegisterTimeKeyCommands(*this, registry);
        RegisterPrintColourCommands(*this, registry);
        registry.Register("Panel337Click", [this] { TCelvoTimeControl::Panel337Click(); });
        registry.Register("Panel335Click", [this] { TCelvoTimeControl::Panel335Click(); });
        // Any other command the table names, recorded like those above.
        for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
            if (!registry.Has(row.Name))
                registry.Register(row.Name, [this, command = std::string(row.Name)] { calls.push_back(command); });
        DescribeKeysAndMenus(registry);
    }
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
