// The view: projection, 180-degree turn, view azimuth range, steps of the navigation
// commands, the centre recomputation and its pole guards.
#include <gtest/gtest.h>

#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "vcl/runtime/numtext.h"
#include "skymap/model/commands.h"
#include "skymap/model/view.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "core/window_globals.h"

namespace {

// The commands with a window of a chosen size that counts its redraws.
class FakeMap : public TSkyMapCommands {
public:
    int width = 1000, height = 750, redraws = 0;
    void RequestRedraw() override { ++redraws; }
    int MapClientWidth() override { return width; }
    int MapClientHeight() override { return height; }
    void SetTimerEnabled(int, bool) override {}
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        CurrentJD = 2460000.25;  // 2023-02-24 18:00 UT
        DeltaT = 0;
        ObserverLatitude = 52;
        ObserverLongitude = 21;
        MapScale = 250;
        UpsideDownMap = 0;
        BaseViewAltitude = 30;
        BaseViewScale = 600;
        ViewAltitude = 30;
        ViewAzimuth = 90.001L;
        TrackTarget = 1;
    }
    // Hour angle (hours, 0..24) of the current view centre's right ascension.
    long double CentreHourAngleHours() {
        ObjectRA = CentreRA;
        ObjectDec = CentreDec;
        Astro()->Button9Click();
        return HourAngleHours;
    }
    FakeMap map;
};

TEST_F(ViewTest, ProjectionPutsZenithHorizonAndCentreWhereTheyBelong) {
    for (long double scale : {250.0L, 3000.0L, 20000.0L}) {
        MapScale = scale;
        ViewAltitude = 40;
        ViewAzimuth = 123.4L;
        skymap::SetViewGeometry(1920, 1080);
        EXPECT_EQ(MapCentreX, 960);
        EXPECT_EQ(MapCentreY, 540);
        EXPECT_EQ(ZenithPoint.Y, vcl::Round(540 - 50.0L * scale / 90.0L));

        skymap::ProjectAltAz(90, 17);  // the zenith, whatever the azimuth
        EXPECT_EQ(ProjRadius, 0);
        EXPECT_EQ(ProjectedPoint, ZenithPoint);

        skymap::ProjectAltAz(0, -61);  // the horizon: MapScale from the zenith
        EXPECT_EQ(ProjRadius, scale);
        const double dx = ProjectedPoint.X - ZenithPoint.X, dy = ProjectedPoint.Y - ZenithPoint.Y;
        EXPECT_NEAR(std::hypot(dx, dy), static_cast<double>(scale), 1.0);

        skymap::ProjectAltAz(ViewAltitude, ViewAzimuth - 90);  // the view centre
        EXPECT_LE(std::abs(ProjectedPoint.X - 960), 1);
        EXPECT_LE(std::abs(ProjectedPoint.Y - 540), 1);
    }
}

TEST_F(ViewTest, LookingSouthWestIsRightAndTheTurnMirrorsAboutTheCentre) {
    ViewAltitude = 20;
    ViewAzimuth = 90.001L;  // south
    skymap::SetViewGeometry(800, 600);
    skymap::ProjectAltAz(20, 45);  // south-west
    const TMapPoint west = ProjectedPoint;
    skymap::ProjectAltAz(20, -45);  // south-east
    EXPECT_GT(west.X, 400);
    EXPECT_LT(ProjectedPoint.X, 400);

    const TMapPoint turned = skymap::TurnedPoint(west);
    EXPECT_EQ(turned.X, 800 - west.X);
    EXPECT_EQ(turned.Y, 600 - west.Y);
    TMapPoint p = west;
    skymap::TurnIfUpsideDown(p);
    EXPECT_EQ(p, west);
    UpsideDownMap = 1;
    skymap::TurnIfUpsideDown(p);
    EXPECT_EQ(p, turned);
}

