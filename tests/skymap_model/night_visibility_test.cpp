// The night visibility of the centre object: the records for sites, dates and objects, the
// return to the saved instant, and the bracketed Sun scan against the plain one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/body_dispatcher.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/rise_set_scan.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "skymap/model/commands.h"
#include "skymap/model/minor_bodies.h"
#include "skymap/model/night_visibility.h"
#include "skymap/model/view.h"
#include "state/control_bounds.h"
#include "state/control_store.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/night_visibility_track.h"
#include "state/view_settings.h"
#include "state/sites.h"
#include "tests/core_time/core_time_reset.h"

namespace {

class NightVisibility : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetCoreTimeGlobals();
        NightVisObjMode = 0;
        NightVisibilityCount = -1;
    }
    static void Site(double latitude, double longitude) {
        ObserverLatitude = latitude;
        ObserverLongitude = longitude;
    }
    static double UT(int y, int mo, int d, int h) { return static_cast<double>(CalendarJulianDay(y, mo, d, h, 0, 0)); }
};

struct TCase {
    const char* What;
    double Latitude, Longitude;
    int Year, Month, Day;
    double RA, Dec;  // hours, degrees
    int Count;
};

TEST_F(NightVisibility, RecordsBySiteDateAndObject) {
    const TCase cases[] = {
        {"sigma Octantis from Warsaw", 52.23, 21.01, 2024, 12, 21, 21.146, -88.956, 0},
        {"no dark night at 69 N in June", 69.0, 19.0, 2024, 6, 21, 2.530, 89.264, 0},
        {"Polaris at 80 N in December", 80.0, 16.0, 2024, 12, 21, 2.530, 89.264, 72},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Site(c.Latitude, c.Longitude);
        CentreRA = c.RA;
        CentreDec = c.Dec;
        CurrentJD = UT(c.Year, c.Month, c.Day, 10);
        skymap::SwitchNightVisibility();
        EXPECT_EQ(NightVisObjMode, 1);
        EXPECT_EQ(HorizonMode, 1);
        EXPECT_EQ(ShowBuildings, 0);
        ASSERT_EQ(NightVisibilityCount, c.Count);
        const long double cross = RiseSetScan.AzimuthCrossJD;
        ASSERT_GT(cross, CurrentJD - 1.0L - 1e-6L);
        for (int k = 1; k <= c.Count; ++k) {
            const TNightVisibilitySample& s = NightVisibilityTrack[k];
            EXPECT_NEAR(static_cast<double>(s.JD), static_cast<double>(cross + k / 72.0L), 1e-8);
            // The local clock hour of the sample's instant.
            const long double local = s.JD + 0.5L + (TimeZoneHours + SummerTime) / 24.0L;
            EXPECT_NEAR(static_cast<double>(s.Hour), static_cast<double>((local - std::floor(local)) * 24), 1e-6) << k;
            EXPECT_GE(s.Hour, 0);
            EXPECT_LT(s.Hour, 24);
            EXPECT_GT(s.Altitude, 5);
            // After local midnight the hours run from 0 to 12, before it from 12 to 24.
            const bool afterMidnight = std::floor(local) > std::floor(cross + 0.5L + (TimeZoneHours + SummerTime) / 24.0L);
            EXPECT_EQ(afterMidnight, s.Hour < 12) << k << " " << static_cast<double>(s.Hour);
        }
        skymap::SwitchNightVisibility();  // back off for the next case
    }
}

// The night shown is the coming one, the one not yet over at the displayed instant: from the
// afternoon and from the small hours the night of 15/16 December, from the morning after
// it the next night.
TEST_F(NightVisibility, TheComingNightIsShown) {
    Site(52.23, 21.01);
    const struct {
        const char* What;
        double UT;      // Warsaw is UT + 1 in December
        int CrossDay;   // the UT day of the Sun's passage the night follows
    } cases[] = {
        {"15 December 15:21", UT(2026, 12, 15, 14) + 21.0 / 1440, 15},
        {"16 December 03:00", UT(2026, 12, 16, 2), 15},
        {"16 December 09:30", UT(2026, 12, 16, 8) + 30.0 / 1440, 16},
    };
    for (const auto& c : cases) {
        CentreRA = 5.92;  // Betelgeuse, up most of a December night
        CentreDec = 7.41;
        CurrentJD = c.UT;
        skymap::SwitchNightVisibility();
        const double cross = static_cast<double>(RiseSetScan.AzimuthCrossJD);
        EXPECT_NEAR(cross, UT(2026, 12, c.CrossDay, 10) + 36.0 / 1440, 20.0 / 1440) << c.What;
        ASSERT_GT(NightVisibilityCount, 20) << c.What;
        // The samples of the night end after the displayed instant.
        EXPECT_GT(static_cast<double>(NightVisibilityTrack[NightVisibilityCount].JD), c.UT) << c.What;
        skymap::SwitchNightVisibility();
        EXPECT_EQ(CurrentJD, c.UT) << c.What;
    }
}

