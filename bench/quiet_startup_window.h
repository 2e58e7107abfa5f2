// The start-up loader's window for benchmarks: the files are what is measured, so every
// window step does nothing and the client area is 1920 x 1080.
#pragma once
#include <string>

#include "shell/model/startup_loader.h"

class TQuietWindow : public TStartupWindow {
public:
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
    void Button79Click() override {}
    void Button72Click() override {}
    void Panel242Click() override {}
    void Label4Click() override {}
    void Button4Click() override {}
    void Button80Click() override {}
    void Button49Click() override {}
    void Label87Click() override {}
    void Label3Click() override {}
    void Button2Click() override {}
    void Button70Click() override {}
    void Button81Click() override {}
};