TEST_F(ViewTest, ViewAzimuthIsBroughtIntoItsRange) {
    const struct {
        long double in, out;
    } cases[] = {{288, -72}, {270, 270}, {270.5L, -89.5L}, {-90, 270}, {-89.9L, -89.9L},
                 {-450, 270}, {720, 0}, {400, 40}, {-400, -40}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(skymap::BringIntoViewRange(c.in), c.out) << static_cast<double>(c.in);
}

TEST_F(ViewTest, ExactViewAzimuthsAreNudgedButWestIsKept) {
    const struct {
        long double in, out;
    } cases[] = {{0, 0.0001L}, {90, 90.0001L}, {270, 270.0001L}, {-90, -90.0001L}, {180, 180}, {45, 45}};
    for (const auto& c : cases) {
        ViewAzimuth = c.in;
        skymap::NudgeExactViewAzimuth();
        EXPECT_EQ(ViewAzimuth, c.out);
    }
    map.Label35Click();  // "E"
    EXPECT_EQ(ViewAzimuth, 0);
    skymap::NudgeExactViewAzimuth();
    EXPECT_EQ(ViewAzimuth, 0.0001L);
    map.Label34Click();  // "W"
    skymap::NudgeExactViewAzimuth();
    EXPECT_EQ(ViewAzimuth, 180);
}

TEST_F(ViewTest, TurnStepsAreWholeDegreesAboveOneDegreeAndExactBelow) {
    // 750 pixels at scale 250 span 270 degrees: a step of 18.
    EXPECT_EQ(skymap::ViewStep(750), 18.0);
    ViewAzimuth = 90.001L;
    map.Label169Click();
    EXPECT_EQ(ViewAzimuth, 72);

    MapScale = 20000;  // a step of 0.225 degrees, applied as it is
    ViewAzimuth = 90.001L;
    map.Label169Click();
    EXPECT_NEAR(static_cast<double>(ViewAzimuth), 89.776, 1e-12);
    map.Label170Click();
    map.Label170Click();
    EXPECT_NEAR(static_cast<double>(ViewAzimuth), 90.226, 1e-12);

    MapScale = 250;
    ViewAzimuth = 269.5L;  // 287.5 rounds to the even 288, which wraps to -72
    map.Label170Click();
    EXPECT_EQ(ViewAzimuth, -72);
    ViewAzimuth = -80;  // -98 wraps to 262
    map.Label169Click();
    EXPECT_EQ(ViewAzimuth, 262);
    EXPECT_EQ(map.redraws, 6);
}

TEST_F(ViewTest, RaiseAndLowerStopShortOfZenithAndHorizon) {
    const struct {
        long double scale, from;
        bool up;
        long double to;
    } cases[] = {
        {250, 72, true, 89.9998L},      // exactly 90 - step
        {250, 80.5L, true, 89.9998L},   // past the zenith
        {250, 71.5L, true, 89.9998L},   // 89.5 rounds to the even 90
        {250, 50, true, 68},
        {250, 18, false, 0.0001L},      // exactly the step
        {250, 10, false, 0.0001L},
        {250, 40, false, 22},
        {20000, 89.9L, true, 89.9998L}, // 90.125
        {20000, 45, true, 45.225L},
        {20000, 0.2L, false, 0.0001L},
    };
    for (const auto& c : cases) {
        MapScale = c.scale;
        ViewAltitude = c.from;
        if (c.up) map.Button35Click();
        else map.Button36Click();
        EXPECT_NEAR(static_cast<double>(ViewAltitude), static_cast<double>(c.to), 1e-12)
            << static_cast<double>(c.from) << (c.up ? " up" : " down");
    }
}

TEST_F(ViewTest, CompassCommandsTakeTheBaseViewAndRecomputeTheCentre) {
    map.Label32Click();  // "S"
    EXPECT_EQ(ViewAzimuth, 90.001L);
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(MapScale, 600);
    EXPECT_EQ(TrackTarget, 0);
    // Looking south at altitude 30 from latitude 52: declination 30 - 38 = -8 of date, on the
    // meridian (the catalogue's declination differs by the precession since 2000 and the
    // refraction's 1.7').
    EXPECT_NEAR(static_cast<double>(CentreDec), -8.0, 0.1);
    const long double h = CentreHourAngleHours();
    EXPECT_TRUE(h < 0.01L || h > 23.99L) << static_cast<double>(h);

    TrackTarget = 1;
    map.Label33Click();  // "N": 38 degrees below the pole at altitude 52, lower meridian
    EXPECT_EQ(ViewAzimuth, 270);
    EXPECT_NEAR(static_cast<double>(CentreDec), 68.0, 0.1);
    EXPECT_NEAR(static_cast<double>(CentreHourAngleHours()), 12.0, 0.01);
    EXPECT_EQ(TrackTarget, 0);

    map.Label34Click();  // "W": west of the meridian, hour angle below 12
    EXPECT_EQ(ViewAzimuth, 180);
    EXPECT_GT(CentreHourAngleHours(), 0);
    EXPECT_LT(CentreHourAngleHours(), 12);
    map.Label35Click();  // "E"
    EXPECT_GT(CentreHourAngleHours(), 12);

    MapScale = 5000;
    ViewAltitude = 70;
    ViewAzimuth = 200;
    map.Label171Click();  // "BAZA": azimuth kept
    EXPECT_EQ(ViewAzimuth, 200);
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(MapScale, 600);
    EXPECT_EQ(map.redraws, 5);
}

// The diagonal presets take the base view and keep the tracking; the centre follows the view
// (a scan of the centre run next takes the point looked at): east of the meridian the hour
// angle lies past 12 hours, west of it below.
TEST_F(ViewTest, DiagonalPresetsRecomputeTheCentreAndKeepTheTracking) {
    const struct {
        void (TSkyMapCommands::*command)();
        long double azimuth;
        bool east;
    } cases[] = {{&TSkyMapCommands::Button41Click, 45, true},
                 {&TSkyMapCommands::Button42Click, -45, true},
                 {&TSkyMapCommands::Button43Click, -135, false},
                 {&TSkyMapCommands::Button44Click, 135, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.azimuth));
        CentreRA = 5.5L;
        CentreDec = 12.25L;
        TrackTarget = 1;
        MapScale = 9000;
        (map.*c.command)();
        EXPECT_EQ(ViewAzimuth, c.azimuth);
        EXPECT_EQ(ViewAltitude, 30);
        EXPECT_EQ(MapScale, 600);
        EXPECT_NE(CentreDec, 12.25L);
        const long double h = CentreHourAngleHours();
        if (c.east) {
            EXPECT_GT(h, 12);
        } else {
            EXPECT_LT(h, 12);
        }
        EXPECT_EQ(TrackTarget, 1);
    }
    EXPECT_EQ(map.redraws, 4);
}

