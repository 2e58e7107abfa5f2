// Rectangular to spherical, ecliptic <-> equatorial, angular distance, sexagesimal text.
#include <cmath>
#include <numbers>
#include <utility>

#include "time_fixture.h"

namespace {

// Wsp gives the direction of the first point minus the second. With the first at zero the
// components are 0.1771, -0.9672 and +0.0000039, so the longitude is atan2(-0.9672, 0.1771) =
// -1.3897 and the latitude comes out positive.
TEST_F(TimeTest, SunFromTheEarthVectorAtJ2000) {
    long double L, B, R;
    astro.Wsp(L, B, 0, 0, 0, -0.1771354586L, 0.9672416237L, -0.0000039L, R);
    EXPECT_NEAR(L, -1.389669, 5e-7);
    // The longitude is not brought into 0..2 pi: -79.622 degrees needs the 360 added here.
    // ElEq2000 accepts it as it is and returns a right ascension already wrapped, 4.9094 radians.
    EXPECT_NEAR(L * 180 / PiConst + 360, 280.3778, 5e-5);
    EXPECT_NEAR(B, 0.0000039661, 5e-11);
    EXPECT_NEAR(R, 0.983328, 5e-7);
    long double ra, dec;
    astro.ElEq2000(ra, dec, L, B);
    EXPECT_NEAR(ra, 4.909405, 5e-7);
    EXPECT_NEAR(ra * 12 / PiConst, 18.7525, 5e-5);
    EXPECT_NEAR(dec, -0.402007, 5e-7);
    EXPECT_NEAR(dec * 180 / PiConst, -23.0333, 5e-5);
}

TEST_F(TimeTest, WspOfTheZeroVectorAndElEq2000AtTheEquinox) {
    // The outputs start at 1, so the zeros expected below can only come from the call. Equal
    // points have no direction, and both angles must then be exactly 0.
    long double L = 1, B = 1, R = 1;
    astro.Wsp(L, B, 1, 2, 3, 1, 2, 3, R);
    EXPECT_EQ(R, 0);
    EXPECT_EQ(L, 0);
    EXPECT_EQ(B, 0);
    long double ra = 1, dec = 1;
    astro.ElEq2000(ra, dec, 0, 0);
    EXPECT_EQ(ra, 0);
    EXPECT_EQ(dec, 0);
}

TEST_F(TimeTest, AngularDistance) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    const struct { long double a1, d1, a2, d2, distance; } cases[] = {
        {0, 0, pi, 0, pi},
        {0, 0, pi / 2, 0, pi / 2},
        {1.2L, 0.3L, 1.2L, 0.3L, 0},  // one direction: no arc cosine past 1
        {0, pi / 2, 2, -pi / 2, pi},
    };
    for (const auto& c : cases) {
        // No distance is negative, so a call that left d alone would fail even the row that
        // expects 0.
        long double d = -1;
        astro.Dis(d, c.a1, c.d1, c.a2, c.d2);
        EXPECT_NEAR(d, c.distance, 1e-9);
    }
}

// The ecliptic of date at J2000.0: the J2000 ecliptic with the true obliquity 23.4377
// degrees (the mean 23.4393 plus the nutation -5.8") and the equinox moved by the
// nutation in longitude (-13.9"); the published formulas with the mean obliquity agree to
// the nutation's 0.005 degrees.
TEST_F(TimeTest, EquatorialToEcliptic) {
    CurrentJD = 2451545.0;
    const long double eps = 23.4392911L * PiConst / 180;
    for (const auto& [ra, dec] : {std::pair{7.0L, 20.0L}, std::pair{19.0L, -20.0L}, std::pair{0.5L, 60.0L}}) {
        ObjectRA = ra;
        ObjectDec = dec;
        astro.Button54Click();
        const long double a = ra * PiConst / 12, d = dec * PiConst / 180;
        const long double lat = std::asin(std::sin(d) * std::cos(eps) - std::cos(d) * std::sin(eps) * std::sin(a));
        long double lon = std::atan2(std::sin(a) * std::cos(eps) + std::tan(d) * std::sin(eps), std::cos(a));
        // atan2 returns -pi..pi while EclipticLongitude runs 0..360. At 19 h and -20 degrees it
        // gives about -75.9 degrees, which becomes 284.1.
        if (lon < 0) lon += 2 * PiConst;
        EXPECT_NEAR(EclipticLongitude, lon * 180 / PiConst, 0.006);
        EXPECT_NEAR(EclipticLatitude, lat * 180 / PiConst, 0.006);
        // The conversion must leave its inputs exactly as they were. It also leaves the
        // declination in radians in CentreDecRad.
        EXPECT_EQ(ObjectRA, ra);
        EXPECT_EQ(ObjectDec, dec);
        EXPECT_EQ(CentreDecRad, PiConst * dec / 180);
    }
}

