// The altitude chart over the started program: its activation leaves the same chart, the
// same sky map and the same shared values as the two drawings in a row that it stands for,
// by night, by day (where the map's redraw changes the colours the chart uses) and with a
// "now" request pending from the typed-date form, which the chart withdraws: the map stays
// on the chart's instant.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "skymap/model/meteors.h"
#include "state/display_mode.h"
#include "state/control_text.h"
#include "state/theme.h"
#include "tests/shell/shipped_window.h"

namespace {

// What an activation leaves behind that the user sees or the next step reads.
struct TAfterChart {
    QImage Chart, Map;
    long double CurrentJD = 0, CentreRA = 0, CentreDec = 0, ViewAzimuth = 0;
    int32_t Back = 0, Text = 0;
    int Span = 0, HorizonRow = 0;
    long double StartJD = 0;
    std::string MapJD, JupiterUT, Altitude;
};

TAfterChart Capture() {
    TAfterChart a;
    a.Chart = Widok->Image1->Picture.Bitmap().Image().convertToFormat(QImage::Format_RGB32);
    a.Map = Celvo->MapBitmap().Image().convertToFormat(QImage::Format_RGB32);
    a.CurrentJD = CurrentJD;
    a.CentreRA = CentreRA;
    a.CentreDec = CentreDec;
    a.ViewAzimuth = ViewAzimuth;
    a.Back = ThemeBackColour;
    a.Text = ThemeTextColour;
    a.Span = Widok->ChartSpan;
    a.HorizonRow = Widok->ChartHorizonRow;
    a.StartJD = Widok->ChartStartJD;
    a.MapJD = controls::GetText("Label27");
    a.JupiterUT = controls::GetText("Label120");
    a.Altitude = controls::GetText("Label28");
    return a;
}

class AltitudeChartOverTheMap : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
        Celvo->SetClientWidth(1280);
        Celvo->SetClientHeight(800);
        for (const char* l : {"Label68", "Label70", "Label69"}) controls::SetText(l, "  2024 03 03 05 12 00");
    }
};

struct TCase {
    const char* Name;
    int Mode;        // DisplayMode
    double JD;       // the displayed instant
    int AlwaysNow;   // a "now" request pending for the next redraw
};

TEST_F(AltitudeChartOverTheMap, ActivationLeavesWhatTwoDrawingsLeave) {
    const TCase cases[] = {
        {"night", 1, 2460372.40, 0},
        {"day, the Sun up", 2, 2460372.95, 0},
        {"day, a now request pending", 2, 2460372.95, 1},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Name);
        DisplayMode = k.Mode;
        const int32_t back = ThemeBackColour, text = ThemeTextColour;
        // The same start for both: view, instant, colours and the meteors' streaks.
        auto start = [&] {
            ViewAltitude = 35;
            ViewAzimuth = 300;  // drawn as -60
            CurrentJD = k.JD;
            AlwaysNow = k.AlwaysNow;
            ThemeBackColour = back;
            ThemeTextColour = text;
            skymap::SeedMeteorStreaks(1);
        };
        start();
        const int before = Celvo->RedrawCount;
        Widok->Button1Click();
        CurrentJD = k.JD;
        Widok->Button1Click();
        CurrentJD = k.JD;
        const TAfterChart twice = Capture();
        EXPECT_EQ(Celvo->RedrawCount - before, 2);

        start();
        controls::SetText("Panel78", k.AlwaysNow ? "TAK" : "NIE");
        const int activated = Celvo->RedrawCount;
        Widok->FormActivate();
        const TAfterChart once = Capture();
        ASSERT_TRUE(errors.entries.empty()) << FirstError();
        EXPECT_EQ(Celvo->RedrawCount - activated, 1);
        EXPECT_EQ(AlwaysNow, 0);
        EXPECT_EQ(controls::GetText("Panel78"), "NIE");
        EXPECT_EQ(once.CurrentJD, k.JD);
        EXPECT_EQ(once.StartJD, std::floor(k.JD + 0.5L) - 0.5L);

        EXPECT_TRUE(once.Chart == twice.Chart);
        EXPECT_TRUE(once.Map == twice.Map);
        EXPECT_EQ(once.CurrentJD, twice.CurrentJD);
        EXPECT_EQ(once.CentreRA, twice.CentreRA);
        EXPECT_EQ(once.CentreDec, twice.CentreDec);
        EXPECT_EQ(once.ViewAzimuth, -60);
        EXPECT_EQ(once.ViewAzimuth, twice.ViewAzimuth);
        EXPECT_EQ(once.Back, twice.Back);
        EXPECT_EQ(once.Text, twice.Text);
        EXPECT_EQ(once.Span, twice.Span);
        EXPECT_EQ(once.HorizonRow, twice.HorizonRow);
        EXPECT_EQ(once.StartJD, twice.StartJD);
        EXPECT_EQ(once.MapJD, twice.MapJD);
        EXPECT_EQ(once.JupiterUT, twice.JupiterUT);
        EXPECT_EQ(once.Altitude, twice.Altitude);
    }
}

}  // namespace