TEST_F(ViewTest, PoleGuardsKeepTheCentreDefinedAtBothCelestialPoles) {
    // Facing the catalogue's north celestial pole.
    ObjectRA = 0;
    ObjectDec = 90;
    Astro()->Button8Click();
    skymap::AimViewAt(ObjectAltitude, ObjectAzimuth);
    skymap::RecomputeViewCentre(skymap::WidePoleGuard);
    EXPECT_NEAR(static_cast<double>(CentreDecRad), static_cast<double>(PiConst / 2 - 0.025L), 1e-15);
    EXPECT_TRUE(std::isfinite(static_cast<double>(CentreRA)));
    skymap::RecomputeViewCentre(skymap::FinePoleGuard);
    EXPECT_NEAR(static_cast<double>(CentreDecRad), static_cast<double>(PiConst / 2 - 0.00002L), 1e-15);
    EXPECT_GE(CentreRA, 0);
    EXPECT_LE(CentreRA, 24);

    // A southern site facing south at its latitude: the south celestial pole.
    ObserverLatitude = -30;
    BaseViewAltitude = 30;
    map.Label32Click();
    EXPECT_TRUE(std::isfinite(static_cast<double>(CentreRA)));
    EXPECT_TRUE(std::isfinite(static_cast<double>(CentreDec)));
    EXPECT_LT(CentreDec, -88.5L);
}

TEST_F(ViewTest, AimingAtAnObjectCentresIt) {
    ObjectRA = 6.75L;  // Sirius
    ObjectDec = -16.7L;
    Astro()->Button8Click();
    skymap::AimViewAt(ObjectAltitude, ObjectAzimuth);
    EXPECT_GT(ViewAzimuth, -90);
    EXPECT_LE(ViewAzimuth, 270);
    skymap::SetViewGeometry(1200, 800);
    skymap::ProjectAltAz(ObjectAltitude, ObjectAzimuth);
    EXPECT_LE(std::abs(ProjectedPoint.X - 600), 1);
    EXPECT_LE(std::abs(ProjectedPoint.Y - 400), 1);
}

}  // namespace