TEST_F(TimeTest, EclipticToEquatorial) {
    CurrentJD = 2451545.0;
    EclipticLatitudeIn = 0;
    EclipticLongitudeIn = 90;
    astro.Button3Click();
    EXPECT_NEAR(ObjectRA, 6, 0.001);
    EXPECT_NEAR(ObjectDec, 23.4393, 2e-4);  // a point of the ecliptic, in the catalogue's axes

    EclipticLongitudeIn = 200;
    astro.Button3Click();
    EXPECT_NEAR(ObjectRA, 13.2311, 0.002);
    EXPECT_NEAR(ObjectDec, -7.8173, 0.006);
    // Button54Click reads the ObjectRA and ObjectDec that Button3Click has just written, so the
    // order matters. Both use the same date, and the way back must be exact to 1e-9 where the
    // published formulas are only matched to thousandths.
    astro.Button54Click();
    EXPECT_NEAR(EclipticLongitude, 200, 1e-9);
    EXPECT_NEAR(EclipticLatitude, 0, 1e-9);
}

TEST_F(TimeTest, EclipticRoundTripInEveryQuadrant) {
    EclipticLatitudeIn = 0;
    long double previousRA = -1;
    // The steps are 1, 8, ... 358: 52 longitudes in all four quadrants, none a multiple of 90, so
    // rounding cannot tip a value across the 0/24 h seam.
    for (int degrees = 1; degrees < 360; degrees += 7) {
        EclipticLongitudeIn = degrees;
        astro.Button3Click();
        EXPECT_GT(ObjectRA, previousRA) << degrees;  // 0..360 degrees run through 0..24 h
        EXPECT_LT(ObjectRA, 24) << degrees;
        previousRA = ObjectRA;
        astro.Button54Click();
        EXPECT_NEAR(EclipticLongitude, degrees, 1e-9) << degrees;
        EXPECT_NEAR(EclipticLatitude, 0, 1e-9) << degrees;
    }
}

TEST_F(TimeTest, SexagesimalText) {
    // The sign and whole degrees share four columns, and hundredths are cut, not rounded:
    // 23.999999 is 23 59 59.9964 and must not turn into 60 seconds. The sign stays on -0.5, whose
    // degrees are 0, but goes when all the digits shown are 0.
    const struct { long double value; const char* text; } cases[] = {
        {5.5L, "   5 30 00,00"},         {123.75L, " 123 45 00,00"},  {-0.5L, "  -0 30 00,00"},
        {0, "   0 00 00,00"},            {12.515625L, "  12 30 56,25"}, {-12.515625L, " -12 30 56,25"},
        {23.999999L, "  23 59 59,99"},   {-123.75L, "-123 45 00,00"},  {9.125L, "   9 07 30,00"},
        {45.25390625L, "  45 15 14,06"}, {-1e-9L, "   0 00 00,00"},
    };
    for (const auto& c : cases) {
        AngleToFormat = c.value;
        astro.Button6Click();
        EXPECT_EQ(AngleText, c.text) << static_cast<double>(c.value);
    }
}

TEST_F(TimeTest, StartUpObliquityIsTheJ2000ObliquityToTheMinute) {
    // Cleared first, so that the value tested is the one the call sets.
    EclipticObliquity = 0;
    SetPiConstAndObliquity();
    // The IAU mean obliquity of J2000.0, 23 26' 21.448", kept to the whole minute.
    const double j2000 = 23.0 + 26.0 / 60 + 21.448 / 3600;
    // The fraction cut off is 21.448", or 0.36 of a minute, inside the half minute allowed.
    // Rounding up to 23 27' would miss by 0.64 and also fail the next check.
    EXPECT_NEAR(static_cast<double>(EclipticObliquity) * 180 / 3.14159265358979323846, j2000, 0.5 / 60);
    EXPECT_LT(static_cast<double>(EclipticObliquity) * 180 / 3.14159265358979323846, j2000);
}

}  // namespace
