// A main window without Qt for the settings handlers: the interaction test window (shared
// procedures, sky map commands, time control, colour and site commands, interaction) with the
// settings commands, its window hooks recorded.
#pragma once
#include <string>
#include <vector>

#include "shell/settings/model/settings_commands.h"
#include "tests/shell_interaction/interaction_window.h"
#include "state/startup_files.h"

class TSettingsWindow : public TInteractionWindow, public TCelvoSettingsCommands {
public:
    bool maximised = false;
    TWindowGeometry geometry{1280, 800, 40, 60};  // width, height, top, left
    int startChoicesApplied = 0;
    int bigClockSize = 0;
    std::vector<std::string> keptRight;

    void SetTimerEnabled(int timer, bool enabled) override { timerOn[timer] = enabled; }
    bool WindowMaximised() const override { return maximised; }
    void MaximiseWindow() override { maximised = true; }
    void RestoreWindow(const TWindowGeometry& g) override {
        maximised = false;
        geometry = g;
    }
    TWindowGeometry CurrentGeometry() const override { return geometry; }
    void KeepToRightEdge(std::string_view control) override { keptRight.emplace_back(control); }
    void ApplyStartWindowChoices() override { ++startChoicesApplied; }
    void SizeBigClock(int fontSize) override { bigClockSize = fontSize; }

    // The handlers the interaction part names and the settings part carries, forwarded as the
    // main window forwards them.
    void Label20Click() override { TCelvoSettingsCommands::Label20Click(); }
    void Label324Click() override { TCelvoSettingsCommands::Label324Click(); }
    void Panel449Click() override { TCelvoSettingsCommands::Panel449Click(); }
    void Panel450Click() override { TCelvoSettingsCommands::Panel450Click(); }
    void Image85Click() override { TCelvoSettingsCommands::Image85Click(); }
    void Image59Click() override { TCelvoSettingsCommands::Image59Click(); }
};