TEST_F(NightVisibility, PolarisFromTheArcticKeepsTheObjectsPlaceAndTheDarkSun) {
    Site(80.0, 16.0);
    CentreRA = 2.530;
    CentreDec = 89.264;
    CurrentJD = UT(2024, 12, 21, 10);
    skymap::SwitchNightVisibility();
    ASSERT_EQ(NightVisibilityCount, 72);
    // Each record holds the place of the centre at its own instant.
    for (int k : {1, 36, 72}) {
        const TNightVisibilitySample& s = NightVisibilityTrack[k];
        CurrentJD = static_cast<double>(s.JD);
        ObjectRA = CentreRA;
        ObjectDec = CentreDec;
        Astro()->Button8Click();
        EXPECT_DOUBLE_EQ(static_cast<double>(ObjectAltitude), static_cast<double>(s.Altitude));
        EXPECT_DOUBLE_EQ(static_cast<double>(ObjectAzimuth), static_cast<double>(s.Azimuth));
        long double sunAlt = 0, sunAz = 0;
        skymap::SunAltAzAt(s.JD, sunAlt, sunAz);
        EXPECT_LE(sunAlt, -10);
    }
}

TEST_F(NightVisibility, SwitchingOffRestoresTheSavedInstantExactly) {
    const double saved = UT(2024, 12, 21, 17) + 0.123456789;
    CurrentJD = saved;
    skymap::SwitchNightVisibility();
    EXPECT_NE(CurrentJD, saved);
    EXPECT_NEAR(CurrentJD, static_cast<double>(RiseSetScan.AzimuthCrossJD + 1), 1e-9);
    CurrentJD = 2460000.25;  // the user moved the time while the mode was on
    skymap::SwitchNightVisibility();
    EXPECT_EQ(NightVisObjMode, 0);
    EXPECT_EQ(CurrentJD, saved);
    EXPECT_EQ(HorizonMode, 1);
}

TEST_F(NightVisibility, NoPassageThroughTheMeridianSamplesNothing) {
    for (auto& s : NightVisibilityTrack) s = {};
    EXPECT_EQ(skymap::SampleNightVisibility(0, 2.53, 89.26, NightVisibilityTrack), 0);
    EXPECT_EQ(NightVisibilityTrack[1].JD, 0);
}

// The icon's command: the buildings view follows (facing the site's direction, buildings on),
// and the return notice switches the mode off and shows the top panels again.
class TPlainMapCommands : public TSkyMapCommands {
public:
    void RequestRedraw() override { ++redraws; }
    int MapClientWidth() override { return width; }
    int MapClientHeight() override { return height; }
    void SetTimerEnabled(int, bool) override {}
    int redraws = 0;
    int width = 1000, height = 700;
};

// The mode switched on from Warsaw, the site facing south, with the centre at ra/dec and the
// map upright at the scale and view altitude given.
void SwitchOnFromWarsaw(TPlainMapCommands& map, int width, int height, double ra, double dec, double jd,
                        long double scale, long double altitude) {
    map.width = width;
    map.height = height;
    NightVisObjMode = 0;
    SiteHomeAzimuth = 0;
    ObserverLatitude = 52.23;
    ObserverLongitude = 21.01;
    CentreRA = ra;
    CentreDec = dec;
    CurrentJD = jd;
    MapScale = scale;
    UpsideDownMap = 0;
    ViewAltitude = altitude;
    map.Image70Click();
}

