// The picture of the Saturn's moons window and its handlers, without Qt: stacking, the
// squares centred on the moons, the turned view, the ring, the zoom and its bounds, the time
// steps and the table each instant needs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/galilean.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/saturn_moon_table.h"
#include "planners/model/saturn_view.h"
#include "state/main_window_state.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/platform.h"

namespace {

using saturnview::TBox;

saturnview::TViewInput Input() {
    saturnview::TViewInput in;
    in.CentreX = 500;
    in.CentreY = 400;
    in.Zoom = 1.5;
    in.WindowWidth = 1000;
    in.WindowHeight = 800;
    in.North = {0, 0, 130, 41};
    in.South = {0, 0, 130, 41};
    in.RingTilt = 20;
    const double moons[8][3] = {{3.1, -0.2, 0.0}, {0, 0, -1}, {4.0, -1.1, 2.5}, {-5.4, -1.1, 3.0},
                                {-1.0, -3.1, 8.1}, {14.6, 4.7, -12.8}, {-18.0, -5.3, 15.1}, {-48.8, 4.1, 32.7}};
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 3; ++k) in.Moons[j][k] = moons[j][k];
    return in;
}

// The centre of a moon's square, doubled (so that odd sizes stay whole).
int DoubleCentreX(const TBox& b) { return 2 * b.Left + b.Width; }
int DoubleCentreY(const TBox& b) { return 2 * b.Top + b.Height; }

TEST(SaturnPicture, StackingSquaresAndNames) {
    const saturnview::TPicture p = saturnview::Picture(Input());
    EXPECT_EQ(p.BaseSize, 45);
    EXPECT_TRUE(p.Behind[0]);  // Z exactly 0: behind the disc
    EXPECT_FALSE(p.Behind[1]);
    EXPECT_FALSE(p.Behind[5]);
    EXPECT_TRUE(p.Behind[7]);
    // A moon at X = Y = 0 has its square centred on the disc's centre.
    EXPECT_EQ(DoubleCentreX(p.Moon[1]), DoubleCentreX(p.Disc));
    EXPECT_EQ(DoubleCentreY(p.Moon[1]), DoubleCentreY(p.Disc));
    EXPECT_EQ(p.Moon[1].Width, 4);  // round(45 * 0.06 * 1.5)
    // Titan: 14.6 radii west (right) and 4.7 north (up); one radius is 45 * 1.5 / 2 pixels.
    const double radius = 45 * 1.5 / 2;
    EXPECT_NEAR(DoubleCentreX(p.Moon[5]) / 2.0, 500 + 14.6 * radius, 1.0);
    EXPECT_NEAR(DoubleCentreY(p.Moon[5]) / 2.0, 400 - 4.7 * radius, 1.0);
    // The name stands over the moon's square, as it stood over the square's corner.
    EXPECT_EQ(p.LabelLeft[5], p.Moon[5].Left - 20 + p.Moon[5].Width);
    EXPECT_EQ(p.LabelTop[5], p.Moon[5].Top - 16);
    EXPECT_EQ(p.Disc, (TBox{466, 366, 68, 68}));
    EXPECT_FALSE(p.MarkersPlaced);
}

// At every zoom a moon's name ends above its dot (the name's line is 16 pixels high).
TEST(SaturnPicture, NoNameRunsIntoItsMoonAtAnyZoom) {
    for (const long double zoom : {1.0L, 1.5L, 2.5L, 5.0L, 10.0L}) {
        saturnview::TViewInput in = Input();
        in.Zoom = zoom;
        const saturnview::TPicture p = saturnview::Picture(in);
        for (int j = 0; j < 8; ++j) EXPECT_LE(p.LabelTop[j] + 16, p.Moon[j].Top) << zoom << " moon " << j;
    }
}

TEST(SaturnPicture, TheTurnedViewMirrorsEveryMoonThroughTheCentre) {
    saturnview::TViewInput in = Input();
    const saturnview::TPicture normal = saturnview::Picture(in);
    in.Inverted = true;
    const saturnview::TPicture turned = saturnview::Picture(in);
    for (int j = 0; j < 8; ++j) {
        EXPECT_NEAR(DoubleCentreX(turned.Moon[j]) - 1000, 1000 - DoubleCentreX(normal.Moon[j]), 2) << j;
        EXPECT_NEAR(DoubleCentreY(turned.Moon[j]) - 800, 800 - DoubleCentreY(normal.Moon[j]), 2) << j;
    }
    EXPECT_EQ(turned.Disc, normal.Disc);
    EXPECT_EQ(turned.Ring, normal.Ring);
}

