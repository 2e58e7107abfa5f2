// The key table of the main window: a key runs the command the registry binds to it (each
// row of the command table, command_table.cpp, binds its key there); Shift, Ctrl and Alt make
// no difference. The presets of Home and W, the clearing of Space and the closing of Esc live
// here.
#include "core/commands.h"
#include "state/edited_memos.h"
#include "state/control_checks.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/controls.h"
#include "skymap/model/display_flags.h"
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
    "Panel324", "Panel325", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332",
    // the star sizes the Julian-day label shows beside the map: shown, their fields held the keys
    "Label43", "Label44", "Edit10", "Edit11"};

// The distance tool switched off takes its panel with it, as the panel's own click does: left
// showing, it would offer to switch off a tool already off, and "odL" would first only hide it.
void HideDistancePanel() {
    controls::SetVisible("Label108", false);
    controls::SetVisible("Panel11", false);
}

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
    HideDistancePanel();
    IridiumFlare.Show = 0;
    if (stopTracking) TrackTarget = 0;
}

void TCelvoInteractionCommands::HomePreset() {
    CapNgcLimit();
    controls::SetVisible("Panel426", false);
    ClearDisplay(true);
    ShowBuildings = 0;
    RunCommand("Label186Click");  // face the site's direction
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows)
        *row.Flag = controls::IsChecked(row.HomeCheckBox) ? 1 : 0;
    RunCommand("Label171Click");  // the base view
}

void TCelvoInteractionCommands::WPreset() {
    ClearDisplay(true);
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows)
        *row.Flag = controls::IsChecked(row.WCheckBox) ? 1 : 0;
    RedrawSkyMap();
}

void TCelvoInteractionCommands::CloseOpenPanels() {
    TControls& c = Controls();
    auto close = [&](const char* control) {
        if (!c.IsVisible(control)) return;
        // The news panel asks first when its anniversary editor holds unsaved changes.
        if (std::string_view(control) == "Panel386") {
            RunCommand("Image339Click");
            return;
        }
        // The settings close as their "Zamknij" closes them: what was typed and not saved goes.
        if (std::string_view(control) == "Panel10") {
            RunCommand("Panel137Click");
            return;
        }
        if (std::string_view(control) == "Memo1") CloseSideMemo();
        c.SetVisible(control, false);
        if (std::string_view(control) == "Panel378") c.SetVisible("Memo17", false);
        RedrawSkyMap();
    };
    if (c.IsVisible("Panel89")) RunCommand("Label179Click");  // the mode warning answered "no"
    close("Panel357");
    close("Panel359");
    close("Panel351");  // the tips, whose read-only text may hold the focus
    if (DistanceMeasuring.On == 1) {
        DistanceMeasuring.On = 0;
        DistanceLineHidden = 0;
        HideDistancePanel();
        RedrawSkyMap();
    }
    for (const char* control : EscPanels) close(control);
    if (c.IsVisible("Panel126")) RunCommand("Panel130Click");
    close("Panel210");
}

void TCelvoInteractionCommands::FormKeyDown(uint16_t& key, vcl::TShiftState) {
    Controls().SetVisible("Panel426", false);
    const std::string command = cmd::CommandRegistry().CommandForKey(key);
    if (!command.empty()) RunCommand(command);
}
