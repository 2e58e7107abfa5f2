// The start-up window choices and their files, the window geometry switch and the Home and
// W key presets.
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_file_readers.h"
#include "shell/settings/model/settings_commands.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "state/startup_files.h"
#include "core/commands.h"

namespace settings {

const char* const StartChoicesFile = "./startmax.txt";
const char* const WindowSizeFile = "./hd.txt";
const char* const HomeKeyFile = "./home_key.txt";
const char* const WKeyFile = "./w_key.txt";

const char* const StartChoiceButtons[10] = {"",           "RadioButton28", "RadioButton29", "RadioButton30",
                                            "RadioButton31", "RadioButton32", "RadioButton33", "RadioButton34",
                                            "RadioButton35", "RadioButton36"};

void WriteStartChoices(const std::array<bool, 10>& choices) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 9; ++i) lines.push_back(choices[static_cast<size_t>(i)] ? "1" : "0");
    vcl::WriteAllLines(StartChoicesFile, lines);
}

void WriteWindowSizes(int32_t width, int32_t height, int32_t currentWidth, int32_t currentHeight) {
    vcl::WriteAllLines(WindowSizeFile, {vcl::IntToStr(width), vcl::IntToStr(height), vcl::IntToStr(currentWidth),
                                        vcl::IntToStr(currentHeight)});
}

}  // namespace settings

namespace {

// A window size typed into `edit`; a refusal names the field in the language in force.
int32_t SizeField(const char* polish, const char* english, const char* edit) {
    try {
        return vcl::StrToInt(controls::GetText(edit));
    } catch (const vcl::EConvertError& e) {
        throw vcl::EConvertError(std::string(UiLanguage == "english" ? english : polish) + ": " + e.what());
    }
}

// One preset file from its twenty check boxes, in the order of the preset rows.
void WriteKeyPreset(const char* file, const char* interaction::TKeyPresetRow::*box) {
    std::vector<std::string> lines;
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows)
        lines.push_back(controls::IsChecked(row.*box) ? "1" : "0");
    vcl::WriteAllLines(file, lines);
}

}  // namespace

// --- start-up settings panel ----------------------------------------------------------------

void TCelvoSettingsCommands::CheckStartChoice(int line) { controls::SetChecked(settings::StartChoiceButtons[line], true); }

void TCelvoSettingsCommands::Button133Click() {
    const TWindowGeometry g = CurrentGeometry();
    controls::SetText("Edit102", vcl::IntToStr(g.Width));
    controls::SetText("Edit103", vcl::IntToStr(g.Height));
}

void TCelvoSettingsCommands::Image389Click() { controls::SetVisible("Panel438", false); }

void TCelvoSettingsCommands::SaveStartChoices() {
    // The start-up reads the chosen size as whole numbers: anything else would stop it there.
    const int32_t width = SizeField("Szerokość okna", "Window width", "Edit102");
    const int32_t height = SizeField("Wysokość okna", "Window height", "Edit103");
    std::array<bool, 10> choices{};
    for (int i = 1; i <= 9; ++i) choices[static_cast<size_t>(i)] = controls::IsChecked(settings::StartChoiceButtons[i]);
    const TWindowGeometry now = CurrentGeometry();
    settings::WriteStartChoices(choices);
    settings::WriteWindowSizes(width, height, now.Width, now.Height);
}

void TCelvoSettingsCommands::Panel404Click() { SaveStartChoices(); }

void TCelvoSettingsCommands::Panel400Click() {
    SaveStartChoices();
    // Read back as the start-up reads them, then lines 4 to 9 applied at once.
    shell::LoadStartChoices();
    const std::vector<std::string> hd = vcl::ReadAllLines(settings::WindowSizeFile);
    for (int i = 0; i < 4; ++i) HdValues[i] = vcl::StrToInt(hd.at(static_cast<size_t>(i)));
    ApplyStartWindowChoices();
}

// --- window geometry switch -------------------------------------------------------------------

void TCelvoSettingsCommands::Image85Click() {
    if (WindowMaximised()) {
        SavedWindowGeometry = shell::ReadWindowGeometry();
        // The place stored on another screen (or shipped for one) fitted to this one: the
        // window and its command bar stay on it.
        int screenWidth = 0, screenHeight = 0;
        ScreenWorkArea(screenWidth, screenHeight);
        RestoreWindow(shell::FitToScreen(SavedWindowGeometry, screenWidth, screenHeight));
        KeepToRightEdge("Panel139");
        KeepToRightEdge("Panel276");
    } else {
        shell::WriteWindowGeometry(CurrentGeometry());
        MaximiseWindow();
        KeepToRightEdge("Panel139");
    }
    RedrawSkyMap();
}

// --- key presets -----------------------------------------------------------------------------

void TCelvoSettingsCommands::Button117Click() {
    WriteKeyPreset(settings::HomeKeyFile, &interaction::TKeyPresetRow::HomeCheckBox);
    controls::SetVisible("Panel374", false);
}

void TCelvoSettingsCommands::Button135Click() {
    WriteKeyPreset(settings::WKeyFile, &interaction::TKeyPresetRow::WCheckBox);
    controls::SetVisible("Panel424", false);
}

void TCelvoSettingsCommands::Panel374Click() { controls::SetVisible("Panel374", false); }

void TCelvoSettingsCommands::Panel424Click() { controls::SetVisible("Panel424", false); }
