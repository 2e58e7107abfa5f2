// The key table of the main window. Every row whose key matches runs, in the order of the
// table, so a key with several rows does all of them; Shift, Ctrl and Alt make no
// difference. The digits 9 and 7 each do one thing: 9 steps the instant back by the
// animation step (0 steps it forward) and 7 sets the clock time; they leave the field of the
// centre cross alone.
#include "core/commands.h"
#include "appearance/model/appearance_part.h"
#include "state/edited_memos.h"
#include "state/control_checks.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/controls.h"
#include "skymap/model/commands.h"
#include "skymap/model/display_flags.h"
#include "timectl/model/time_control.h"
#include "state/display_switches.h"
#include "state/map_layers.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace interaction {

const TKeyPresetRow KeyPresetRows[20] = {
    {"CheckBox30", "CheckBox58", &StarNameMode},
    {"CheckBox31", "CheckBox59", &BayerMode},
    {"CheckBox32", "CheckBox60", &ShowFlamsteed},
    {"CheckBox33", "CheckBox61", &ConstellationNameMode},
    {"CheckBox34", "CheckBox67", &HorizonMode},
    {"CheckBox35", "CheckBox62", &GridMode},
    {"CheckBox36", "CheckBox63", &ShowEcliptic},
    {"CheckBox37", "CheckBox64", &ShowConstellationLines},
    {"CheckBox38", "CheckBox65", &ShowConstellationBoundaries},
    {"CheckBox39", "CheckBox66", &ShowAsterisms},
    {"CheckBox41", "CheckBox68", &ShowMessier},
    {"CheckBox42", "CheckBox69", &ShowNgc},
    {"CheckBox43", "CheckBox70", &ShowIc},
    {"CheckBox44", "CheckBox71", &ShowCaldwell},
    {"CheckBox45", "CheckBox72", &ShowDoubleStars},
    {"CheckBox46", "CheckBox73", &ShowVariableStars},
    {"CheckBox47", "CheckBox74", &ShowAsteroids},
    {"CheckBox48", "CheckBox75", &ShowComets},
    {"CheckBox49", "CheckBox76", &ShowPlanets},
    {"CheckBox50", "CheckBox77", &ShowLayer73},
};

const uint16_t AnsweredKeys[59] = {
    vcl::VK_F1, vcl::VK_F2, vcl::VK_F3, vcl::VK_F4, vcl::VK_F5, vcl::VK_F6, vcl::VK_F7, vcl::VK_F8, vcl::VK_F9,
    vcl::VK_LEFT, vcl::VK_RIGHT, vcl::VK_UP, vcl::VK_DOWN, vcl::VK_PRIOR, vcl::VK_NEXT, vcl::VK_HOME, vcl::VK_END,
    vcl::VK_SPACE, vcl::VK_DELETE, vcl::VK_ESCAPE, vcl::VK_RETURN, vcl::VK_LWIN, vcl::VK_RWIN,
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W',
    'X', 'Y', 'Z', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

}  // namespace interaction

namespace {

// The panels Esc closes one by one, each with its own redraw (Panel340 is listed twice).
const char* const EscPanels[] = {
    "Panel386", "Panel424", "Panel375", "Memo4",    "Memo26",   "Panel388", "Panel266", "Panel207", "Memo1",
    "Panel318", "Panel374", "Panel340", "Panel355", "Panel378", "Panel379", "Panel458", "Panel376", "Panel377",
    "Panel341", "Panel317", "Panel112", "Panel340", "Memo10",   "Panel274", "Panel41",  "Panel12",
    "Panel127", "Panel103", "Panel308", "Panel270", "Panel307", "Panel260", "Panel85",  "Panel106",
    "Panel240", "Panel257", "Panel302", "Panel113", "Panel316", "Panel333", "Panel339", "Panel320",
    "ListBox28", "ListBox30", "ListBox32", "ListBox31", "ListBox26", "ListBox27", "Panel117", "Panel10",
    "Panel324", "Panel325", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332"};

}  // namespace

void TCelvoInteractionCommands::CapNgcLimit() {
    if (LimitMagnitudes.Ngc <= 10) return;
    LimitMagnitudes.Ngc = 10;
    TControls& c = Controls();
    c.SetText("Edit21", "10");
    c.SetText("Edit40", "10");
    c.SetText("Label483", "10");
}

void TCelvoInteractionCommands::ClearDisplay(bool stopTracking) {
    for (TMapLayer& layer : MapLayers()) *layer.Switch = 0;
    for (int32_t* flag : {&ShowFlamsteed, &StarLabelSwitch, &ConstellationNameMode, &ShowEcliptic, &HorizonMode,
                          &BayerMode, &ShowImageMarkers, &ShowUserObjects, &ShowFovCircles,
                          &ShowConstellationBoundaries, &ShowBigAsterisms, &ShowEphemeris})
        *flag = 0;
    controls::SetChecked("CheckBox1", false);  // "wsp rów"
    for (int32_t* flag : {&GridMode, &ShowDeepStarLabels, &ShowConstellationLines, &ShowMeteorShowers, &ShowBuildings})
        *flag = 0;
    controls::SetChecked("CheckBox29", false);  // the camera frame
    DistanceMeasuring.On = 0;
    DistanceLineHidden = 0;
    IridiumFlare.Show = 0;
    if (stopTracking) TrackTarget = 0;
}

void TCelvoInteractionCommands::HomePreset() {
    CapNgcLimit();
    controls::SetVisible("Panel426", false);
    ClearDisplay(true);
    ShowBuildings = 0;
    if (TSkyMapCommands* map = SkyMap()) map->Label186Click();  // face the site's direction
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows)
        *row.Flag = controls::IsChecked(row.HomeCheckBox) ? 1 : 0;
    if (TSkyMapCommands* map = SkyMap()) map->Label171Click();  // the base view
}

