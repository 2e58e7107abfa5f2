// The altitude chart window: the picture it keeps, the pick and the close panel.
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/rise_set_scan.h"
#include "core/view_centre.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/altitude_chart.h"
#include "planners/planner_windows.h"
#include "skymap/model/view_aim.h"
#include "state/control_text.h"
#include "state/display_mode.h"
#include "state/control_store.h"
#include "state/theme.h"
#include "tests/runtime/recorded_commands.h"
#include "tests/events_model/plain_events_window.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "state/main_window_state.h"
#include "state/sites.h"

namespace {

class AltitudeChartWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        DisplayMode = 2;
        ThemeBackColour = 0;
        ThemeTextColour = 0xFFFFFF;
        ThemeDimColour = 0x999999;
        ObserverLatitude = 52;
        ObserverLongitude = 21;
        TimeZoneHours = 1;
        CurrentJD = 2460309.5L + 0.5L;  // 31 December 2023, 12h UT
        ChartTimePicked = 0;
        for (const char* l : {"Label68", "Label70", "Label69"}) controls::SetText(l, "         --------------------");
        window = std::make_unique<TWidok>();
    }
    void TearDown() override { window.reset(); }
    std::unique_ptr<TWidok> window;
};

TEST_F(AltitudeChartWindow, DrawsACircumpolarCentreAboveTheHorizonAndKeepsThePicture) {
    // Looking north at altitude 60: a centre of declination near 82 at latitude 52.
    ViewAltitude = 60;
    ViewAzimuth = 270;
    window->Button1Click();
    EXPECT_EQ(window->ChartSpan, 333);
    EXPECT_EQ(window->ChartHorizonRow, 196);
    EXPECT_NEAR(static_cast<double>(window->ChartStartJD), 2460309.5, 1e-9);
    EXPECT_EQ(CurrentJD, 2460309.5L + 0.5L);  // the sweeps leave the displayed instant alone
    const vcl::TBitmap& b = window->Image1->Picture.Bitmap();
    ASSERT_EQ(b.Width(), 815);
    ASSERT_EQ(b.Height(), 423);
    // The object's colour (day table) appears only above the horizon row.
    const QImage& img = b.Image();
    const QRgb object = qRgb(153, 238, 0);
    int above = 0;
    for (int y = 31; y < 363; ++y)
        for (int x = 0; x < 815; ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (object & 0xFFFFFF)) if (y < 196) ++above;
    EXPECT_GT(above, 200);
    // Below the horizon only the legend's sample line (x 80..300) may carry the colour.
    for (int y = 197; y < 363; ++y)
        for (int x = 310; x < 815; ++x) EXPECT_NE(img.pixel(x, y) & 0xFFFFFF, object & 0xFFFFFF) << x << "," << y;
}

TEST_F(AltitudeChartWindow, APickSetsTheInstantAndTheCloseLeavesItAlone) {
    ViewAltitude = 30;
    ViewAzimuth = 100;
    window->Button1Click();
    window->FormMouseDown(400, 5);  // above the band: ignored
    EXPECT_EQ(ChartTimePicked, 0);
    window->FormMouseDown(408, 196);  // 12:00 UT, the horizon
    EXPECT_EQ(ChartTimePicked, 1);
    EXPECT_EQ(ViewAltitude, 0);
    EXPECT_EQ(ViewAzimuth, 100);
    EXPECT_NEAR(static_cast<double>(CurrentJD), 2460310.0, 1e-6);
    EXPECT_EQ(Astro()->ControlText("Edit30"), "13");  // local hour in zone +1

    ChartTimePicked = 0;
    window->Panel1Click();
    EXPECT_EQ(ChartTimePicked, 0);
}

// The main window's handlers, with the Jupiter-moons layout counted.
class TMainWindow : public TPlainEventsWindow {
public:
    int layouts = 0;
    // The events part's layout, which the chart runs by name (the registry is emptied when
    // the window's redraw command goes).
    TMainWindow() {
        cmd::CommandRegistry().Register("Button28Click", [this] {
            ++layouts;
            Button28Click();
        });
    }
};

// The chart opened by the scan of the map centre, as the main window opens it.
class ChartThroughTheScan : public AltitudeChartWindow {
protected:
    void SetUp() override {
        AltitudeChartWindow::SetUp();
        main = std::make_unique<TMainWindow>();
        ChartOnRiseSet = 1;
        CurrentJD = 2460400.3;  // 31 March 2024, 19:12 UT
        ViewAltitude = 30;
        ViewAzimuth = 100;
    }
    void TearDown() override {
        main.reset();
        AltitudeChartWindow::TearDown();
    }
    // The scan, with `act` done in the chart once it is up (the chart closes itself after
    // a second if `act` leaves it open).
    void ScanWith(std::function<void(TWidok&)> act) {
        shown = 0;
        QTimer inside, guard;  // ended with the scan, so none fires in a later test
        inside.setSingleShot(true);
        guard.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [this, act] {
            if (window->ChartSpan != 0) ++shown;
            act(*window);
        });
        QObject::connect(&guard, &QTimer::timeout, [this] { window->Close(); });
        inside.start(50);
        guard.start(1000);
        main->Button18Click();
    }
    std::unique_ptr<TMainWindow> main;
    int shown = 0;
};

