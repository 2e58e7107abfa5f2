// The overlays' geometry, tracking a body and the satellite-pass centring.
#include <gtest/gtest.h>

#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "skymap/model/overlays.h"
#include "skymap/model/planets.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view_aim.h"
#include "skymap/model/view.h"
#include "tests/sky_layers/sky_fixture.h"

namespace {

TEST(Overlays, FieldOfViewCirclesCameraFrameAndMarkers) {
    EXPECT_EQ(skymap::FovCircleRadius(60, 900), 5);
    EXPECT_EQ(skymap::FovCircleRadius(-60, 900), 5);
    EXPECT_EQ(skymap::FovCircleRadius(30, 9000), 25);

    // 60 by 40 arc minutes at declination 60: 1/15 hour either side, 1/3 degree up and down.
    auto p = skymap::CameraFramePoints(10, 60, 60, 40, 0);
    EXPECT_NEAR(static_cast<double>(p[0].RaHours), 10 - 1.0 / 15, 1e-12);
    EXPECT_NEAR(static_cast<double>(p[3].RaHours), 10 + 1.0 / 15, 1e-12);
    EXPECT_NEAR(static_cast<double>(p[2].DecDegrees), 60 + 1.0 / 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(p[6].DecDegrees), 60 - 1.0 / 3, 1e-12);
    p = skymap::CameraFramePoints(10, 60, 60, 40, 90);  // turned: width and height swapped
    EXPECT_NEAR(static_cast<double>(p[0].RaHours), 10 - 40.0 / 900, 1e-12);
    EXPECT_NEAR(static_cast<double>(p[2].DecDegrees), 60.5, 1e-12);
    p = skymap::CameraFramePoints(0.01L, 0, 60, 40, 0);  // across 0 hours
    EXPECT_NEAR(static_cast<double>(p[0].RaHours), 24 + 0.01 - 1.0 / 30, 1e-12);
    for (long double dec : {85.0L, 89.0L, -85.0L, -89.9L}) EXPECT_FALSE(skymap::CameraFrameDrawn(0, dec)) << double(dec);
    for (long double dec : {84.9L, 0.0L, -84.9L}) {
        EXPECT_TRUE(skymap::CameraFrameDrawn(0, dec)) << double(dec);
        EXPECT_FALSE(skymap::CameraFrameDrawn(1, dec)) << double(dec);  // the night-visibility mode
    }

    EXPECT_EQ(skymap::PictureMarkerRadius(2000, 0.5L), 16);  // 7, raised to 16
    EXPECT_EQ(skymap::PictureMarkerRadius(20000, 0.5L), 69);
    EXPECT_EQ(skymap::DistanceTextPoint(500, 400, 601, 201), (TMapPoint{560, 290}));  // 550.5 -> 550, 300.5 -> 300
    const auto cross = skymap::GapCross(100, 50);
    EXPECT_EQ(cross[0], (skymap::TOverlaySegment{{75, 50}, {89, 50}}));
    EXPECT_EQ(cross[3], (skymap::TOverlaySegment{{100, 61}, {100, 75}}));
    const auto box = skymap::InfoBox(100, 50, 30);
    EXPECT_EQ(box[2], (skymap::TOverlaySegment{{69, 20}, {130, 20}}));
    EXPECT_EQ(box[6], (skymap::TOverlaySegment{{130, 80}, {115, 65}}));
}

class Tracking : public SkyLayerTest {
protected:
    void SetUp() override {
        SkyLayerTest::SetUp();
        NightVisObjMode = 0;
        TrackTarget = 0;
        TrackTargetName.clear();
        IssPass = {};
        IridiumFlare = {};
        Look(30, 90.001L, 2000);
    }
    // Where the tracked body stands on the map after the view step.
    TMapPoint BodyOnMap(int entry) {
        const skymap::TBodyPlace place = skymap::PlaceNamedBody(entry);
        Look(ViewAltitude, ViewAzimuth, MapScale);
        return skymap::PlaceOnMap(DisplayedSkyFrame(), skymap::TProjection::Current(),
                                  sky::UnitFromRaDec(place.RaHours, place.DecDegrees))
            .P;
    }
};

TEST_F(Tracking, KeepsAPlanetAtTheCentreWhileTheTimeRuns) {
    TrackTarget = 1;
    TrackTargetName = "Jowisz";
    for (int step = 1; step <= 10; ++step) {
        CurrentJD += 1.0 / 24;
        skymap::CentreViewBeforeDrawing(nullptr);
        const TMapPoint p = BodyOnMap(5);
        EXPECT_NEAR(p.X, 500, 1) << step;
        EXPECT_NEAR(p.Y, 400, 1) << step;
        EXPECT_DOUBLE_EQ(static_cast<double>(CentreRA), static_cast<double>(PlanetRA[4]));
        EXPECT_DOUBLE_EQ(static_cast<double>(CentreDec), static_cast<double>(PlanetDec[4]));
    }
}

TEST_F(Tracking, ANameOfEitherLanguageTracksItsBody) {
    const struct {
        const char* name;
        int entry;
    } cases[] = {{"Jupiter", 5}, {"Jowisz", 5}, {"Moon", 11}, {"Księżyc", 11}, {"Sun", 10}, {"Mercury", 1}};
    TrackTarget = 1;
    int above = 0, below = 0;
    for (const auto& c : cases) {
        UiLanguage = c.entry == 5 ? "english" : "polski";  // the other language than some names
        ViewAzimuth = 90.001L;
        ViewAltitude = 33;
        TrackTargetName = c.name;
        skymap::BelowHorizonTarget = {};
        skymap::CentreViewBeforeDrawing(nullptr);
        const long double altitude = ObjectAltitude;  // the body's, as the aim found it
        const TMapPoint p = BodyOnMap(c.entry);
        // Straight below or at the centre: the view turned to the body's direction.
        EXPECT_NEAR(p.X, 500, 1) << c.name;
        if (altitude >= 0) {
            ++above;
            EXPECT_NEAR(p.Y, 400, 1) << c.name;
            EXPECT_EQ(skymap::BelowHorizonTarget.Active, 0) << c.name;
        } else {
            // Below the horizon the view looks at the horizon in the body's direction, the
            // body under the centre and marked for the redraw.
            ++below;
            EXPECT_EQ(ViewAltitude, 0) << c.name;
            EXPECT_GT(p.Y, 400 + 5) << c.name;
            EXPECT_EQ(skymap::BelowHorizonTarget.Active, 1) << c.name;
            EXPECT_EQ(skymap::BelowHorizonTarget.Altitude, altitude) << c.name;
        }
    }
    // The instant has bodies on both sides of the horizon (the Sun and Mercury below it).
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    // Nothing matches: the view stays.
    for (const char* name : {"Ziemia", "Earth", "jowisz", ""}) {
        ViewAzimuth = 12.5L;
        ViewAltitude = 33;
        TrackTargetName = name;
        skymap::CentreViewBeforeDrawing(nullptr);
        EXPECT_EQ(ViewAzimuth, 12.5L) << name;
        EXPECT_EQ(ViewAltitude, 33) << name;
    }
}

TEST_F(Tracking, TheSunWritesItsSlots) {
    TrackTarget = 1;
    TrackTargetName = "Słońce";
    SunEqRA = SunEqDec = -1;
    PlanetDistance[SunSlot] = 0;
    skymap::CentreViewBeforeDrawing(nullptr);
    EXPECT_EQ(SunEqRA, PlanetRA[SunSlot]);
    EXPECT_EQ(SunEqDec, PlanetDec[SunSlot]);
    EXPECT_NEAR(static_cast<double>(SunEqRA), 9.93, 0.05);  // 20 August: about 9 h 56 m
    EXPECT_NEAR(static_cast<double>(PlanetDistance[SunSlot]), 1.012, 0.002);
    EXPECT_EQ(CentreRA, SunEqRA);
}

TEST_F(Tracking, PassCentringThenTheTrackedBodyWins) {
    IssPass = {1, 1, 30, 180, "ISS"};
    skymap::CentreViewBeforeDrawing(nullptr);
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(ViewAzimuth, 90);
    EXPECT_EQ(IssPass.CentredViewAzimuth, 90);
    EXPECT_EQ(IssPass.CentredJD, CurrentJD);
    EXPECT_EQ(IssPass.CentreOnce, 1);  // cleared by the marker layer

    IridiumFlare = {1, 1, 30, 0, "Flare"};
    skymap::CentreViewBeforeDrawing(nullptr);
    EXPECT_EQ(ViewAzimuth, 270);  // -90 brought into range

    IssPass = {1, 1, 30, 0, "ISS"};
    TrackTarget = 1;
    TrackTargetName = "Mars";
    skymap::CentreViewBeforeDrawing(nullptr);
    EXPECT_EQ(IssPass.CentredViewAzimuth, 270);
    EXPECT_EQ(CentreRA, PlanetRA[3]);
    EXPECT_NE(ViewAzimuth, 270);
}

TEST_F(Tracking, MinorBodiesComeFromTheirPlacer) {
    TrackTarget = 1;
    for (const char* name : {"asteroida", "kometa"}) {
        TrackTargetName = name;
        bool askedComet = false;
        skymap::CentreViewBeforeDrawing([&](bool comet) {
            askedComet = comet;
            return skymap::TBodyPlace{true, 3.5L, 20};
        });
        EXPECT_EQ(askedComet, std::string(name) == "kometa");
        EXPECT_EQ(CentreRA, 3.5L);
        EXPECT_EQ(CentreDec, 20);
    }
}

TEST_F(Tracking, SatelliteEventShownWithinAMinuteAndCentredOnce) {
    IssPass = {1, 1, 40, 200, "ISS"};
    skymap::TurnViewOntoEvent(IssPass);
    const double centred = CurrentJD;
    const struct {
        double seconds;
        bool shown;
    } cases[] = {{0, true}, {59.9, true}, {-59.9, true}, {60, false}, {-60, false}, {61, false}};
    for (const auto& c : cases) {
        CurrentJD = centred + c.seconds / 86400;
        EXPECT_EQ(skymap::SatelliteEventShown(IssPass), c.shown) << c.seconds;
    }
    CurrentJD = centred;
    NightVisObjMode = 1;  // the night-visibility mode: nothing shown, the centring waits
    EXPECT_FALSE(skymap::SatelliteEventShown(IssPass));
    EXPECT_EQ(IssPass.CentreOnce, 1);
    NightVisObjMode = 0;

    // The centre goes to the event's point: seen back through the frame at its altitude and
    // azimuth (from the south: 200 - 180).
    skymap::FixCentreOnEvent(IssPass);
    EXPECT_EQ(IssPass.CentreOnce, 0);
    ObjectRA = CentreRA;
    ObjectDec = CentreDec;
    Astro()->Button8Click();
    EXPECT_NEAR(static_cast<double>(ObjectAltitude), 40, 1e-6);
    EXPECT_NEAR(static_cast<double>(ObjectAzimuth), 20, 1e-6);
    const long double ra = CentreRA;
    CentreRA = 0;
    skymap::FixCentreOnEvent(IssPass);  // once only
    EXPECT_EQ(CentreRA, 0);
    (void)ra;

    // Below the horizon: no disc, but the centring still happens.
    IridiumFlare = {1, 1, -5, 90, "Flare"};
    skymap::TurnViewOntoEvent(IridiumFlare);
    EXPECT_FALSE(skymap::SatelliteEventMark(IridiumFlare, skymap::TProjection::Current()).AboveHorizon);
    skymap::FixCentreOnEvent(IridiumFlare);
    EXPECT_NE(CentreRA, 0);

    // On a turned map the disc stands where every other layer's point of that place stands.
    IssPass = {1, 0, 40, 200, "ISS"};
    ViewAltitude = 35;
    ViewAzimuth = 110;
    skymap::SetViewGeometry(1000, 800);
    const TMapPoint straight = skymap::SatelliteEventMark(IssPass, skymap::TProjection::Current()).P;
    UpsideDownMap = 1;
    EXPECT_EQ(skymap::SatelliteEventMark(IssPass, skymap::TProjection::Current()).P, skymap::TurnedPoint(straight));
    UpsideDownMap = 0;
}

}  // namespace