void TCelvoInteractionCommands::WPreset() {
    ClearDisplay(true);
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows)
        *row.Flag = controls::IsChecked(row.WCheckBox) ? 1 : 0;
    Astro()->Redraw();
}

void TCelvoInteractionCommands::CloseOpenPanels() {
    TControls& c = Controls();
    auto close = [&](const char* control) {
        if (!c.IsVisible(control)) return;
        // The news panel asks first when its anniversary editor holds unsaved changes.
        if (std::string_view(control) == "Panel386" && TimeControl()) return TimeControl()->Image339Click();
        if (std::string_view(control) == "Memo1") CloseSideMemo();
        c.SetVisible(control, false);
        if (std::string_view(control) == "Panel378") c.SetVisible("Memo17", false);
        Astro()->Redraw();
    };
    if (c.IsVisible("Panel89")) RunCommand("Label179Click");  // the mode warning answered "no"
    close("Panel357");
    close("Panel359");
    close("Panel351");  // the tips, whose read-only text may hold the focus
    if (DistanceMeasuring.On == 1) {
        DistanceMeasuring.On = 0;
        DistanceLineHidden = 0;
        Astro()->Redraw();
    }
    for (const char* control : EscPanels) close(control);
    if (c.IsVisible("Panel126")) RunCommand("Panel130Click");
    close("Panel210");
}