TEST_F(NightVisibility, TheIconAndTheReturnNotice) {
    // Either way off (the notice, or the icon or tile a second time) brings the top panels back.
    for (const bool byNotice : {true, false}) {
        SCOPED_TRACE(byNotice ? "off by the notice" : "off by the icon");
        TPlainMapCommands map;
        NightVisObjMode = 0;
        ShowBuildings = 0;
        SiteHomeAzimuth = 30;
        CurrentJD = UT(2024, 12, 21, 17);
        const double saved = CurrentJD;
        // An object with no dark sample (sigma Octantis from Warsaw): the view faces the site's
        // own direction.
        Site(52.23, 21.01);
        CentreRA = 21.146;
        CentreDec = -88.956;
        map.Image70Click();
        EXPECT_EQ(NightVisObjMode, 1);
        EXPECT_EQ(NightVisibilityCount, 0);
        EXPECT_EQ(ShowBuildings, 1);
        EXPECT_EQ(static_cast<double>(ViewAzimuth), 120.0);
        EXPECT_EQ(map.redraws, 1);
        for (const char* p : {"Panel282", "Panel273", "Panel461", "Panel462"}) controls::SetVisible(p, false);
        if (byNotice)
            map.Panel121Click();
        else
            map.Image70Click();
        EXPECT_EQ(NightVisObjMode, 0);
        EXPECT_EQ(ShowBuildings, 0);
        EXPECT_EQ(CurrentJD, saved);
        for (const char* p : {"Panel282", "Panel273", "Panel461", "Panel462"}) EXPECT_TRUE(controls::IsVisible(p)) << p;
    }
}

// The commands that turn the view to the site's own direction (the buildings view, and the
// night visibility mode switched off) leave the map centre on the point the view looks at, so
// a scan of the centre run next (the next rise, transit and set) takes that point, not the one
// looked at before. With the site facing south the centre stands on the meridian: hour angle
// 0 and a declination of the view's altitude less the colatitude.
TEST_F(NightVisibility, TurnedToTheSitesDirectionTheCentreIsWhereTheViewLooks) {
    for (const bool buildingsKey : {true, false}) {
        SCOPED_TRACE(buildingsKey ? "the buildings view" : "the night visibility mode switched off");
        TPlainMapCommands map;
        NightVisObjMode = 0;
        SiteHomeAzimuth = 0;
        Site(52.23, 21.01);
        CurrentJD = UT(2024, 12, 21, 17);
        ViewAltitude = 30;
        ViewAzimuth = 270;  // looking north
        CentreRA = 11.062;  // a northern object, up all night
        CentreDec = 61.751;
        if (buildingsKey) {
            map.Label186Click();
        } else {
            map.Image70Click();
            ASSERT_EQ(NightVisObjMode, 1);
            map.Image70Click();
            ASSERT_EQ(NightVisObjMode, 0);
        }
        EXPECT_EQ(static_cast<double>(ViewAzimuth), 90.0);
        const double hourAngle = std::remainder(static_cast<double>(CentreHourAngle), 2 * M_PI);
        EXPECT_NEAR(hourAngle, 0.0, 1e-6);
        // The centre is kept in the catalogue's frame: some 10' of precession from the place
        // of date in 2024.
        EXPECT_NEAR(static_cast<double>(CentreDec), static_cast<double>(ViewAltitude) + 52.23 - 90.0, 0.25);
    }
}

// The fast scan and sampling find the same crossings and samples as the plain ones, step for
// step, and leave the same places behind them. The sites include a tropical one where the
// Sun passes close to the zenith (its azimuth swings fast there) and one where it only
// grazes the horizon in winter.
// The Sun of the scans comes from a fit of the Earth's series: its altitude and azimuth agree
// with those of the series themselves through the same chain, over the centuries the program
// covers and at the sites of the scans.
TEST_F(NightVisibility, TheScansSunFollowsTheFullSeries) {
    const struct {
        double Latitude, Longitude, JD;
    } cases[] = {{52.2, 21.0, 2460310.37}, {69.6, 18.9, 2378496.9}, {-33.9, 151.2, 2451544.5},
                 {0.0, -78.5, 2506331.123}, {78.2, 15.6, 2341972.74}};
    for (const auto& c : cases) {
        Site(c.Latitude, c.Longitude);
        long double altitude = 0, azimuth = 0;
        skymap::SunAltAzAt(c.JD, altitude, azimuth);
        TXYZ earth;
        VsopHeliocentric(BodyEarth, c.JD, earth.X, earth.Y, earth.Z);
        long double l = 0, b = 0, r = 0, ra = 0, dec = 0;
        Astro()->Wsp(l, b, 0, 0, 0, earth.X, earth.Y, earth.Z, r);
        Astro()->ElEq2000(ra, dec, l, b);
        const sky::TSkyFrame frame(sky::TInstant::FromUT(c.JD), DisplayedSite());
        const TObjectAltAz full = ObjectAltAz(frame, ra * 12.0L / PiConst, dec * 180.0L / PiConst);
        EXPECT_NEAR(static_cast<double>(altitude), full.Geometric + full.Refraction, 1e-7) << c.JD;
        EXPECT_NEAR(static_cast<double>(azimuth), full.Azimuth, 1e-7) << c.JD;
        EXPECT_NEAR(static_cast<double>(EarthXYZ.X), static_cast<double>(earth.X), 1e-10) << c.JD;
    }
}

