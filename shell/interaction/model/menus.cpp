// The menus of the main window: the top bar, the icon bar, the MENU and FUNKCJE panels and
// the function tiles, the show and hide rules between them, and the launchers behind their
// entries. Web pages and files are opened through the platform's opener, which opens only
// http(s) addresses and files of the program folder; its answer is not checked.
#include <algorithm>

#include "core/commands.h"
#include "state/edited_memos.h"
#include "state/colours.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/site_files.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/controls.h"
#include "objects/model/variable_stars.h"
#include "skymap/model/redraw_state.h"
#include "vcl/gui/types.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace interaction {

// The program has no web site of its own: the "home page" command opens the program's
// description in the interface language, which ships in the program folder.
std::string ProgramHomePage() { return UiLanguage == "english" ? "./pomoc_vm_eng.txt" : "./pomoc_vm_pol.txt"; }

namespace {
// The satellite-pass site: the folder of its location page.
std::string PassSitePage(const char* page) {
    const std::string location = PassSiteLocationPage;
    return location.substr(0, location.rfind('/') + 1) + page;
}
}  // namespace

std::string StarlinkPassesPage() { return PassSitePage("StarlinkLaunchPasses.aspx?"); }
std::string IssPassesPage() { return PassSitePage("PassSummary.aspx?"); }

}  // namespace interaction

namespace {

// The search sub-panels of the GoTo panel.
const char* const SearchPanels[] = {"Panel332", "Panel324", "Panel325", "Panel327", "Panel329",
                                    "Panel330", "Panel331", "Panel376", "Panel377", "Panel378"};

void SetVisible(std::initializer_list<const char*> controls, bool visible) {
    for (const char* control : controls) controls::SetVisible(control, visible);
}

void HideSearchPanels() {
    for (const char* p : SearchPanels) controls::SetVisible(p, false);
}

// Flips a control's visibility; true when it is now shown.
bool Toggle(const char* control) {
    const bool shown = !controls::IsVisible(control);
    controls::SetVisible(control, shown);
    return shown;
}

void Open(const std::string& target) { vcl::Opener().Open("open", target, nullptr); }

// Where the centre's coordinates stand when shown: beside their tile, whose column would
// otherwise stand on their lines, and right of FUNKCJE's extra tiles in their rows while
// those show.
int CoordinatesLeft() {
    const TControlBox coords = controls::GetBounds("Panel116");
    int left = 2 + controls::GetBounds("Panel277").Width + 2;
    for (const char* name : ExtraFunctionTiles) {
        if (!controls::IsVisible(name)) continue;
        const TControlBox t = controls::GetBounds(name);
        if (t.Left >= 0 && t.Top < coords.Top + coords.Height && coords.Top < t.Top + t.Height)
            left = std::max(left, t.Left + t.Width + 2);
    }
    return left;
}

// The coordinates, when shown, moved to their place after the extra tiles came or went.
void PlaceShownCoordinates() {
    if (controls::GetBounds("Panel116").Left >= -50) controls::SetLeft("Panel116", CoordinatesLeft());
}

}  // namespace

void TCelvoInteractionCommands::Button72Click() {
    for (const char* tile : ExtraFunctionTiles) controls::SetVisible(tile, false);
    PlaceShownCoordinates();
}