void TCelvoInteractionCommands::FormKeyDown(uint16_t& key, vcl::TShiftState) {
    TControls& c = Controls();
    TSkyMapCommands* map = SkyMap();
    TCelvoTimeControl* time = TimeControl();
    const uint16_t k = key;
    auto sky = [map](void (TSkyMapCommands::*command)()) {
        if (map) (map->*command)();
    };
    auto informationShown = [&c] { return c.IsVisible("Panel126"); };

    c.SetVisible("Panel426", false);
    if (k == vcl::VK_F1) {
        c.SetVisible("Panel375", true);
        SetKeyPreview(false);
    }
    if (k == vcl::VK_F2) RunCommand("Label20Click");
    if (k == vcl::VK_F3) Image169Click();
    if (k == vcl::VK_F4) RunCommand("Label221Click");
    if (k == vcl::VK_F5) RunCommand("Label190Click");
    if (k == vcl::VK_F6) RunCommand("Label165Click");
    if (k == vcl::VK_F7) RunCommand("Button62Click");
    if (k == vcl::VK_F8)
        if (TCelvoAppearance* a = Appearance()) a->Image232Click();
    if (k == vcl::VK_F9 && F9KeyArmed == 1) c.SetVisible("Panel428", true);
    if (k == vcl::VK_RIGHT) sky(&TSkyMapCommands::Label170Click);
    if (k == vcl::VK_LEFT) sky(&TSkyMapCommands::Label169Click);
    if (k == vcl::VK_UP) sky(&TSkyMapCommands::Button35Click);
    if (k == vcl::VK_DOWN) sky(&TSkyMapCommands::Button36Click);
    if (k == vcl::VK_RIGHT || k == vcl::VK_LEFT || k == vcl::VK_UP || k == vcl::VK_DOWN) c.SetVisible("Panel426", false);
    if (k == vcl::VK_DELETE) Button131Click();
    if (k == vcl::VK_HOME) HomePreset();
    if (k == 'W') WPreset();
    if (k == vcl::VK_END) {
        c.SetVisible("Panel426", false);
        TrackTarget = 0;
        ViewAltitude = 89.9998L;
        MapScale = 250;
        Astro()->Redraw();
    }
    if (k == 'G') {
        GoToPanelTrigger = "key";
        Image137Click();
    }
    if (k == 'U') sky(&TSkyMapCommands::Label186Click);
    if (k == 'I') sky(&TSkyMapCommands::Label48Click);
    if (k == vcl::VK_RWIN && !informationShown()) sky(&TSkyMapCommands::Label16Click);
    if (k == 'A' && !informationShown()) sky(&TSkyMapCommands::Label14Click);
    if (k == 'T') sky(&TSkyMapCommands::Label10Click);
    if (k == vcl::VK_LWIN) sky(&TSkyMapCommands::Label15Click);
    if (k == 'K') sky(&TSkyMapCommands::Label12Click);
    if (k == 'Z') sky(&TSkyMapCommands::Label51Click);
    if (k == 'F' && informationShown()) RunCommand("Button97Click");
    if (k == 'F') {
        RunCommand("Label101Click");
        c.SetVisible("Panel317", false);
    }
    if (k == 'B') sky(&TSkyMapCommands::Label11Click);
    if (k == 'N') sky(&TSkyMapCommands::Label13Click);
    if (k == vcl::VK_RETURN && c.IsVisible("Panel89")) RunCommand("Label178Click");
    if (k == vcl::VK_RETURN && c.IsVisible("Panel23")) {
        c.SetVisible("Panel23", false);
        Astro()->Redraw();
    }
    if (k == vcl::VK_ESCAPE) CloseOpenPanels();
    if (k == 'M' && !informationShown()) sky(&TSkyMapCommands::Label47Click);
    if (k == 'M' && InfoMode == 1) sky(&TSkyMapCommands::Label47Click);
    if (k == '0' && time) time->Image316Click();  // one animation step forward
    if (k == '9' && time) time->Image315Click();  // one animation step back
    if (k == 'E') RunCommand("Image156Click");
    if (k == 'J') RunCommand("Label115Click");
    if (k == 'S' && !informationShown()) Image235Click();
    if (k == 'L') Image135Click();
    if (k == 'O' && informationShown()) {
        c.SetVisible("Panel127", true);
        c.SetVisible("Panel126", false);
    }
    if (k == 'H') sky(&TSkyMapCommands::Label30Click);
    if (k == 'Y') sky(&TSkyMapCommands::Label191Click);
    if (k == 'X') sky(&TSkyMapCommands::Label9Click);
    if (k == 'R') RunCommand("Image266Click");
    if (k == 'C') sky(&TSkyMapCommands::Image101Click);
    if (k == 'V') sky(&TSkyMapCommands::Label60Click);
    if (k == 'O') Image163Click();
    if (k == 'D') sky(&TSkyMapCommands::Label61Click);
    if (k == '1') sky(&TSkyMapCommands::Image60Click);
    if (k == '4') RunCommand("Label180Click");
    if (k == '5' && DisplayMode == 2) RunCommand("Image59Click");
    if (k == '6' && time) time->Panel282Click();  // the time-and-position panel
    if (k == '6' && NightVisObjMode == 1) c.SetVisible("Panel428", true);
    if (k == '2' && DisplayMode == 2) RunCommand("Image204Click");
    if (k == '7') {  // the date picker takes the clock time and applies it
        RunCommand("Panel337Click");
        RunCommand("Panel335Click");
    }
    if (k == 'P') sky(&TSkyMapCommands::Label142Click);
    if (k == vcl::VK_SPACE) {
        ClearDisplay(false);
        Astro()->Redraw();
    }
    if (k == '3') Image172Click();
    if (k == vcl::VK_NEXT) {
        const interaction::TZoomStep step =
            interaction::ZoomOut(MapScale, WheelZoomFactor, interaction::PageDownLowerBound);
        MapScale = step.Scale;
        if (MapScale < 2000) UpsideDownMap = 0;
        if (step.Redraw) Astro()->Redraw();
    }
    if (k == vcl::VK_PRIOR) {
        const interaction::TZoomStep step = interaction::ZoomIn(MapScale, WheelZoomFactor);
        MapScale = step.Scale;
        if (step.Redraw) Astro()->Redraw();
    }
    if (k == 'S' && InfoMode == 2 && TextSearchActive == 0) RunCommand("Button20Click");
    if (k == 'M' && InfoMode == 2 && TextSearchActive == 0) RunCommand("Button21Click");
    if (k == 'A' && informationShown() && TextSearchActive == 0) RunCommand("Button24Click");
    if (k == 'Q') {
        CapNgcLimit();
        if (time) time->Image304Click();  // tracking off, the base view
        c.SetVisible("Panel426", false);
    }
    if (k == '8') {
        if (c.IsVisible("Memo1")) {
            CloseSideMemo();
            Astro()->Redraw();
        } else {
            RunCommand("Label42Click");
        }
    }
}
