// The Moon's position from ELP/MPP02: the series against the published check values and
// MoonPosition's longitude, latitude, parallax and equatorial place.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/elpmpp02_terms.h"
#include "core/moon_theory.h"
#include "core/nutation.h"

namespace moon_theory_test {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degrees = 180.0 / Pi;

// Sets the mean obliquity of jd as the Moon report does before MoonPosition.
void PositionAt(double jd) {
    const double eps = DegToRad(Obliquity(jd));
    SinMeanObliquity = std::sin(eps);
    CosMeanObliquity = std::cos(eps);
    MoonPosition(jd);
}

double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(LunarSeries, TablesHoldTheTruncatedSolution) {
    const int longitude[] = {1386, 592, 210, 2};
    const int latitude[] = {785, 235, 46, 0};
    const int distance[] = {1066, 424, 114, 2};
    int total = 0;
    for (int k = 0; k < ElpPowerCount; ++k) {
        EXPECT_EQ(ElpLongitudeSeries[k].Count, longitude[k]);
        EXPECT_EQ(ElpLatitudeSeries[k].Count, latitude[k]);
        EXPECT_EQ(ElpDistanceSeries[k].Count, distance[k]);
        total += ElpLongitudeSeries[k].Count + ElpLatitudeSeries[k].Count +
                 ElpDistanceSeries[k].Count;
    }
    EXPECT_EQ(total, 4862);
}

// Check values published with the series (geometric, mean equinox of date, parallax
// asin(6378.14 km / distance)), in degrees.
TEST(LunarSeries, GeometricPlaceMatchesThePublishedCheckValues) {
    struct Case { double jd, longitude, latitude, parallax; };
    const Case cases[] = {{2448724.5, 133.16232, -3.22920, 0.99200},
                          {2451545.0, 223.31893, 5.17087, 0.90808}};
    for (const auto& c : cases) {
        double longitude = 0, latitude = 0, distance = 0;
        LunarGeometricPlace(c.jd, longitude, latitude, distance);
        EXPECT_NEAR(AngleDifference(longitude, c.longitude), 0.0, 1e-5) << c.jd;
        EXPECT_NEAR(latitude, c.latitude, 1e-5) << c.jd;
        EXPECT_NEAR(std::asin(6378.14 / distance) * Degrees, c.parallax, 1e-5) << c.jd;
        EXPECT_DOUBLE_EQ(LunarCenturies, (c.jd - 2451545.0) / 36525.0);
        EXPECT_EQ(LunarSums[LunarSumDistance], distance);
    }
}

TEST(MoonPosition, LongitudeLatitudeAndParallax) {
    struct Case { double jd, longitude, latitude, parallax; };
    const Case cases[] = {{2448724.5, 133.1619, -3.2292, 0.99201},
                          {2451545.0, 223.3187, 5.1710, 0.90808}};
    for (const auto& c : cases) {
        PositionAt(c.jd);
        EXPECT_NEAR(AngleDifference(LunarLongitude * Degrees, c.longitude), 0.0, 1e-3) << c.jd;
        EXPECT_NEAR(LunarLatitude * Degrees, c.latitude, 1e-3) << c.jd;
        EXPECT_NEAR(LunarParallax * Degrees, c.parallax, 1e-3) << c.jd;
    }
}

TEST(MoonPosition, LightTimeTakesAboutSevenTenthsOfASecond) {
    double longitude = 0, latitude = 0, distance = 0;
    LunarGeometricPlace(2448724.5, longitude, latitude, distance);
    PositionAt(2448724.5);
    const double lightTime = AngleDifference(longitude, LunarLongitude * Degrees) * 3600.0;
    EXPECT_NEAR(lightTime, 0.0118 * 6378.14 / distance * 3600.0, 1e-6);
    EXPECT_NEAR(lightTime, 0.73, 0.05);
}

// An independent rotation of the ecliptic place into right ascension and declination:
// true obliquity, nutation in longitude added to the longitude.
TEST(MoonPosition, EquatorialPlaceOfTheTrueEquinox) {
    for (double jd : {2448724.5, 2451545.0, 2378000.5, 2506000.25}) {
        PositionAt(jd);
        double dpsi = 0, deps = 0;
        Nutation(dpsi, deps, jd);
        const double eps = DegToRad(Obliquity(jd)) + deps;
        const double lambda = LunarLongitude + dpsi, beta = LunarLatitude;
        const double ra = std::atan2(std::sin(lambda) * std::cos(eps) -
                                         std::tan(beta) * std::sin(eps),
                                     std::cos(lambda));
        const double dec = std::asin(std::sin(beta) * std::cos(eps) +
                                     std::cos(beta) * std::sin(eps) * std::sin(lambda));
        EXPECT_NEAR(std::remainder(LunarRA - ra, 2 * Pi), 0.0, 1e-9) << jd;
        EXPECT_NEAR(LunarDec, dec, 1e-9) << jd;
        EXPECT_GE(LunarRA, 0.0);
        EXPECT_LT(LunarRA, 2 * Pi);
    }
}

TEST(MoonPosition, StaysPlausibleOverTheWholeRange) {
    // Years 1700 to 2150: the distance between perigee and apogee, latitude within the
    // inclination of the orbit.
    for (double jd = 2341972.5; jd <= 2506331.5; jd += 997.3) {
        PositionAt(jd);
        const double parallax = LunarParallax * Degrees;
        EXPECT_GT(parallax, 0.89) << jd;
        EXPECT_LT(parallax, 1.03) << jd;
        EXPECT_LE(std::fabs(LunarLatitude * Degrees), 5.4) << jd;
        EXPECT_LE(std::fabs(LunarDec * Degrees), 29.0) << jd;
    }
}

// Four instants at once give each instant's place to the bit: instants over the whole range,
// one repeated, both signs of T, and ones so far off that the terms' arguments leave the quick
// sines' range (their lanes take the library's sine, as one instant alone does).
TEST(QuickLunarPlaces, EachLaneIsThatInstantAlone) {
    const double sets[][LunarLanes] = {{2341972.5, 2451545.0, 2460400.5, 2506331.5},
                                       {2460400.5, 2460400.5, 2460401.75, 2451544.9},
                                       {2451545.0 - 36525.0 * 2000, 2460400.5, 2451545.0 + 36525.0 * 3000, 0.0}};
    for (const auto& jd : sets) {
        double lon[LunarLanes], lat[LunarLanes], dist[LunarLanes];
        QuickLunarPlacesJ2000(jd, lon, lat, dist);
        for (int i = 0; i < LunarLanes; ++i) {
            double l, b, r;
            LunarPlaceJ2000(jd[i], l, b, r, true);
            EXPECT_EQ(lon[i], l) << jd[i];
            EXPECT_EQ(lat[i], b) << jd[i];
            EXPECT_EQ(dist[i], r) << jd[i];
        }
    }
}

}  // namespace moon_theory_test
