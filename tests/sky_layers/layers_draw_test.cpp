// The layers on a real window's map: the Moon with its phase, Saturn with its ring, the
// horizon profile from "./horizon.txt", a Messier cluster and the compass, in the colours
// of the night theme.
#include <gtest/gtest.h>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/galilean.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/deepsky.h"
#include "skymap/model/grids.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "skymap/model/user_objects.h"
#include "core/horizontal.h"
#include "vcl/runtime/numtext.h"
#include "tests/runtime/temp_folder.h"
#include "tests/skymap/harness.h"
#include "tests/sky_layers/layers_fixture.h"
#include "state/control_lines.h"
#include "state/site_files.h"
#include "state/sites.h"

namespace {

TEST_F(LayersDraw, NearlyFullMoonIsLitAcrossItsDisc) {
    Look(10, 51.3L, 2000);
    window.Button1Click();
    ASSERT_GT(DrawnMoonAltitude, 0);
    long double alt = 0;
    const TMapPoint moon = skymap::ProjectSkyPoint(MoonTopoPosition.RA, MoonTopoPosition.Dec, alt);
    EXPECT_EQ(Pixel(moon), 0x0066AA);  // the lit part over the dark disc
    const int r = skymap::MoonDiscRadius(2000, CurrentMoon.MoonApparentDiameter);
    EXPECT_EQ(Pixel({moon.X + r / 2, moon.Y}), 0x0066AA);
    EXPECT_EQ(Pixel({moon.X, moon.Y - r / 2}), 0x0066AA);
    EXPECT_EQ(Pixel({moon.X + r + 3, moon.Y}), 0);

    UpsideDownMap = 1;  // turned: the dark disc alone
    window.Button1Click();
    const TMapPoint turned = skymap::TurnedPoint(moon);
    EXPECT_EQ(Pixel(turned), 0x003366);
}

TEST_F(LayersDraw, SaturnCarriesItsRing) {
    skymap::PlaceBody(SaturnBody());  // 22.5 degrees up in the south-west: look at it
    Look(ObjectAltitude, ObjectAzimuth, 20000);
    window.Button1Click();
    long double alt = 0;
    const TMapPoint saturn = skymap::ProjectSkyPoint(PlanetRA[5], PlanetDec[5], alt);
    EXPECT_EQ(Pixel(saturn), ThemeTextColour);
    const long double half = skymap::ApparentHalfAngle(SaturnBody().RadiusKm, PlanetDistance[5]);
    const int r = skymap::PlanetDiscRadius(SaturnBody(), half, 20000);
    // The ring reaches 1.8 disc radii out; above the disc and below its name the sky shows.
    bool ring = false;
    for (int dx = static_cast<int>(1.6 * r); dx <= static_cast<int>(1.9 * r) + 1; ++dx)
        ring = ring || Pixel({saturn.X + dx, saturn.Y}) == ThemeTextColour;
    EXPECT_TRUE(ring);
    EXPECT_EQ(Pixel({saturn.X, saturn.Y - r - 3}), 0);
}

TEST_F(LayersDraw, HorizonProfileAndCompass) {
    DisplayedHorizon.reset();  // as at start: the profile is "./horizon.txt"
    folder.Put("horizon.txt", "");
    ShowBuildings = 1;
    Look(20, 0.001L, 500);
    window.Button1Click();
    EXPECT_EQ(folder.Get("horizon.txt"), "-180 00\r\n-090 00\r\n+000 00\r\n+090 00\r\n+180 00\r\n");
    TObservingSite site = DisplayedObservingSite();
    site.Horizon = std::vector<std::string>{"-090 10", "+090 10"};
    ApplySite(site);
    EXPECT_EQ(folder.Get("horizon.txt"), "-090 10\r\n+090 10\r\n");
    // The map draws the applied site's profile, not a file written behind its back.
    folder.Put("horizon.txt", "-090 40\r\n+090 40\r\n");
    window.Button1Click();
    // A level skyline 10 degrees up: the point due south of the profile is drawn.
    const TMapPoint south = skymap::ProjectHorizontalPoint(10, 0);
    EXPECT_EQ(Pixel(south), ThemeTextColour);
    EXPECT_NE(Pixel(skymap::ProjectHorizontalPoint(40, 0)), ThemeTextColour);
    const TMapPoint ring = skymap::ProjectHorizontalPoint(0, 0.3L);
    EXPECT_EQ(Pixel(ring), ThemeTextColour);
    EXPECT_NEAR(static_cast<double>(CentreAzimuth), 0.001, 1e-9);
    DisplayedHorizon.reset();
}

TEST_F(LayersDraw, MessierClusterIsACircleWithItsLabel) {
    std::string line = "M7              OPNCL  17 54,0 -34 48   3,3       80,0 m";
    folder.Put("mess_2000_new.txt", line + "\r\n");
    ShowMessier = 1;
    DsoTypeFilter = {1, 1, 1, 1, 1, 1, 1, 1};
    LimitMagnitudes.Messier = 6;
    ObserverLatitude = -30;  // M7 high in a southern sky
    CurrentJD = 2460500.5;
    ObjectRA = 17.9L;
    ObjectDec = -34.8L;
    Astro()->Button8Click();
    Look(ObjectAltitude, ObjectAzimuth, 2000);
    window.Button1Click();
    long double alt = 0;
    const TMapPoint m7 = skymap::ProjectSkyPoint(17.9L, -34.8L, alt);
    ASSERT_GT(alt, 0);
    const int r = skymap::SymbolHalfSize(4800);
    bool circle = false;
    for (int dx = r - 2; dx <= r + 2; ++dx) circle = circle || Pixel({m7.X + dx, m7.Y}) == ThemeTextColour;
    EXPECT_TRUE(circle);
    EXPECT_EQ(Pixel(m7), 0);  // an open circle
}

// A typed object of the user list at an apparent altitude and azimuth of the instant.
std::string TypedObjectAt(double altitude, double azimuth, const std::string& name) {
    const sky::TRaDec p = sky::RaDecFromVector(DisplayedSkyFrame().Direction({altitude, azimuth}, true));
    return " Obiekt:  " + vcl::PointsToCommas(vcl::FixedStr(p.RaHours, 12, 9)) + " " +
           vcl::PointsToCommas(vcl::FixedStr(p.DecDegrees, 12, 8)) + "  " + name;
}

TEST_F(LayersDraw, AListedObjectAboveTheHorizonIsADiamondAndBelowItNothing) {
    ShowPlanets = 0;
    ShowUserObjects = 1;
    Look(30, 10, 600);
    const std::string up = TypedObjectAt(36, 18, "Up"), below = TypedObjectAt(-8, 25, "Below");
    controls::SetLines("ListBox11", {up, below});
    window.Button1Click();
    const TMapPoint p = skymap::ComputeUserObjectLayer({up}).at(0).P;
    const TMapPoint under = skymap::ProjectHorizontalPoint(-8, 25);
    for (const TMapPoint& corner : skymap::UserObjectDiamond(p)) EXPECT_EQ(Pixel(corner), ThemeTextColour);
    EXPECT_EQ(Pixel({p.X - 7, p.Y - 8}), ThemeTextColour);  // on the edge
    EXPECT_EQ(Pixel(p), 0);                                  // inside: the sky
    for (const TMapPoint& corner : skymap::UserObjectDiamond(under)) EXPECT_EQ(Pixel(corner), 0);
    // Turned with the map.
    UpsideDownMap = 1;
    window.Button1Click();
    const TMapPoint turned = skymap::TurnedPoint(p);
    EXPECT_EQ(Pixel({turned.X, turned.Y + 15}), ThemeTextColour);
    EXPECT_NE(Pixel({p.X, p.Y - 15}), ThemeTextColour);

    // The layer off: nothing.
    UpsideDownMap = 0;
    ShowUserObjects = 0;
    window.Button1Click();
    EXPECT_NE(Pixel({p.X, p.Y - 15}), ThemeTextColour);

    // By day in the colour of entry 20.
    ShowUserObjects = 1;
    DisplayMode = 2;
    window.Button1Click();
    EXPECT_EQ(Pixel({p.X, p.Y - 15}), ColourTable[20]);
}

}  // namespace