TEST_F(NightVisibility, TheFastScanEqualsThePlainScan) {
    // Each site on two of the four dates and each date at two sites (the plain chain costs
    // seconds a day): the tropical site at the June solstice, the northern one at the
    // December solstice among them.
    const double march = UT(2024, 3, 20, 6), june = UT(2024, 6, 21, 13), september = UT(2024, 9, 22, 20),
                 december = UT(2024, 12, 21, 3);
    const struct {
        double Latitude, Longitude;
        double Dates[2];
    } sites[] = {{52.23, 21.01, {march, september}},
                 {-33.92, 18.42, {june, december}},
                 {19.5, -99.1, {june, september}},
                 {65.0, 25.5, {december, march}}};
    const struct {
        double RA, Dec;
    } objects[] = {{5.92, 7.41}, {18.62, 38.78}, {6.40, -52.70}};
    int samples = 0;
    for (const auto& site : sites)
        for (const double jd : site.Dates) {
            SCOPED_TRACE(::testing::Message() << site.Latitude << " " << jd);
            Site(site.Latitude, site.Longitude);
            TRiseSetScan plain, fast;
            skymap::ScanSunDay(plain, jd, true);
            const long double plainEnd[] = {CurrentJD, EarthXYZ.X, ObjectRA, ObjectDec, HourAngle, Refraction};
            skymap::ScanSunDay(fast, jd, false);
            const long double fastEnd[] = {CurrentJD, EarthXYZ.X, ObjectRA, ObjectDec, HourAngle, Refraction};
            EXPECT_EQ(fast.RiseJD, plain.RiseJD);
            EXPECT_EQ(fast.SetJD, plain.SetJD);
            EXPECT_EQ(fast.AzimuthCrossJD, plain.AzimuthCrossJD);
            EXPECT_EQ(fast.Altitude, plain.Altitude);
            EXPECT_EQ(fast.Azimuth, plain.Azimuth);
            for (int k = 0; k < 6; ++k) EXPECT_EQ(fastEnd[k], plainEnd[k]) << k;
            ASSERT_NE(plain.AzimuthCrossJD, 0);

            for (const auto& o : objects) {
                TNightVisibilitySample plainTrack[NightVisibilityCapacity + 1], fastTrack[NightVisibilityCapacity + 1];
                const int n = skymap::SampleNightVisibility(plain.AzimuthCrossJD, o.RA, o.Dec, plainTrack, true);
                const long double plainLeft[] = {CurrentJD, EarthXYZ.Y, ObjectAltitude, ObjectAzimuth, ZenithDistance};
                ASSERT_EQ(skymap::SampleNightVisibility(plain.AzimuthCrossJD, o.RA, o.Dec, fastTrack, false), n);
                const long double fastLeft[] = {CurrentJD, EarthXYZ.Y, ObjectAltitude, ObjectAzimuth, ZenithDistance};
                for (int k = 1; k <= n; ++k) {
                    EXPECT_EQ(fastTrack[k].JD, plainTrack[k].JD) << k;
                    EXPECT_EQ(fastTrack[k].Hour, plainTrack[k].Hour) << k;
                    EXPECT_EQ(fastTrack[k].Altitude, plainTrack[k].Altitude) << k;
                    EXPECT_EQ(fastTrack[k].Azimuth, plainTrack[k].Azimuth) << k;
                }
                for (int k = 0; k < 5; ++k) EXPECT_EQ(fastLeft[k], plainLeft[k]) << k;
                samples += n;
            }
        }
    EXPECT_GT(samples, 300);  // the cases do reach both sides of the Sun's -10 degrees
}

