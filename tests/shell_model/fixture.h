// A small but complete program folder for the start-up loader, and a main window that
// records what the loader asks of it.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/celvo_astro.h"
#include "shell/model/startup_loader.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/platform.h"

namespace fixture {

// A line with `text` placed from column `col` (1-based), blanks before it.
std::string At(std::string line, size_t col, const std::string& text);
// Lines joined with CR LF, each ended.
std::string Lines(const std::vector<std::string>& lines);
// The 115 lines of the fixture's "./vm.cfg".
std::vector<std::string> SettingsLines();
// Every file the loader reads, small.
void WriteCompleteFolder(const TempProgramFolder& folder);
// Brings the globals the loader fills back to a fresh start.
void ResetModel();

// A test with a complete folder, a plain shared-procedures instance and a fixed clock
// (2024-03-02 18:30 UT, 21:30 local time at the settings' site).
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TCelvoAstro astro;
    vcl::FakeClock clock;
    TempProgramFolder folder;
};

}  // namespace fixture

// Records the handlers the loader calls and does the least each one is relied on for.
class TRecordingWindow : public TStartupWindow {
public:
    std::vector<std::string> calls;
    std::vector<int> layoutGroups;
    bool timers[13] = {};
    std::string caption;
    int redraws = 0;
    bool closed = false;

    int ClientWidth() override { return 1280; }
    int ClientHeight() override { return 800; }
    void LayoutGroup(int group) override { layoutGroups.push_back(group); }
    void PlaceSecondaryWindows() override { calls.push_back("PlaceSecondaryWindows"); }
    void FitEphemerisWindow() override {}
    void ApplyStartWindowChoices() override {}
    void SetTimerEnabled(int timer, bool enabled) override { timers[timer] = enabled; }
    void SetCaption(const std::string& title) override { caption = title; }
    void SizeBigClock(int) override {}
    void ShowAsteroidNotice() override { calls.push_back("ShowAsteroidNotice"); }
    void Button79Click() override { calls.push_back("Button79Click"); }
    void Button72Click() override { calls.push_back("Button72Click"); }
    void Panel242Click() override;
    void Label4Click() override;
    void Button4Click() override { calls.push_back("Button4Click"); }
    void Button80Click() override { calls.push_back("Button80Click"); }
    void Button49Click() override { calls.push_back("Button49Click"); }
    void Label87Click() override;
    void Label3Click() override;
    void Button2Click() override { calls.push_back("Button2Click"); }
    void Button70Click() override { calls.push_back("Button70Click"); }
    void Button81Click() override { calls.push_back("Button81Click"); }
};
