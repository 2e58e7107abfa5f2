// The settings panel's small controls, the variable-star filter command, the sky-realism
// switch, the tips panel, the panels that close on a click on themselves and the office
// opener.
#include <cctype>
#include <string>
#include <vector>

#include "core/commands.h"
#include "state/edited_memos.h"
#include "state/colours.h"
#include "state/site_files.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_file_readers.h"
#include "shell/settings/model/settings_commands.h"
#include "skymap/model/limits.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/startup_files.h"
#include "state/view_settings.h"

namespace {

// Each byte of a 0x00BBGGRR colour `by` lower, none below zero.
uint32_t Darker(uint32_t colour, uint32_t by) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t byte = (colour >> shift) & 0xFF;
        out |= (byte > by ? byte - by : 0) << shift;
    }
    return out;
}

}  // namespace

// --- the settings panel's small controls ------------------------------------------------

void TCelvoSettingsCommands::MagnitudePreset(const char* magnitude) {
    controls::SetText("Edit21", magnitude);
    controls::SetText("Edit40", controls::GetText("Edit21"));
}

void TCelvoSettingsCommands::Edit8Click() { controls::SetText("Edit8", controls::GetText("Edit8") == "1" ? "0" : "1"); }

void TCelvoSettingsCommands::Edit41Change() {
    int32_t v = 0;
    if (vcl::TryStrToInt(controls::GetText("Edit41"), v)) BaseViewAltitude = v;
}

void TCelvoSettingsCommands::Edit42Change() {
    int32_t v = 0;
    if (vcl::TryStrToInt(controls::GetText("Edit42"), v)) BaseViewScale = v;
}

void TCelvoSettingsCommands::SpinEdit5Change() { WheelNotchDivider = controls::GetValue("SpinEdit5"); }

void TCelvoSettingsCommands::SpinEdit6Change() { WheelZoomFactor = controls::GetValue("SpinEdit6") / 100.0; }

void TCelvoSettingsCommands::Label83Click() {
    ConstellationAbbrevToggle = 1 - ConstellationAbbrevToggle;
    HideAndRedraw("Panel10");
}

void TCelvoSettingsCommands::Panel137Click() {
    controls::SetVisible("Panel112", false);
    // Closing without saving drops what was typed: the fields show the settings in force.
    ShowStoredSettings();
    HideAndRedraw("Panel10");
}

void TCelvoSettingsCommands::Panel342Click() { controls::SetVisible("Panel343", true); }

void TCelvoSettingsCommands::Panel422Click() { controls::SetVisible("Panel374", true); }

void TCelvoSettingsCommands::Panel423Click() { controls::SetVisible("Panel424", true); }

void TCelvoSettingsCommands::Label695Click() {
    controls::SetVisible("Panel10", false);
    controls::SetVisible("Panel438", true);
}

void TCelvoSettingsCommands::Label82Click() {
    skymap::ShowTheseVariables();  // the filter of Edit20, ShowVariableStars 2
    HideAndRedraw("Panel10");
}

// --- sky realism ---------------------------------------------------------------------------

void TCelvoSettingsCommands::Label324Click() {
    AlwaysNightSky = 1 - AlwaysNightSky;
    shell::ShowSkyModeSwitch();
    RedrawSkyMap();
}

void TCelvoSettingsCommands::Panel449Click() {
    AlwaysNightSky = 1 - AlwaysNightSky;
    shell::ShowSkyModeCaption();
    controls::SetVisible("Panel450", AlwaysNightSky == 1);
    controls::SetVisible("Panel449", AlwaysNightSky != 1);
    RedrawSkyMap();
}

// --- tips panel ----------------------------------------------------------------------------

void TCelvoSettingsCommands::Image263Click() { HideAndRedraw("Panel351"); }

void TCelvoSettingsCommands::Label541Click() {
    controls::SetVisible("Panel351", false);
    controls::SetVisible("Panel10", true);
}

void TCelvoSettingsCommands::Label542Click() { RunCommand("Button81Click"); }  // the next tip

namespace {
// The line of the help's `heading`-th heading (a line of capitals; 0 is the title, the first
// line), or 0 when the text holds fewer.
int HelpHeadingLine(const std::vector<std::string>& lines, int heading) {
    if (heading <= 0) return 0;
    int found = 0;
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        bool letter = false, lower = false;
        for (unsigned char ch : line) {
            if (std::isalpha(ch)) letter = true;
            if (std::islower(ch)) lower = true;
        }
        // Letters beyond ASCII (Polish) count as neither: a heading is told by its ASCII ones.
        if (letter && !lower && ++found == heading) return static_cast<int>(k);
    }
    return 0;
}
}  // namespace

void TCelvoSettingsCommands::ShowProgramHelpAt(int heading) {
    controls::SetVisible("Panel351", false);
    controls::SetVisible("Panel375", true);
    controls::ShowLineAtTop("Memo29", HelpHeadingLine(controls::GetLines("Memo29"), heading));
}

// --- panels closed by a click on themselves --------------------------------------------------

void TCelvoSettingsCommands::HideAndRedraw(const char* control) {
    controls::SetVisible(control, false);
    RedrawSkyMap();
}

void TCelvoSettingsCommands::Memo10Click() { HideAndRedraw("Memo10"); }

void TCelvoSettingsCommands::Memo1DblClick() {
    CloseSideMemo();
    RedrawSkyMap();
}

void TCelvoSettingsCommands::Memo4DblClick() { HideAndRedraw("Memo4"); }

void TCelvoSettingsCommands::Memo26DblClick() { HideAndRedraw("Memo26"); }

void TCelvoSettingsCommands::Memo7Click() { controls::SetVisible("Memo7", false); }

void TCelvoSettingsCommands::Memo2Click() {
    controls::SetVisible("Panel7", false);
    SetTimerEnabled(interaction::BigClockTimer, false);
}

void TCelvoSettingsCommands::Panel23Click() { HideAndRedraw("Panel23"); }

void TCelvoSettingsCommands::Panel213Click() { HideAndRedraw("Panel213"); }

void TCelvoSettingsCommands::Panel416Click() { controls::SetVisible("Panel416", false); }

// --- office --------------------------------------------------------------------------------

void TCelvoSettingsCommands::Image59Click() {
    // The diary first: a diary that cannot be read leaves the timers running.
    shell::ShowDiary();
    for (int timer : {interaction::RedrawOnceTimer, interaction::PeriodicRedrawTimer, interaction::InformationTimer})
        SetTimerEnabled(timer, false);
    shell::ColourOfficeTiles();
    const uint32_t groups = Darker(static_cast<uint32_t>(ColourTable[109]), 8);
    for (const char* panel : {"Panel402", "Panel403", "Panel405"}) controls::SetColour(panel, groups);
    controls::SetVisible("Panel394", true);
}