// A sample whose Sun lies within a hair of -10 degrees is kept or left as the full chain
// decides: the instant is found by bisection on the chain, and the sampling is started so
// that its tenth sample falls on it.
TEST_F(NightVisibility, SamplesBesideTheDarkLimitAreDecidedByTheFullChain) {
    Site(52.23, 21.01);
    long double lo = UT(2024, 12, 21, 15), hi = UT(2024, 12, 21, 17);
    for (int k = 0; k < 60; ++k) {
        const long double mid = (lo + hi) / 2;
        long double alt = 0, az = 0;
        skymap::SunAltAzAt(mid, alt, az);
        (alt > -10.0L ? lo : hi) = mid;
    }
    long double alt = 0, az = 0;
    skymap::SunAltAzAt(hi, alt, az);
    ASSERT_LE(alt, -10.0L);
    ASSERT_GT(alt, -10.0001L);
    const long double cross = hi - 10.0L / NightVisibilityCapacity;
    TNightVisibilitySample plainTrack[NightVisibilityCapacity + 1], fastTrack[NightVisibilityCapacity + 1];
    const int n = skymap::SampleNightVisibility(cross, 18.62, 38.78, plainTrack, true);
    ASSERT_EQ(skymap::SampleNightVisibility(cross, 18.62, 38.78, fastTrack, false), n);
    for (int k = 1; k <= n; ++k) EXPECT_EQ(fastTrack[k].JD, plainTrack[k].JD) << k;
}

// A northern object (Dubhe from Warsaw on a December night, up all night in the north): the
// view turns from the site's southern direction to the object's track, and every kept sample
// lies within the half of the sky the view faces, above the horizon.
TEST_F(NightVisibility, TheViewTurnsToANorthernObjectsTrack) {
    TPlainMapCommands map;
    SiteHomeAzimuth = 0;  // the site faces south
    Site(52.23, 21.01);
    CentreRA = 11.062;
    CentreDec = 61.751;
    CurrentJD = UT(2024, 12, 21, 17);
    ViewAltitude = 89.9998L;
    map.Image70Click();
    ASSERT_EQ(NightVisObjMode, 1);
    ASSERT_GT(NightVisibilityCount, 20);
    long double highest = 0;
    for (int i = 1; i <= NightVisibilityCount; ++i) {
        const TNightVisibilitySample& s = NightVisibilityTrack[i];
        highest = std::max(highest, s.Altitude);
        // The angle between the view's direction and the sample's azimuth (both from the south).
        long double off = std::fabs(std::fmod(s.Azimuth + 90.0L - ViewAzimuth + 720.0L, 360.0L));
        if (off > 180) off = 360 - off;
        // A circumpolar track wraps round the north: a few degrees past the side are allowed.
        EXPECT_LT(off, 100) << "sample " << i << " at azimuth " << s.Azimuth;
    }
    const long double north = std::fmod(ViewAzimuth - 90.0L + 720.0L, 360.0L);  // 180: due north
    EXPECT_NEAR(static_cast<double>(north), 180.0, 60.0);
    // The view looks between the horizon and the track's highest point.
    EXPECT_GT(static_cast<double>(ViewAltitude), 0.0);
    EXPECT_LT(static_cast<double>(ViewAltitude), static_cast<double>(highest));
    map.Panel121Click();
    EXPECT_EQ(NightVisObjMode, 0);
}

