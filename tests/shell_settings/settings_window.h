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
    int screenWidth = 1920, screenHeight = 1080;  // the screen's work area
    int startChoicesApplied = 0;
    int bigClockSize = 0;
    std::vector<std::string> keptRight;

    // The commands the interaction part names and the settings part carries run the settings
    // part's, as in the main window.
    TSettingsWindow() : TCelvoSettingsCommands(static_cast<TCelvoAppearance&>(*this)) {
        for (const char* name : {"Label20Click", "Label324Click", "Panel449Click", "Panel450Click", "Image85Click",
                                 "Image59Click"})
            own[name] = [this, command = std::string(name)] { RunSettingsCommand(command); };
    }
    void RunSettingsCommand(const std::string& name) {
        if (name == "Label20Click") TCelvoSettingsCommands::Label20Click();
        else if (name == "Label324Click") TCelvoSettingsCommands::Label324Click();
        else if (name == "Panel449Click") TCelvoSettingsCommands::Panel449Click();
        else if (name == "Panel450Click") TCelvoSettingsCommands::Panel450Click();
        else if (name == "Image85Click") TCelvoSettingsCommands::Image85Click();
        else if (name == "Image59Click") TCelvoSettingsCommands::Image59Click();
    }

    void SetTimerEnabled(int timer, bool enabled) override { timerOn[timer] = enabled; }
    bool WindowMaximised() const override { return maximised; }
    void MaximiseWindow() override { maximised = true; }
    void RestoreWindow(const TWindowGeometry& g) override {
        maximised = false;
        geometry = g;
    }
    void ScreenWorkArea(int& width, int& height) const override {
        width = screenWidth;
        height = screenHeight;
    }
    TWindowGeometry CurrentGeometry() const override { return geometry; }
    void KeepToRightEdge(std::string_view control) override { keptRight.emplace_back(control); }
    void ApplyStartWindowChoices() override { ++startChoicesApplied; }
    void SizeBigClock(int fontSize) override { bigClockSize = fontSize; }

};