void TCelvoInteractionCommands::Panel300Click() {
    if (controls::IsVisible("Panel284")) {
        Button72Click();
        RedrawSkyMap();
        return;
    }
    for (const char* tile : ExtraFunctionTiles) controls::SetVisible(tile, true);
    controls::SetVisible("Panel297", true);
    PlaceShownCoordinates();
    // The anchor line beside the column moves clear of the tiles only when the map is drawn
    // again.
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Button131Click() {
    if (controls::IsVisible("Panel140")) {
        SetVisible({"Panel140", "Panel282", "Panel273", "Panel274", "Panel113", "Panel316", "Panel318", "Panel388",
                    "Panel339", "Panel317", "Panel461", "Panel462", "Panel364"},
                   false);
    } else {
        SetVisible({"Panel140", "Panel282", "Panel273"}, true);
        SetVisible({"Panel461", "Panel462"}, CentreReadOutsFit == 1);
        controls::SetVisible("Panel274", false);
    }
}

void TCelvoInteractionCommands::Panel140Click() {
    SetVisible({"Panel140", "Panel282", "Panel273", "Panel274"}, false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel276Click() {
    const int w = WindowWidth();
    const int margin = WindowClientWidth() == w ? 0 : 7;
    const TControlBox bar = controls::GetBounds("Panel275");
    // In view when its left edge lies inside the client area (the out-of-view places, the
    // client width and the outer width, both lie beyond it).
    if (bar.Left < WindowClientWidth() - 9) controls::SetLeft("Panel275", w);  // in view: out
    else controls::SetLeft("Panel275", w - bar.Width - margin);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel275Click() {
    controls::SetLeft("Panel275", WindowClientWidth());
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel277Click() {
    const TControlBox coords = controls::GetBounds("Panel116");
    controls::SetLeft("Panel116", coords.Left < -50 ? CoordinatesLeft() : -coords.Width);
    controls::SetLeft("Panel277", 2);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Image235Click() {
    if (controls::IsVisible("Panel113")) {
        controls::SetVisible("Panel113", false);
        return;
    }
    HideSearchPanels();
    SetVisible({"Panel379", "Panel316"}, false);
    RedrawSkyMap();
    controls::SetVisible("Panel113", true);
}

void TCelvoInteractionCommands::Image137Click() {
    TControls& c = Controls();
    SetVisible({"Panel426", "Panel308", "Panel307"}, false);
    if (GoToPanelTrigger == "key") Toggle("Panel317");
    if (GoToPanelTrigger == "mouse") c.SetVisible("Panel317", true);
    if (!c.IsVisible("Panel317")) {
        c.SetVisible("Panel339", false);
        HideSearchPanels();
        c.SetVisible("Panel379", false);
        SetTimerEnabled(interaction::PeriodicRedrawTimer, true);
    }
    GoToPanelTrigger = "key";
    if (c.IsVisible("Panel317")) {
        SetVisible({"Panel339", "Panel318", "Panel316"}, false);
        RedrawSkyMap();
        SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    }
}

void TCelvoInteractionCommands::Panel439Click() {
    controls::SetVisible("Panel426", false);
    controls::SetVisible("Panel339", true);
    SetVisible({"Panel317", "Panel318"}, false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Label185Click() {
    Button72Click();
    RedrawSkyMap();
    ToggleThanksPanel();
}

void TCelvoInteractionCommands::Image159Click() {
    controls::SetVisible("Panel318", false);
    ToggleThanksPanel();
}

void TCelvoInteractionCommands::ToggleThanksPanel() {
    ThanksPanelOn = 1 - ThanksPanelOn;
    controls::SetColour("Shape47", ThanksPanelOn == 1 ? 34901 : 64);
    if (ThanksPanelOn == 1) {
        controls::SetVisible("Panel103", true);
        return;
    }
    controls::SetVisible("Panel103", false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel103Click() {
    controls::SetVisible("Panel103", false);
    ThanksPanelOn = 0;
    RedrawSkyMap();
}

void TCelvoInteractionCommands::NightDaySwitch() {
    // As the key 4 switches: by night the white-background warning asks first; by day the
    // switch is made and the map drawn again by night at once.
    const bool toNight = DisplayMode == 2;
    RunCommand("Label180Click");
    if (toNight) controls::SetVisible("Panel339", false);
}

void TCelvoInteractionCommands::Image88Click() {
    NightDaySwitch();
    RunCommand("Button4Click");
}

void TCelvoInteractionCommands::Panel444Click() { NightDaySwitch(); }

void TCelvoInteractionCommands::Image241Click() {
    Label5Click();
    MinimiseWindow();
}

void TCelvoInteractionCommands::Image318Click() {
    // The generator works in the print colours and may move the map centre and the cross
    // field; all of them come back.
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    ShowStarsTo12 = 0;
    SavedCentre = {CentreRA, CentreDec, CrossFieldHours};
    PrinterColoursActive = 0;
    RunCommand("Image232Click");
    EphemerisAvailable = 0;
    for (const char* box : {"CheckBox51", "CheckBox52", "CheckBox53", "CheckBox54", "CheckBox55"})
        if (controls::IsChecked(box)) EphemerisAvailable = 1;
    ShowChartGenerator();
    PrinterColoursActive = 0;
    RunCommand("Button75Click");
    CentreRA = SavedCentre.RA;
    CentreDec = SavedCentre.Dec;
    CrossFieldHours = SavedCentre.CrossFieldHours;
    SetTimerEnabled(interaction::PeriodicRedrawTimer, true);
}

void TCelvoInteractionCommands::Label134Click() {
    Button72Click();
    RunCommand("DropStayOnTop");
    ShowSaturnWindow();
    RedrawSkyMap();
}

void TCelvoInteractionCommands::DailyChart() {
    Button72Click();
    controls::SetColour("Panel54", DisplayMode == 2 ? static_cast<uint32_t>(vcl::clSkyBlue) : 0u);
    controls::SetVisible("Panel54", true);
    RunCommand("Button18Click");
    controls::SetVisible("Panel54", false);
    controls::SetColour("Panel54", 0);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Image172Click() {
    SetVisible({"Panel318", "Panel321"}, false);
    DailyChart();
}

void TCelvoInteractionCommands::Image30Click() { DailyChart(); }

void TCelvoInteractionCommands::Panel54Click() { controls::SetVisible("Panel54", false); }

void TCelvoInteractionCommands::Image106Click() {
    controls::SetVisible("Panel248", true);
    RunCommand("DropStayOnTop");
    Open(MapPictureFile);  // the name the redraw writes
}

void TCelvoInteractionCommands::Image114Click() {
    controls::SetVisible("Panel248", true);
    RunCommand("DropStayOnTop");
    Open(interaction::ProgramHomePage());
}

void TCelvoInteractionCommands::Image158Click() {
    controls::SetVisible("Panel339", false);
    HideSearchPanels();
    controls::SetVisible("Panel458", false);
    Open(interaction::StarlinkPassesPage());
    controls::SetVisible("Panel379", true);  // ready for the copied table
}

void TCelvoInteractionCommands::Image403Click() {
    TControls& c = Controls();
    c.SetVisible("Panel339", false);
    HideSearchPanels();
    c.SetVisible("Panel379", false);
    c.SetEnabled("Button143", !c.GetText("Edit114").empty());
    Open(interaction::IssPassesPage());
    c.SetVisible("Panel458", true);  // ready for the copied table
}

void TCelvoInteractionCommands::Panel248Click() {
    controls::SetVisible("Panel248", false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Image260Click() { Shape89MouseDown(); }

void TCelvoInteractionCommands::Memo25Click() {
    controls::SetVisible("Memo25", false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel105Click() {
    controls::SetVisible("Panel113", true);
    controls::SetVisible("Panel105", false);
    RedrawSkyMap();
}

// --- MENU panel ---------------------------------------------------------------------------

void TCelvoInteractionCommands::Image138Click() {
    controls::SetVisible("Panel318", true);
    controls::SetVisible("Panel339", false);
}

void TCelvoInteractionCommands::Image168Click() {
    controls::SetVisible("Panel318", false);
    RedrawSkyMap();
    RunCommand("Label20Click");
}

void TCelvoInteractionCommands::Image135Click() {
    Toggle("Panel316");
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel339Click() {
    controls::SetVisible("Panel339", false);
    RedrawSkyMap();
}

// --- FUNKCJE panel ------------------------------------------------------------------------

void TCelvoInteractionCommands::Image95Click() {
    if (!controls::IsVisible("Memo1")) {
        RunCommand("Label42Click");
        return;
    }
    CloseSideMemo();
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Image169Click() {
    SetVisible({"Panel318", "Panel321"}, false);
    Astro()->Button59Click();
}

void TCelvoInteractionCommands::Image173Click() {
    SetVisible({"Panel318", "Panel321", "Panel426"}, false);
    TrackTarget = 0;
    ViewAltitude = 89.9998L;
    MapScale = 250;
    RunCommand("Image70Click");
}

void TCelvoInteractionCommands::Image163Click() {
    controls::SetVisible("Panel318", false);
    RunCommand("Label126Click");
}

void TCelvoInteractionCommands::Image162Click() {
    controls::SetVisible("Label455", false);
    controls::SetVisible("Panel270", true);
}

void TCelvoInteractionCommands::Image160Click() {
    TControls& c = Controls();
    c.SetVisible("Label457", false);
    Button72Click();
    c.SetValue("SpinEdit1", static_cast<int32_t>(vcl::Round(WorkDateTime.Year)));
    c.SetValue("SpinEdit2", static_cast<int32_t>(vcl::Round(WorkDateTime.Month)));
    c.SetText("Label401", SiteTitle);
    if (!Toggle("Panel257")) RedrawSkyMap();
}

void TCelvoInteractionCommands::Image252Click() { controls::SetVisible("Panel350", true); }

void TCelvoInteractionCommands::ShowVariableList(const char* list) {
    controls::SetVisible("Panel350", false);
    const std::string_view name = list;
    if (name == "ListBox26" || name == "ListBox27")
        objects::ShowMinimaList(list);  // from the displayed date on
    else
        controls::SetVisible(list, true);
}

void TCelvoInteractionCommands::Image154Click() {
    if (!Toggle("Panel210")) RedrawSkyMap();
}

void TCelvoInteractionCommands::Image219Click() {
    controls::SetVisible("Panel318", false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::Panel318Click() {
    SetVisible({"Panel318", "Panel321", "Panel339"}, false);
    RedrawSkyMap();
}

// --- icon bar -----------------------------------------------------------------------------

void TCelvoInteractionCommands::Image93Click() {
    Button72Click();
    RedrawSkyMap();
    if (!Toggle("Panel210")) RedrawSkyMap();
}

void TCelvoInteractionCommands::Image100Click() { Astro()->Button59Click(); }

void TCelvoInteractionCommands::Image117Click() {
    Button72Click();
    RedrawSkyMap();
    if (!Toggle("Panel260")) RunCommand("Panel260Click");
}

void TCelvoInteractionCommands::Image118Click() {
    Button72Click();
    RedrawSkyMap();
    controls::SetVisible("Panel270", true);
}

// --- the settings panel's hemisphere switches ---------------------------------------------

void TCelvoInteractionCommands::Panel90Click() {
    controls::SetText("Panel90", controls::GetText("Panel90") == "N" ? "S" : "N");
}

void TCelvoInteractionCommands::Panel91Click() {
    controls::SetText("Panel91", controls::GetText("Panel91") == "W" ? "E" : "W");
}