// Switched on, the view shows the mark and the time caption of every kept sample on the map:
// clear of the top bar, of the command bar with the return notice above it and of the columns
// of tiles at the sides, at the usual window sizes, for tracks low and high, northern and
// southern. The user's scale is lowered only where the track would not fit, and then only so
// far that the track fills the room in one direction. Switched off, the view the mode replaced
// comes back.
TEST_F(NightVisibility, TheOpeningViewShowsEveryMark) {
    const struct {
        const char* What;
        double Latitude, Longitude, RA, Dec;
    } objects[] = {
        {"Spica from Warsaw, rising late and low", 52.23, 21.01, 13.420, -11.161},
        {"the Hyades from Warsaw, high all night", 52.23, 21.01, 4.583, 17.8},
        {"Dubhe from Warsaw, circumpolar", 52.23, 21.01, 11.062, 61.751},
        {"Sirius from Warsaw, low in the south", 52.23, 21.01, 6.752, -16.716},
        {"Canopus from Santiago, high in a short night", -33.45, -70.67, 6.399, -52.696},
        {"Betelgeuse from Santiago, low in the north", -33.45, -70.67, 5.919, 7.407},
    };
    const struct {
        int Width, Height;
    } sizes[] = {{1920, 1080}, {1280, 800}};
    const struct {
        long double Scale;
        bool Turned;
    } views[] = {{400, false}, {1000, false}, {4000, true}};
    // The map's room (pixels from the edges) and a mark's extent about its point (the circle and
    // the caption written below it, from 15 pixels left of the point).
    constexpr int TopBar = 34, CommandBarAndNotice = 80, LeftTiles = 96, RightTiles = 70;
    constexpr int CaptionLeft = 15, CaptionRight = 20, MarkTop = 4, CaptionBottom = 22;
    for (const auto& o : objects)
        for (const auto& size : sizes)
            for (const auto& v : views) {
                SCOPED_TRACE(testing::Message() << o.What << ", " << size.Width << "x" << size.Height << ", scale "
                                                << static_cast<double>(v.Scale) << (v.Turned ? " turned" : ""));
                TPlainMapCommands map;
                map.width = size.Width;
                map.height = size.Height;
                NightVisObjMode = 0;
                SiteHomeAzimuth = 0;
                Site(o.Latitude, o.Longitude);
                CentreRA = o.RA;
                CentreDec = o.Dec;
                CurrentJD = UT(2026, 12, 17, 14) + 15.0 / 1440;
                MapScale = v.Scale;
                UpsideDownMap = v.Turned ? 1 : 0;
                ViewAltitude = 30;
                ViewAzimuth = 90;
                map.Image70Click();
                ASSERT_EQ(NightVisObjMode, 1);
                ASSERT_GE(NightVisibilityCount, 5);
                EXPECT_LE(MapScale, v.Scale);
                EXPECT_GE(MapScale, 250);
                // The whole sky fits at the smallest of the scales on the large window.
                if (v.Scale == 400 && size.Width == 1920) {
                    EXPECT_EQ(static_cast<double>(MapScale), 400.0);
                }
                skymap::SetViewGeometry(size.Width, size.Height);
                const skymap::TProjection p = skymap::TProjection::Current();
                int left = size.Width, right = 0, top = size.Height, bottom = 0;
                for (int i = 1; i <= NightVisibilityCount; ++i) {
                    const TNightVisibilitySample& s = NightVisibilityTrack[i];
                    const TMapPoint q = p.ToMap(s.Altitude, s.Azimuth);
                    EXPECT_GE(q.X - CaptionLeft, LeftTiles) << "sample " << i;
                    EXPECT_LE(q.X + CaptionRight, size.Width - RightTiles) << "sample " << i;
                    EXPECT_GE(q.Y - MarkTop, TopBar) << "sample " << i;
                    EXPECT_LE(q.Y + CaptionBottom, size.Height - CommandBarAndNotice) << "sample " << i;
                    left = std::min(left, q.X);
                    right = std::max(right, q.X);
                    top = std::min(top, q.Y);
                    bottom = std::max(bottom, q.Y);
                }
                if (MapScale < v.Scale) {
                    // Lowered no further than the track needs.
                    const double wide = double(right - left) / (size.Width - LeftTiles - RightTiles);
                    const double high = double(bottom - top) / (size.Height - TopBar - CommandBarAndNotice);
                    EXPECT_GT(std::max(wide, high), 0.85) << static_cast<double>(MapScale);
                    // Lowered below the scale that can turn the map, the map is upright again.
                    if (MapScale < 2000) {
                        EXPECT_EQ(UpsideDownMap, 0);
                    }
                }
                // Back on the map the view has its altitude, scale and turn again.
                map.Image70Click();
                EXPECT_EQ(NightVisObjMode, 0);
                EXPECT_EQ(static_cast<double>(ViewAltitude), 30.0);
                EXPECT_EQ(static_cast<double>(MapScale), static_cast<double>(v.Scale));
                EXPECT_EQ(UpsideDownMap, v.Turned ? 1 : 0);
            }
}