TEST(SaturnPicture, RingHeightFromTheTilt) {
    saturnview::TViewInput in = Input();
    struct Case {
        double tilt;
        int height;
    };
    // Width round(45 * 1.5 * 2.1) = 142; height round(sin B * 141.75), the same for a
    // negative tilt (the southern face), centred on the disc.
    for (const Case c : {Case{0, 0}, Case{20, 48}, Case{-20, 48}, Case{-26.7, 64}}) {
        in.RingTilt = c.tilt;
        const saturnview::TPicture p = saturnview::Picture(in);
        EXPECT_EQ(p.Ring.Width, 142) << c.tilt;
        EXPECT_EQ(p.Ring.Height, c.height) << c.tilt;
        EXPECT_EQ(p.Ring.Top, 400 - static_cast<int>(std::nearbyint(c.height / 2.0))) << c.tilt;
    }
}

TEST(SaturnPicture, WithoutPositionsTheMoonsAreHiddenAndTheMarkersMoved) {
    saturnview::TViewInput in = Input();
    in.MoonsKnown = false;
    const saturnview::TPicture p = saturnview::Picture(in);
    EXPECT_FALSE(p.MoonsShown);
    ASSERT_TRUE(p.MarkersPlaced);
    EXPECT_EQ(p.North.Left, 435);
    EXPECT_EQ(p.North.Top, 400 - 41 - 150);
    EXPECT_EQ(p.South.Top, 400 + 160);
}

TEST(SaturnPicture, DateLine) {
    EXPECT_EQ(saturnview::DateLine(static_cast<double>(CalendarJulianDay(2024, 3, 5, 7, 4, 9.5))),
              "2024 03 05     7:04:09 UT");
    EXPECT_EQ(saturnview::DateLine(static_cast<double>(CalendarJulianDay(2031, 11, 25, 18, 30, 0))),
              "2031 11 25     18:30:00 UT");
}

// The handlers on a window of 1000 by 800 pixels with its markers.
class FakeSaturnWindow : public TSaturnCommands {
public:
    TBox north{0, 0, 130, 41}, south{0, 0, 130, 41};
    std::string turnCaption;
    int shown = 0;
    saturnview::TTexts texts;

protected:
    void ActivateWindow(const saturnview::TTexts& t) override { texts = t; }
    int32_t WindowWidth() const override { return 1000; }
    int32_t WindowHeight() const override { return 800; }
    TBox NorthMarker() const override { return north; }
    TBox SouthMarker() const override { return south; }
    void PlaceMarkers(const TBox& n, const TBox& s) override {
        north = n;
        south = s;
    }
    void SetTurnCaption(const std::string& c) override { turnCaption = c; }
    void ShowPicture(const saturnview::TPicture&, const std::string&) override { ++shown; }

public:
    // Wheel redraws held as a window's event queue holds them until they are run.
    bool holdWheelRedraws = false;
    int queuedWheelRedraws = 0;

protected:
    void QueueWheelRedraw() override {
        if (holdWheelRedraws) ++queuedWheelRedraws;
        else TSaturnCommands::QueueWheelRedraw();
    }
};

class SaturnWindowModel : public ::testing::Test {
protected:
    void SetUp() override {
        UiLanguage = "polski";
        SaturnMoonRowCount = 0;
        SaturnMoonTableYear = 0;
        SatelliteZoom = 1.0;
        CurrentJD = static_cast<double>(CalendarJulianDay(2010, 12, 31, 22, 0, 0));
    }
    TempProgramFolder folder;
    FakeSaturnWindow w;
};

