// The Moon report, the topocentric Moon of Button51Click and the Sun's and Moon's
// altitude and azimuth (Button83Click, Button84Click).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/apparent_places.h"
#include "core/celvo_astro.h"
#include "core/delta_t_moon.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "core/transforms.h"
#include "vcl/runtime/numtext.h"

namespace moon_report_test {

constexpr double Pi = 3.14159265358979323846;

// The window globals these procedures read, restored after each test.
class MoonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        jd_ = CurrentJD;
        lat_ = ObserverLatitude;
        lon_ = ObserverLongitude;
        deltaT_ = DeltaT;
        DeltaT = 69;
        ObserverLatitude = 52.2297L;
        ObserverLongitude = 21.0122L;
    }
    void TearDown() override {
        CurrentJD = jd_;
        ObserverLatitude = lat_;
        ObserverLongitude = lon_;
        DeltaT = deltaT_;
    }
    static long double HoursApart(long double a, long double b) {
        return std::remainder(static_cast<double>(a - b), 24.0);
    }

private:
    double jd_;
    long double lat_, lon_, deltaT_;
};

TEST(MoonReport, ClearSetsEveryFieldToZero) {
    TMoonReport report{1, 2, 3, 4};
    ClearMoonReport(report);
    EXPECT_EQ(report.Declination, 0.0);
    EXPECT_EQ(report.MoonApparentDiameter, 0.0);
    EXPECT_EQ(report.HorizontalParallax, 0.0);
    EXPECT_EQ(report.RightAscension, 0.0);
}

TEST(MoonReport, PlaceOfDateAgreesWithAPublishedExample) {
    // 1992 April 12, 0h dynamical time (the Moon's delta T is 58.3 s then): apparent
    // right ascension 134.688470 deg, declination 13.768368 deg, parallax 0.991990 deg,
    // from a truncated ELP-2000/82 without light time; the solutions agree to a few ".
    TMoonReport report;
    MoonReport(report, 2448724.5 - 58.3 / 86400.0);
    EXPECT_NEAR(report.RightAscension, 134.688470, 0.001);
    EXPECT_NEAR(report.Declination, 13.768368, 0.001);
    EXPECT_NEAR(report.HorizontalParallax, 0.991990 * 60.0, 0.001 * 60.0);
}

TEST(MoonReport, ApparentDiameterFollowsTheParallax) {
    // The diameter is about 0.5446 times the parallax: 31.04' at a parallax of 57'.
    for (double jd : {2451545.0, 2455000.5, 2460310.75}) {
        TMoonReport report;
        MoonReport(report, jd);
        EXPECT_NEAR(report.MoonApparentDiameter / report.HorizontalParallax * 57.0, 31.04, 0.01)
            << jd;
        EXPECT_GE(report.RightAscension, 0.0);
        EXPECT_LT(report.RightAscension, 360.0);
    }
}

TEST_F(MoonFixture, Button51ClickLeavesTheGeocentricJ2000Place) {
    CurrentJD = 2460310.75;
    Astro()->Button51Click();
    TCelvoAstro* astro = Astro();
    EXPECT_EQ(ObjectRA, MoonPosition2000.RA);
    EXPECT_EQ(ObserverLongitudeCopy, ObserverLongitude);
    EXPECT_EQ(MoonGeoPosition.RA, CurrentMoon.RightAscension / 15.0L);
    EXPECT_EQ(MoonGeoPosition.Dec, CurrentMoon.Declination);
    EXPECT_EQ(MoonGeoPosition.Parallax, MoonHorizontalParallax);
    EXPECT_EQ(MoonHorizontalParallax, PiConst * CurrentMoon.HorizontalParallax / 10800.0L);
    EXPECT_EQ(astro->ControlText("Label241"), "Dec  : " + vcl::FloatToStr(CurrentMoon.Declination));
    EXPECT_EQ(astro->ControlText("Label242"),
              "Alf  : " + vcl::FloatToStr(CurrentMoon.RightAscension / 15.0L));
    // The two labels of the J2000 place show it before the topocentric correction.
    EXPECT_EQ(astro->ControlText("Label249"), "alfktopo :  " + vcl::FloatToStr(MoonPosition2000.RA));
    EXPECT_EQ(astro->ControlText("Label250"), "delktopo :  " + vcl::FloatToStr(MoonPosition2000.Dec));
    EXPECT_NE(MoonTopoPosition.Dec, MoonPosition2000.Dec);
    // In English the same numbers take a decimal point.
    const std::string polish = astro->ControlText("Label249");
    ASSERT_NE(polish.find(','), std::string::npos) << polish;
    const std::string language = UiLanguage;
    UiLanguage = "english";
    Astro()->Button51Click();
    std::string point = polish;
    point[point.find(',')] = '.';
    EXPECT_EQ(astro->ControlText("Label249"), point);
    UiLanguage = language;
}