// Every sample is marked, but a time caption that would cover one already written is left
// out: on the whole-sky view the menu entry opens, a circumpolar object's forty-odd captions
// crowd along the bottom of its small loop. The night's first and last times are always
// written; where the marks stand apart, as on the user's closer view, every caption is.
TEST_F(NightVisibility, TheTimeCaptionsNeverCoverOneAnother) {
    const struct {
        const char* What;
        double RA, Dec;
        long double Scale, Altitude;
        bool EveryCaption;
    } cases[] = {
        {"Eltanin on the whole sky", 17.943, 51.489, 250, 89.9998L, false},
        {"Dubhe on the whole sky", 11.062, 61.751, 250, 89.9998L, false},
        {"Eltanin, the user's closer view", 17.943, 51.489, 1000, 30, true},
        {"the Hyades, the user's closer view", 4.583, 17.8, 1000, 30, true},
    };
    constexpr int CaptionWidth = 27, CaptionHeight = 13;  // "00:00" in the map's font
    for (const auto& c : cases)
        for (const auto& size : {std::pair{1920, 1080}, std::pair{1280, 800}}) {
            SCOPED_TRACE(testing::Message() << c.What << ", " << size.first << "x" << size.second);
            TPlainMapCommands map;
            SwitchOnFromWarsaw(map, size.first, size.second, c.RA, c.Dec, UT(2026, 12, 17, 10) + 50.0 / 1440, c.Scale,
                               c.Altitude);
            ASSERT_EQ(NightVisObjMode, 1);
            ASSERT_GE(NightVisibilityCount, 10);
            skymap::SetViewGeometry(size.first, size.second);
            const std::vector<skymap::TNightVisibilityMark> marks =
                skymap::ComputeNightVisibilityTrack(CaptionWidth, CaptionHeight);
            ASSERT_EQ(static_cast<int>(marks.size()), NightVisibilityCount);
            EXPECT_TRUE(marks.front().Labelled);
            EXPECT_TRUE(marks.back().Labelled);
            int written = 0;
            for (size_t i = 0; i < marks.size(); ++i) {
                if (!marks[i].Labelled) continue;
                ++written;
                for (size_t j = 0; j < i; ++j) {
                    if (!marks[j].Labelled) continue;
                    const int dx = std::abs(marks[i].P.X - marks[j].P.X), dy = std::abs(marks[i].P.Y - marks[j].P.Y);
                    EXPECT_TRUE(dx > CaptionWidth || dy > CaptionHeight)
                        << marks[j].Time << " and " << marks[i].Time << " cover one another";
                }
            }
            if (c.EveryCaption) {
                EXPECT_EQ(written, NightVisibilityCount);
            } else {
                EXPECT_LT(written, NightVisibilityCount);
                EXPECT_GE(written, 6);  // still a time every hour or two round the loop
            }
            map.Image70Click();
        }
}