TEST_F(SaturnWindowModel, ActivationTurnAndCaptions) {
    w.FormActivate();
    EXPECT_EQ(SatelliteZoom, 1.5);
    EXPECT_EQ(w.InvertedView, 0);
    EXPECT_EQ(w.SaturnViewCentreX, 500);
    EXPECT_EQ(w.north.Top, 400 - 41 - 200);
    EXPECT_EQ(w.south.Top, 400 + 210);
    EXPECT_EQ(w.texts.TurnCaption, "ustaw OBRAZ ODWRÓCONY");
    EXPECT_TRUE(w.texts.TimeNotesShown);
    // 2010 has its moons (the table is generated on first use).
    EXPECT_EQ(SaturnMoonTableYear, 2010);
    EXPECT_TRUE(w.PictureShown.MoonsShown);

    w.Panel3Click();
    EXPECT_EQ(w.turnCaption, "ustaw OBRAZ PROSTY");
    EXPECT_LT(w.south.Top, w.north.Top);  // "S" above
    EXPECT_EQ(w.south.Top, 400 - 41 - 200);
    UiLanguage = "english";
    w.Panel3Click();
    EXPECT_EQ(w.turnCaption, "set UPSIDE-DOWN VIEW");
    w.Panel3Click();
    EXPECT_EQ(w.turnCaption, "set NORMAL VIEW");
    w.FormActivate();
    EXPECT_EQ(w.InvertedView, 0);
    EXPECT_FALSE(w.texts.TimeNotesShown);
}

TEST_F(SaturnWindowModel, TheZoomStopsAtItsBounds) {
    w.FormActivate();
    w.Panel50Click();
    EXPECT_DOUBLE_EQ(SatelliteZoom, 1.5 * 1.05);
    w.FormMouseWheelDown();
    EXPECT_DOUBLE_EQ(SatelliteZoom, 1.5);
    for (int i = 0; i < 1000; ++i) w.FormMouseWheelUp();
    EXPECT_EQ(SatelliteZoom, saturnview::MaxZoom);
    const saturnview::TPicture& big = w.PictureShown;
    EXPECT_EQ(big.BaseSize, static_cast<int32_t>(std::lround(30 * saturnview::MaxZoom)));
    for (const TBox& b : big.Moon) EXPECT_GT(b.Width, 0);
    EXPECT_GT(big.Disc.Width, 0);
    EXPECT_LT(std::abs(big.Moon[7].Left), 10'000'000);  // Iapetus still a sane pixel position
    // Every shape is drawn in an image of its own size: at the largest zoom and the widest
    // opening of the ring none may need more than a screenful or so of pixels.
    saturnview::TViewInput widest = Input();
    widest.Zoom = 1e9;
    widest.RingTilt = 27;
    const saturnview::TPicture most = saturnview::Picture(widest);
    const auto area = [](const TBox& b) { return static_cast<int64_t>(b.Width) * b.Height; };
    constexpr int64_t kMostPixels = 16 * 1024 * 1024;
    EXPECT_LE(area(most.Disc), kMostPixels);
    EXPECT_LE(area(most.Ring), kMostPixels);
    for (const TBox& b : most.Moon) EXPECT_LE(area(b), kMostPixels);
    for (int i = 0; i < 1000; ++i) w.Panel51Click();
    EXPECT_EQ(SatelliteZoom, saturnview::MinZoom);
    EXPECT_EQ(w.SaturnBaseSize, 0);  // shrinks to nothing
    EXPECT_EQ(w.PictureShown.Disc.Width, 0);
    EXPECT_EQ(w.PictureShown.Ring.Width, 0);
    for (const TBox& b : w.PictureShown.Moon) EXPECT_EQ(b.Width, 0);
}

TEST_F(SaturnWindowModel, ABurstOfWheelNotchesQueuesOneRedrawAtTheZoomItEndsWith) {
    w.FormActivate();
    const int before = w.shown;
    w.holdWheelRedraws = true;
    double zoom = SatelliteZoom;
    for (int i = 0; i < 100; ++i) {
        w.FormMouseWheelUp();
        zoom = saturnview::ZoomIn(zoom);
    }
    for (int i = 0; i < 7; ++i) {
        w.FormMouseWheelDown();
        zoom = saturnview::ZoomOut(zoom);
    }
    EXPECT_EQ(w.queuedWheelRedraws, 1);
    EXPECT_EQ(w.shown, before);  // nothing drawn before the queued redraw's turn
    EXPECT_DOUBLE_EQ(SatelliteZoom, zoom);
    w.RedrawAfterWheel();
    EXPECT_EQ(w.shown, before + 1);
    EXPECT_EQ(w.SaturnBaseSize, static_cast<int32_t>(std::lround(30 * zoom)));
    // Its turn used up, a second run draws nothing; the next notch queues a new redraw.
    w.RedrawAfterWheel();
    EXPECT_EQ(w.shown, before + 1);
    w.FormMouseWheelDown();
    EXPECT_EQ(w.queuedWheelRedraws, 2);
    // The "+" and "-" panels still redraw at once.
    w.Panel50Click();
    EXPECT_EQ(w.shown, before + 2);
}