TEST_F(ChartThroughTheScan, ClosingLeavesTheViewAndTheInstant) {
    ScanWith([](TWidok& w) { w.Panel1Click(); });
    EXPECT_EQ(shown, 1);
    // The activation refreshes the map and the Jupiter-moons panel once (the second
    // drawing would draw the same map again); the scan redraws once more at its end.
    EXPECT_EQ(main->layouts, 1);
    EXPECT_EQ(main->redraws, 2);
    EXPECT_EQ(ChartTimePicked, 0);
    EXPECT_EQ(CurrentJD, 2460400.3);
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(ViewAzimuth, 100);
}

TEST_F(ChartThroughTheScan, APickTurnsTheViewToThePickedAltitudeAtThePickedTime) {
    const planners::TChartGeometry g = planners::ChartGeometry(815, 423);
    const int row = planners::AltitudeRow(g, 45);
    ScanWith([row](TWidok& w) { w.FormMouseDown(9, row); });  // 00:30 UT of 31 March
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ChartTimePicked, 1);
    EXPECT_NEAR(static_cast<double>(CurrentJD), 2460399.5 + 0.5 / 24, 1e-6);
    EXPECT_EQ(ViewAltitude, 45);
    EXPECT_EQ(ViewAzimuth, 100);
    EXPECT_EQ(controls::GetText("Panel78"), "NIE");
    EXPECT_EQ(AlwaysNow, 0);
}