// The J2000 place is the mean place of date precessed: it agrees with the theory turned to
// J2000 on its own reference (the ecliptic's motion, no nutation) within the 0.7" of the
// light time. The place of date with its nutation would be 13" to 19" off.
TEST_F(MoonFixture, J2000PlaceComesFromTheMeanPlaceOfDate) {
    for (double jd = 2440000.3; jd < 2470000.0; jd += 1733.7) {
        CurrentJD = jd;
        Astro()->Button51Click();
        const sky::TVec3 u = sky::UnitFromRaDec(static_cast<double>(MoonPosition2000.RA), static_cast<double>(MoonPosition2000.Dec));
        const sky::TVec3 g = sky::Normalised(sky::MoonGeocentricJ2000Km(UtToTt(jd)));
        EXPECT_LT(std::acos(std::min(1.0, sky::Dot(u, g))) * 206264.8, 2.0) << jd;
    }
}

TEST_F(MoonFixture, J2000PlaceStaysNearThePlaceOfDateOverTheWholeRange) {
    // 1700 to 2150, stepping so that every right ascension, 0h included, comes by.
    for (double jd = 2341972.5; jd <= 2506331.5; jd += 366.37) {
        CurrentJD = jd;
        Astro()->Button51Click();
        const long double alpha0 = MoonPosition2000.RA;
        EXPECT_GE(alpha0, 0.0L) << jd;
        EXPECT_LT(alpha0, 24.0L) << jd;
        EXPECT_LT(std::fabs(HoursApart(alpha0, MoonGeoPosition.RA)), 0.35) << jd;
        EXPECT_LT(std::fabs(MoonPosition2000.Dec - MoonGeoPosition.Dec), 2.2) << jd;
        EXPECT_GE(MoonTopoPosition.RA, 0.0L) << jd;
        EXPECT_LT(MoonTopoPosition.RA, 24.0L) << jd;
    }
}

// The topocentric place comes from the Moon's and the observer's vectors: an observer on
// the equator or at a pole gets a finite place, displaced from the geocentric one by at
// most the horizontal parallax.
TEST_F(MoonFixture, TopocentricPlaceAnywhereOnTheEarth) {
    for (long double latitude : {0.0L, 90.0L, -90.0L, 52.2297L, -33.9L}) {
        ObserverLatitude = latitude;
        CurrentJD = 2460310.75;
        Astro()->Button51Click();
        const double a0 = static_cast<double>(MoonPosition2000.RA) * Pi / 12, d0 = static_cast<double>(MoonPosition2000.Dec) * Pi / 180;
        const double a1 = static_cast<double>(MoonTopoPosition.RA) * Pi / 12, d1 = static_cast<double>(MoonTopoPosition.Dec) * Pi / 180;
        const double separation = std::acos(std::sin(d0) * std::sin(d1) + std::cos(d0) * std::cos(d1) * std::cos(a1 - a0));
        EXPECT_TRUE(std::isfinite(separation)) << static_cast<double>(latitude);
        EXPECT_LT(separation, static_cast<double>(MoonHorizontalParallax) * 1.01) << static_cast<double>(latitude);
    }
}

