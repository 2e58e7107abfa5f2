// The conjunction panels on the main window started on the shipped program folder: "Oblicz"
// for one month with the Moon and Jupiter fills the list and the file, a double click centres
// the Moon, and ">" moves the instant to the next moonrise over a landmark on the eastern
// horizon.
#include <gtest/gtest.h>

#include <QTimer>

#include <cmath>

#include "core/celvo_astro.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "shell/celvo.h"
#include "state/control_store.h"
#include "state/globals.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {

class ConjunctionWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
};

TEST_F(ConjunctionWindow, AMonthWithJupiterFillsTheListAndADoubleClickCentresTheMoon) {
    Celvo->Image116Click();
    ASSERT_TRUE(Find("Panel257")->Visible());
    Controls().SetValue("SpinEdit1", 2025);
    Controls().SetValue("SpinEdit2", 3);
    Controls().SetChecked("RadioButton2", true);
    Controls().SetChecked("CheckBox5", true);
    // While the search runs the window goes on handling its events and shows the progress.
    bool progressShown = false;
    std::string progressText;
    QTimer::singleShot(0, [&] {
        progressShown = Find("LunarSearchProgress")->Visible();
        progressText = Controls().GetText("LunarSearchProgress");
    });
    ClickOn("Button63");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(progressText.substr(0, 13), "Obliczanie...");
    EXPECT_FALSE(Find("LunarSearchProgress")->Visible());
    const auto lines = Controls().GetLines("ListBox16");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Jowisz"), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 8), "2025 03 ");
    EXPECT_EQ(vcl::ReadAllLines("./conjunctions.txt"), lines);

    auto* list = static_cast<vcl::TListBox*>(Find("ListBox16"));
    list->SetItemIndex(1);
    list->OnDblClick();
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(Find("Panel257")->Visible());
    EXPECT_EQ(TrackTarget, 0);
    // The map centre is on the Moon of the event's instant.
    Celvo->Button84Click();
    EXPECT_NEAR(ViewAltitude, MoonAltitude, 0.2);
    EXPECT_NEAR(std::remainder(static_cast<double>(ViewAzimuth) - 90 - MoonAzimuth, 360.0), 0, 0.3);
}

TEST_F(ConjunctionWindow, TheNextMoonriseOverALandmarkOnTheEasternHorizon) {
    // The next moonrise by the navigation's jump gives the instant and the azimuth.
    const double start = CurrentJD;
    Celvo->Label562Click();
    const double rise = CurrentJD;
    ASSERT_GT(rise, start);
    Celvo->Button84Click();
    ASSERT_LT(MoonAzimuth, 0);  // east of the south
    const std::string azimuth = vcl::FixedStr(MoonAzimuth, 0, 2);
    SetDisplayedInstantUT(start);

    Celvo->Image117Click();
    ASSERT_TRUE(Find("Panel260")->Visible());
    Controls().SetText("Edit57", "0");
    Controls().SetText("Edit58", vcl::PointsToCommas(azimuth));
    ClickOn("Panel264");  // the Moon
    ClickOn("Panel261");  // ">"
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_NEAR(CurrentJD, rise, 2.0 / 1440);
    const std::string result = Controls().GetText("Label407");
    ASSERT_EQ(result.substr(0, 4), "odl=");
    EXPECT_LT(vcl::StrToFloat(result.substr(4)), 5.0);  // arc minutes
    // Closing keeps the landmark.
    Celvo->Image117Click();
    EXPECT_FALSE(Find("Panel260")->Visible());
    EXPECT_EQ(vcl::ReadAllLines("./iglica.txt")[0], "0");
}

}  // namespace