TEST_F(SaturnWindowModel, TimeStepsMoveTheInstantAndReloadOnlyWhenItLeavesTheTable) {
    w.FormActivate();
    ASSERT_EQ(SaturnMoonTableYear, 2010);
    const double start = CurrentJD;
    struct Step {
        void (TSaturnCommands::*click)();
        double days;
    };
    const Step steps[] = {{&TSaturnCommands::Panel52Click, -1.0 / 1440}, {&TSaturnCommands::Panel46Click, -1.0 / 144},
                          {&TSaturnCommands::Panel45Click, -1.0 / 24},   {&TSaturnCommands::Panel49Click, 1.0 / 24},
                          {&TSaturnCommands::Panel48Click, 1.0 / 144},   {&TSaturnCommands::Panel53Click, 1.0 / 1440}};
    for (const Step& s : steps) {
        const double before = CurrentJD;
        (w.*s.click)();
        EXPECT_NEAR(CurrentJD - before, s.days, 1e-9);
    }
    EXPECT_NEAR(CurrentJD, start, 1e-9);
    // 22:00 UT on 31 December + 1 h twice: still inside the 2010 table (its day of overlap).
    w.Panel49Click();
    w.Panel49Click();
    EXPECT_EQ(SaturnMoonTableYear, 2010);
    EXPECT_TRUE(w.PictureShown.MoonsShown);
    EXPECT_EQ(w.DateLineShown, "2011 01 01     0:00:00 UT");
    // A day on: past the 2010 table, so the 2011 one is loaded and the moons stay in view.
    for (int i = 0; i < 24; ++i) w.Panel49Click();
    EXPECT_EQ(SaturnMoonTableYear, 2011);
    EXPECT_TRUE(w.PictureShown.MoonsShown);
    EXPECT_EQ(FoundFlag, 1);
}

// "Now" takes the computer clock's instant as the steps take theirs: the centre's right
// ascension and declination follow the kept view to it (the read-outs, the annual window and
// the chart generator read them), however far the steps had gone.
TEST_F(SaturnWindowModel, NowMovesTheCentreWithTheKeptViewAsTheStepsDo) {
    vcl::FakeClock clock;
    clock.time = {2011, 3, 5, 21, 30, 0, 0};
    vcl::SetClock(&clock);
    w.FormActivate();
    ViewAltitude = 35;
    ViewAzimuth = 20;
    for (int i = 0; i < 30; ++i) w.Panel49Click();
    w.Panel47Click();
    EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(2011, 3, 5, 21, 30, 0)), 1e-6);
    const long double ra = CentreRA, dec = CentreDec;
    Astro()->ViewCentreFromAltAz();
    EXPECT_NEAR(static_cast<double>(ra), static_cast<double>(CentreRA), 1e-9);
    EXPECT_NEAR(static_cast<double>(dec), static_cast<double>(CentreDec), 1e-9);
    vcl::SetClock(nullptr);
}

TEST_F(SaturnWindowModel, BeyondTheYearsOfTheTablesTheMoonsAreHidden) {
    CurrentJD = static_cast<double>(CalendarJulianDay(2150, 12, 31, 23, 0, 0));
    w.FormActivate();
    EXPECT_TRUE(w.PictureShown.MoonsShown);
    for (int i = 0; i < 30; ++i) w.Panel49Click();  // into 2151, which has no table
    EXPECT_FALSE(w.PictureShown.MoonsShown);
    EXPECT_EQ(w.north.Top, 400 - 41 - 150);
    for (int i = 0; i < 30; ++i) w.Panel45Click();  // back: in view, markers back in place
    EXPECT_TRUE(w.PictureShown.MoonsShown);
    EXPECT_EQ(w.north.Top, 400 - 41 - 200);
}

}  // namespace