// The room the marks keep to is read from the panels that stand over the map while the mode is
// on, wherever they stand and however large they are: a taller command bar with the return
// notice above it, a taller top bar, wider columns of tiles at the sides. Every mark and time
// caption stays clear of every one of them and inside the client area.
TEST_F(NightVisibility, TheMarksKeepClearOfThePanelsWhereverTheyStand) {
    struct TPanel {
        const char* Name;
        TControlBox Box;
        bool Visible = true;
    };
    // The column of tiles at the left edge (as many rows as the window shows), from the top.
    const auto leftTiles = [](int top, int width) {
        std::vector<TPanel> tiles;
        int y = top;
        for (const char* name : {"Panel280", "Panel297", "Panel278", "Panel143", "Panel279", "Panel277", "Panel300"}) {
            tiles.push_back({name, {2, y, width, 24}});
            y += 60;
        }
        return tiles;
    };
    const struct {
        const char* What;
        int Width, Height;
        std::vector<TPanel> Panels;
    } rooms[] = {
        {"a command bar of three rows at 1920x1080", 1920, 1080,
         [&] {
             std::vector<TPanel> v = leftTiles(70, 92);
             v.push_back({"Panel140", {0, 0, 1920, 32}});
             v.push_back({"Panel1", {0, 1080 - 150, 1920, 150}});
             v.push_back({"Panel121", {780, 1080 - 150 - 28 - 4, 360, 28}, false});  // the redraw shows it
             v.push_back({"Panel276", {1920 - 60, 880, 60, 24}});
             return v;
         }()},
        {"a top bar of three rows, wide tiles at both sides at 1280x800", 1280, 800,
         [&] {
             std::vector<TPanel> v = leftTiles(100, 170);
             v.push_back({"Panel140", {0, 0, 1280, 96}});
             v.push_back({"Panel1", {0, 800 - 44, 1280, 44}});
             v.push_back({"Panel121", {460, 800 - 44 - 28 - 4, 360, 28}, false});
             v.push_back({"Panel276", {1280 - 170, 100, 170, 400}});
             return v;
         }()},
    };
    const struct {
        const char* What;
        double RA, Dec;
    } objects[] = {
        {"the Hyades, high all night", 4.583, 17.8},
        {"Dubhe, circumpolar", 11.062, 61.751},
        {"Sirius, low in the south", 6.752, -16.716},
    };
    // A mark's extent about its point: the circle and the time caption written below it.
    constexpr int CaptionLeft = 15, CaptionRight = 20, MarkTop = 4, CaptionBottom = 22;
    for (const auto& room : rooms)
        for (const auto& o : objects)
            for (const long double scale : {1000.0L, 4000.0L}) {
                SCOPED_TRACE(testing::Message() << room.What << ", " << o.What << ", scale " << static_cast<double>(scale));
                ControlStore().Clear();
                for (const TPanel& panel : room.Panels) {
                    controls::SetBounds(panel.Name, panel.Box);
                    controls::SetVisible(panel.Name, panel.Visible);
                }
                TPlainMapCommands map;
                ViewAzimuth = 90;
                SwitchOnFromWarsaw(map, room.Width, room.Height, o.RA, o.Dec, UT(2026, 12, 17, 14) + 15.0 / 1440, scale,
                                   30);
                ASSERT_EQ(NightVisObjMode, 1);
                ASSERT_GE(NightVisibilityCount, 5);
                skymap::SetViewGeometry(room.Width, room.Height);
                const skymap::TProjection p = skymap::TProjection::Current();
                for (int i = 1; i <= NightVisibilityCount; ++i) {
                    const TNightVisibilitySample& s = NightVisibilityTrack[i];
                    const TMapPoint q = p.ToMap(s.Altitude, s.Azimuth);
                    const TControlBox mark{q.X - CaptionLeft, q.Y - MarkTop, CaptionLeft + CaptionRight,
                                           MarkTop + CaptionBottom};
                    EXPECT_TRUE(mark.Left >= 0 && mark.Top >= 0 && mark.Right() <= room.Width &&
                                mark.Bottom() <= room.Height)
                        << "sample " << i << " at " << q.X << "," << q.Y;
                    for (const TPanel& panel : room.Panels) {
                        const TControlBox& b = panel.Box;
                        const bool overlaps = mark.Left < b.Right() && b.Left < mark.Right() && mark.Top < b.Bottom() &&
                                              b.Top < mark.Bottom();
                        EXPECT_FALSE(overlaps) << "sample " << i << " at " << q.X << "," << q.Y << " under " << panel.Name;
                    }
                }
                map.Image70Click();
                EXPECT_EQ(NightVisObjMode, 0);
                EXPECT_EQ(static_cast<double>(MapScale), static_cast<double>(scale));
            }
}

TEST(NightVisibilityView, NoSampleNoView) {
    TNightVisibilitySample track[NightVisibilityCapacity + 1] = {};
    skymap::TNightVisibilityView view;
    const skymap::TNightVisibilityMap map{1280, 800, 1000, false};
    EXPECT_FALSE(skymap::NightVisibilityView(track, 0, map, view));
    EXPECT_FALSE(skymap::NightVisibilityView(track, NightVisibilityCapacity + 1, map, view));
    track[1] = {20, 179, 30, 0};  // one sample due north (just west of it), 30 degrees up
    ASSERT_TRUE(skymap::NightVisibilityView(track, 1, map, view));
    EXPECT_EQ(static_cast<double>(view.ViewAzimuth), 269.0);
    // The sample stands a little above the window's middle, in the middle of the map between
    // the top bar and the taller command bar with the notice.
    EXPECT_GT(static_cast<double>(view.ViewAltitude), 25.0);
    EXPECT_LT(static_cast<double>(view.ViewAltitude), 30.0);
    EXPECT_EQ(static_cast<double>(view.Scale), 1000.0);
    track[1].Azimuth = -179;  // just east of north: in the view's range (-90, 270]
    ASSERT_TRUE(skymap::NightVisibilityView(track, 1, map, view));
    EXPECT_EQ(static_cast<double>(view.ViewAzimuth), -89.0);
}

}  // namespace
