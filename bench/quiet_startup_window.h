// The start-up loader's window for benchmarks: the files are what is measured, so every
// window step and every handler the loader runs by name does nothing (those registered for
// the life of the window, the registry emptied when it goes) and the client area is
// 1920 x 1080.
#pragma once
#include <string>

#include "core/commands.h"
#include "shell/model/startup_loader.h"

class TQuietWindow : public TStartupWindow {
public:
    TQuietWindow() {
        cmd::TCommandRegistry& registry = cmd::CommandRegistry();
        registry.Clear();
        for (const char* name : {"Button79Click", "Button72Click", "Panel242Click", "Label4Click", "Button4Click",
                                 "Button80Click", "Button49Click", "Label87Click", "Label3Click", "Button2Click",
                                 "Button70Click", "Button81Click", "Button1Click"})
            registry.Register(name, [] {});
    }
    ~TQuietWindow() override { cmd::CommandRegistry().Clear(); }
    TQuietWindow(const TQuietWindow&) = delete;
    TQuietWindow& operator=(const TQuietWindow&) = delete;

    int ClientWidth() override { return 1920; }
    int ClientHeight() override { return 1080; }
    void LayoutGroup(int) override {}
    void PlaceSecondaryWindows() override {}
    void FitEphemerisWindow() override {}
    void ApplyStartWindowChoices() override {}
    void SetTimerEnabled(int, bool) override {}
    void SetCaption(const std::string&) override {}
    void SizeBigClock(int) override {}
    void ShowAsteroidNotice() override {}
};