// The chart draws the day of the frame the scan handed it, whatever the displayed instant
// is when the window is activated again (as on a return from an error box).
TEST_F(ChartThroughTheScan, TheChartDrawsTheDayOfTheFrameItWasHanded) {
    long double first = 0, again = 0;
    ScanWith([&](TWidok& w) {
        first = w.ChartStartJD;
        CurrentJD = 2460500.3;
        w.FormActivate();
        again = w.ChartStartJD;
        w.Panel1Click();
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(first, 2460399.5L);
    EXPECT_EQ(again, 2460399.5L);
    // Drawn for the displayed instant alone, it is that instant's day.
    window->Button1Click();
    EXPECT_EQ(window->ChartStartJD, 2460499.5L);
}

TEST_F(ChartThroughTheScan, EventLinesShowDashesWhenTheCentreNeverRises) {
    // Far south of the sky at latitude 52: no rise and no set in the day.
    CentreRA = 6;
    CentreDec = -70;
    std::unique_ptr<QImage> drawn;
    ScanWith([&drawn](TWidok& w) {
        drawn = std::make_unique<QImage>(w.Image1->Picture.Bitmap().Image().copy());
        w.Panel1Click();
    });
    ASSERT_TRUE(drawn);
    const std::string dashes = "         --------------------";
    EXPECT_EQ(controls::GetText("Label68"), dashes);
    EXPECT_EQ(controls::GetText("Label69"), dashes);
    // The rise (first) and set (third) lines as the chart's own canvas writes them.
    vcl::TBitmap expected(815, 423);
    vcl::TCanvas& c = expected.Canvas();
    c.Brush.SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    c.Brush.SetStyle(vcl::bsSolid);
    c.FillRect({0, 0, 815, 423});
    c.Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Font.SetName("Courier");
    c.TextOut(20, 423 - 54, dashes + " czasu lokalnego");
    c.TextOut(20, 423 - 54 + 34, dashes + " czasu lokalnego");
    for (int line : {0, 2})
        for (int y = 423 - 54 + 17 * line; y < 423 - 54 + 17 * line + 14; ++y)
            for (int x = 1; x < 500; ++x)  // inside the frame
                ASSERT_EQ(drawn->pixel(x, y), expected.Image().pixel(x, y)) << x << "," << y;
}

// The object colour's pixels (day table) above and below the horizon row, right of the legend.
struct TCurvePixels {
    int Above = 0, Below = 0;
};
TCurvePixels CurvePixels(const QImage& img) {
    const QRgb object = qRgb(153, 238, 0) & 0xFFFFFF;
    TCurvePixels n;
    for (int y = 31; y < 363; ++y)
        for (int x = 310; x < 815; ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == object) ++(y < 196 ? n.Above : n.Below);
    return n;
}

// A GoTo target below the horizon turns the view to the horizon over it; the chart its notice
// opens is the target's all through: the header's place, the curve and the foot with the scan's
// rise and set. Also once the centre has been worked out again from the view (as a step of the
// clock does) and when the chart is opened a second time. A target above the horizon is the
// view's centre as before.
TEST_F(ChartThroughTheScan, TheChartOfAGoToTargetIsTheTargets) {
    const sky::TSite site{52, 21, 0};
    const struct {
        long double Ra, Dec;
        bool Below, Rises;
    } cases[] = {
        {12, -60, true, false},  // never rises at latitude 52
        {21, 10, true, true},    // near its lower culmination at 19:12 UT, rises some hours later
        {9, 30, false, true},    // high in the south
    };
    for (const auto& t : cases) {
        for (bool centreAgain : {false, true}) {
            SCOPED_TRACE(::testing::Message() << static_cast<double>(t.Ra) << " " << static_cast<double>(t.Dec) << " "
                                              << centreAgain);
            CurrentJD = 2460400.3;
            skymap::AimViewAtPosition(t.Ra, t.Dec);
            ASSERT_EQ(skymap::BelowHorizonTarget.Active, t.Below ? 1 : 0);
            if (centreAgain) sky::RecomputeViewCentre(sky::StepPoleGuard);
            const long double viewAltitude = ViewAltitude, viewAzimuth = ViewAzimuth;
            for (int opening = 0; opening < 2; ++opening) {
                std::unique_ptr<QImage> drawn, header;
                long double chartRA = 0, chartDec = 0;
                ScanWith([&](TWidok& w) {
                    chartRA = CentreRA;
                    chartDec = CentreDec;
                    const QImage& img = w.Image1->Picture.Bitmap().Image();
                    drawn = std::make_unique<QImage>(img.copy());
                    // The header as the chart's canvas writes it for the place it plots.
                    vcl::TBitmap expected(815, 423);
                    vcl::TCanvas& c = expected.Canvas();
                    c.Brush.SetColor(static_cast<vcl::TColor>(ThemeBackColour));
                    c.Brush.SetStyle(vcl::bsSolid);
                    c.FillRect({0, 0, 815, 423});
                    c.Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
                    c.Font.SetName("Verdana");
                    const std::string date = planners::ChartHeaderDate(DisplayedSkyFrame().Instant().UT,
                                                                       TimeZoneHours + SummerTime, UiLanguage);
                    c.TextOut(20, 8, SiteTitle + "        " + date + "         alpha = " +
                                         planners::FormatChartAngle(chartRA) + "         delta = " +
                                         planners::FormatChartAngle(chartDec));
                    header = std::make_unique<QImage>(expected.Image().copy());
                    w.Panel1Click();
                });
                ASSERT_TRUE(drawn && header) << opening;
                // The place plotted is the target's (the view's centre over the horizon lies
                // within the rounding of the altitude and azimuth).
                const sky::TVec3 plotted = sky::UnitFromRaDec(static_cast<double>(chartRA), static_cast<double>(chartDec));
                const sky::TVec3 target = sky::UnitFromRaDec(static_cast<double>(t.Ra), static_cast<double>(t.Dec));
                const double apart = std::acos(std::min(1.0, sky::Dot(plotted, target))) / sky::DegreesToRadians * 3600;
                EXPECT_LT(apart, t.Below ? 0.01 : 1.0) << opening;
                int differing = 0;
                for (int y = 1; y < 28; ++y)  // above the marker of the instant
                    for (int x = 1; x < 814; ++x) differing += drawn->pixel(x, y) != header->pixel(x, y);
                EXPECT_EQ(differing, 0) << opening;

                // The scan's rise is the target's: it stands on the horizon then.
                const bool risesInScan = RiseSetScan.RiseJD != 0;
                EXPECT_EQ(risesInScan, t.Rises) << opening;
                if (risesInScan) {
                    const sky::TSkyFrame at(sky::TInstant::FromUT(static_cast<double>(RiseSetScan.RiseJD)), site);
                    EXPECT_NEAR(static_cast<double>(ObjectAltAz(at, t.Ra, t.Dec).Altitude), 0, 0.5) << opening;
                } else {
                    EXPECT_EQ(controls::GetText("Label68"), "         --------------------");
                    EXPECT_EQ(controls::GetText("Label69"), "         --------------------");
                }
                // The curve: under the horizon all day when the target never rises.
                const TCurvePixels curve = CurvePixels(*drawn);
                EXPECT_GT(curve.Below + curve.Above, 0) << opening;
                if (!t.Rises) {
                    EXPECT_EQ(curve.Above, 0) << opening;
                }
                // The foot's altitude is the target's now.
                EXPECT_NEAR(static_cast<double>(ObjectAltitude),
                            static_cast<double>(ObjectAltAz(DisplayedSkyFrame(), t.Ra, t.Dec).Altitude), 0.05)
                    << opening;
                // Closed without a pick: the view is where the GoTo put it, the notice stays.
                EXPECT_EQ(ViewAltitude, viewAltitude);
                EXPECT_EQ(ViewAzimuth, viewAzimuth);
                EXPECT_EQ(skymap::BelowHorizonTargetInView(), t.Below) << opening;
            }
        }
    }
}

}  // namespace
