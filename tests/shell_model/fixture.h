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

// Records the handlers the loader calls and does the least each one is relied on for: the
// window's own steps, and the parts' handlers, which the loader runs by name (registered in
// the command registry for the life of the window, emptied when it goes).
class TRecordingWindow : public TStartupWindow {
public:
    TRecordingWindow();
    ~TRecordingWindow() override;
    TRecordingWindow(const TRecordingWindow&) = delete;
    TRecordingWindow& operator=(const TRecordingWindow&) = delete;

    std::vector<std::string> calls;
    std::vector<int> layoutGroups;
    bool timers[13] = {};
    std::string caption;
    int redraws = 0;
    bool closed = false;
    // A handler that fails as one whose picture file is damaged (raising the error the picture
    // reader raises), by its name; empty: none.
    std::string failing;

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

private:
    void FailWhenAsked(const char* name) const;
    void Panel242Click();
    void Label4Click();
    void Label87Click();
    void Label3Click();
};