// The Moon of a context is the Moon the procedure gives with the displayed instant and site
// moved there, and making it leaves the displayed instant alone.
TEST_F(MoonFixture, PlacesOfAContextAreThoseOfTheDisplayedInstantThere) {
    const struct {
        double JD, Latitude, Longitude;
    } cases[] = {{2460310.75, 52.2297, 21.0122}, {2378496.9, -33.9, 151.2}, {2506331.123, 78.2, -15.6},
                 {2451545.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        ObserverLatitude = c.Latitude;
        ObserverLongitude = c.Longitude;
        CurrentJD = 2455000.5;
        const TMoonPlaces m = MoonPlacesAt(sky::SkyContextAt(c.JD, DisplayedSite()));
        EXPECT_EQ(CurrentJD, 2455000.5);
        CurrentJD = c.JD;
        Astro()->Button51Click();
        const long double context[] = {m.Report.RightAscension, m.Report.Declination, m.Report.HorizontalParallax,
                                       m.Report.MoonApparentDiameter, m.Geo.RA, m.Geo.Dec, m.Geo.Parallax,
                                       m.Mean2000.RA, m.Mean2000.Dec, m.Topo.RA, m.Topo.Dec};
        const long double displayed[] = {CurrentMoon.RightAscension, CurrentMoon.Declination,
                                         CurrentMoon.HorizontalParallax, CurrentMoon.MoonApparentDiameter,
                                         MoonGeoPosition.RA, MoonGeoPosition.Dec, MoonHorizontalParallax,
                                         MoonPosition2000.RA, MoonPosition2000.Dec, MoonTopoPosition.RA,
                                         MoonTopoPosition.Dec};
        for (size_t k = 0; k < std::size(context); ++k) EXPECT_EQ(context[k], displayed[k]) << c.JD << " " << k;
        EXPECT_EQ(ObjectRA, m.Mean2000.RA);
    }
}

// The hour angle of the Moon's J2000 place at the displayed instant and site.
long double MoonHourAngle() {
    ObjectRA = MoonPosition2000.RA;
    ObjectDec = MoonPosition2000.Dec;
    Astro()->Button9Click();
    return HourAngleHours;
}

// Finds an instant when the Moon's J2000 right ascension lies just past 0h (after) or
// just before 24h, then picks the observer's longitude that puts the Moon three hours
// west (or east) of the meridian, where the correction carries it across 0h.
TEST_F(MoonFixture, TopocentricRightAscensionWrapsIntoTheDay) {
    for (bool west : {true, false}) {
        double lo = 2460310.5, hi = lo;
        // Step by days until the right ascension wraps from late to early hours.
        CurrentJD = lo;
        Astro()->Button51Click();
        long double previous = MoonPosition2000.RA;
        for (int day = 1; day <= 31; ++day) {
            CurrentJD = lo + day;
            Astro()->Button51Click();
            if (MoonPosition2000.RA < previous) {
                hi = CurrentJD;
                lo = CurrentJD - 1;
                break;
            }
            previous = MoonPosition2000.RA;
        }
        ASSERT_GT(hi, lo);
        // Bisect to a right ascension of 0.002 h after 0h, or 0.002 h before 24 h.
        const long double target = west ? 0.002L : 23.998L;
        for (int i = 0; i < 60; ++i) {
            CurrentJD = (lo + hi) / 2;
            Astro()->Button51Click();
            const bool beforeWrap = MoonPosition2000.RA > 12.0L;
            const bool pastTarget = beforeWrap ? (MoonPosition2000.RA > target && !west)
                                               : (MoonPosition2000.RA > target || !west);
            (pastTarget ? hi : lo) = CurrentJD;
        }
        ObserverLongitude = 0;
        Astro()->Button51Click();
        long double longitude = (west ? 3.0L : 21.0L) - MoonHourAngle();
        longitude = std::remainder(static_cast<double>(longitude), 24.0) * 15.0L;
        ObserverLongitude = longitude;
        Astro()->Button51Click();
        ASSERT_NEAR(static_cast<double>(MoonHourAngle()), west ? 3.0 : 21.0, 1e-6);
        Astro()->Button51Click();
        if (west) {
            EXPECT_LT(MoonPosition2000.RA, 0.01L);
            EXPECT_GT(MoonTopoPosition.RA, 23.9L);
        } else {
            EXPECT_GT(MoonPosition2000.RA, 23.99L);
            EXPECT_LT(MoonTopoPosition.RA, 0.1L);
        }
        EXPECT_LT(MoonTopoPosition.RA, 24.0L);
        EXPECT_GE(MoonTopoPosition.RA, 0.0L);
    }
}

TEST_F(MoonFixture, SunAltitudeAndItsSideResults) {
    CurrentJD = 2451545.0;
    Astro()->Button83Click();
    // The Sun of J2000.0 (the almanac's 18h 45m 09s, -23.033 degrees, 0.98333 AU), as a
    // catalogue place seen from Warsaw.
    EXPECT_NEAR(static_cast<double>(PlanetRA[SunSlot]), 18.7525, 5e-4);
    EXPECT_NEAR(static_cast<double>(PlanetDec[SunSlot]), -23.0333, 3e-3);  // with 8" of parallax
    EXPECT_NEAR(static_cast<double>(PlanetDistance[SunSlot]), 0.983328, 5e-5);
    EXPECT_EQ(DrawnObjectRA, PlanetRA[SunSlot]);
    EXPECT_EQ(DrawnObjectDec, PlanetDec[SunSlot]);
    EXPECT_EQ(ObjectRA, DrawnObjectRA);
    EXPECT_EQ(ObjectDec, DrawnObjectDec);  // "WysAzy" leaves its input as it was
    EXPECT_EQ(SunAltitude, static_cast<double>(ObjectAltitude));
    EXPECT_EQ(SunAzimuth, static_cast<double>(ObjectAzimuth));
    // Warsaw at noon UT in midwinter: the Sun low in the south-south-west.
    EXPECT_NEAR(SunAltitude, 12.8, 0.3);
    EXPECT_GT(SunAzimuth, 0.0);
    EXPECT_LT(SunAzimuth, 40.0);
}

TEST_F(MoonFixture, SunAltitudeIncludesRefraction) {
    // Bisect the morning of 2000 January 1 for a geometric altitude of -1 degree.
    double lo = 2451544.75, hi = 2451545.0;  // before and after sunrise at Warsaw
    for (int i = 0; i < 60; ++i) {
        CurrentJD = (lo + hi) / 2;
        Astro()->Button83Click();
        const double geometric = SunAltitude - static_cast<double>(Refraction);
        (geometric < -1.0 ? lo : hi) = CurrentJD;
    }
    // Standard refraction at a geometric altitude of -1 degree: 38.8'.
    EXPECT_NEAR(SunAltitude, -1.0 + 38.8 / 60.0, 2e-3);
    EXPECT_LT(SunAzimuth, 0.0);  // rising in the east
}

TEST_F(MoonFixture, MoonAltitudeUsesTheTopocentricPlace) {
    for (double jd : {2451545.0, 2460310.75, 2460325.2}) {
        CurrentJD = jd;
        Astro()->Button84Click();
        EXPECT_EQ(ObjectRA, MoonTopoPosition.RA);
        EXPECT_EQ(ObjectDec, MoonTopoPosition.Dec);  // in degrees, as "WysAzy" found it
        EXPECT_EQ(MoonAltitude, static_cast<double>(ObjectAltitude));
        EXPECT_EQ(MoonAzimuth, static_cast<double>(ObjectAzimuth));
        const double geometricTopocentric = MoonAltitude - static_cast<double>(Refraction);
        // The geocentric place stands higher by the parallax in altitude,
        // about the horizontal parallax times the cosine of the altitude.
        ObjectRA = MoonPosition2000.RA;
        ObjectDec = MoonPosition2000.Dec;
        Astro()->Button8Click();
        const double geometricGeocentric =
            static_cast<double>(ObjectAltitude) - static_cast<double>(Refraction);
        const double parallax = static_cast<double>(MoonHorizontalParallax) * 180.0 / Pi;
        EXPECT_NEAR(geometricGeocentric - geometricTopocentric,
                    parallax * std::cos(geometricTopocentric * Pi / 180.0), 0.02)
            << jd;
    }
}

}  // namespace moon_report_test
