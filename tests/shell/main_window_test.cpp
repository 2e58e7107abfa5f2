// The main window on a small complete program folder: the twelve windows, the start-up on
// the first activation, a modal window that closes without undoing the user's instant and
// view, and the exit command.
#include <gtest/gtest.h>

#include "chart/chart_windows.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "shell/model/shell_globals.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        clock.time = {2024, 3, 2, 21, 30, 0, 0};
        vcl::SetClock(&clock);
        static int argc = 1;
        static char name[] = "velmora";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<vcl::TApplication>(argc, argv);
        app->SetErrorBox(&errors);
        shell::CreateWindows(*app);
    }
    void TearDown() override {
        app.reset();
        vcl::SetClock(nullptr);
        fixture::ResetModel();
    }
    TempProgramFolder folder;
    vcl::FakeClock clock;
    vcl::RecordingErrorBox errors;
    std::unique_ptr<vcl::TApplication> app;
};

TEST_F(MainWindow, StartsOnceAndKeepsTheUsersInstantWhenAModalWindowCloses) {
    ASSERT_EQ(app->MainForm(), Celvo);
    ASSERT_NE(Notatnik, nullptr);
    Celvo->Show();  // the first activation runs the start-up
    EXPECT_TRUE(errors.entries.empty()) << (errors.entries.empty() ? "" : errors.entries[0].message);
    EXPECT_EQ(UiLanguage, "polski");
    EXPECT_EQ(Celvo->RedrawCount, 1);
    EXPECT_TRUE(Celvo->Timer[5]->Enabled());
    Celvo->Timer[5]->Fire();  // the second redraw, which switches both timers off
    EXPECT_EQ(Celvo->RedrawCount, 2);
    EXPECT_FALSE(Celvo->Timer[8]->Enabled());

    CurrentJD = 2455000.25;
    ViewAltitude = 12;
    MapScale = 4000;
    vcl::TTimer closer(Saturn);
    closer.SetInterval(10);
    closer.OnTimer = [] { Saturn->Close(); };
    closer.SetEnabled(true);
    Saturn->ShowModal();
    EXPECT_EQ(CurrentJD, 2455000.25);
    EXPECT_EQ(ViewAltitude, 12);
    EXPECT_EQ(MapScale, 4000);
    EXPECT_EQ(Celvo->RedrawCount, 2);
}

TEST_F(MainWindow, ExitSavesTheSettingsAndClosingTheWindowDoesNot) {
    Celvo->Show();
    const std::string before = folder.Get("vm.cfg");
    Celvo->Close();
    EXPECT_EQ(folder.Get("vm.cfg"), before);
    Celvo->Show();
    MapScale = 2500;
    Celvo->Label2->Click();
    EXPECT_EQ(vcl::ReadAllLines("./vm.cfg")[56], "2500");
    EXPECT_EQ(vcl::ReadAllLines("./celvo2.txt").size(), 4u);
}

}  // namespace
