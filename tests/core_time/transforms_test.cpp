// Rectangular to spherical, ecliptic <-> equatorial, angular distance, sexagesimal text.
#include <cmath>
#include <numbers>

#include "time_fixture.h"

namespace {

TEST_F(TimeTest, SunFromTheEarthVectorAtJ2000) {
    long double L, B, R;
    astro.Wsp(L, B, 0, 0, 0, -0.1771354586L, 0.9672416237L, -0.0000039L, R);
    EXPECT_NEAR(L, -1.389669, 5e-7);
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
        long double d = -1;
        astro.Dis(d, c.a1, c.d1, c.a2, c.d2);
        EXPECT_NEAR(d, c.distance, 1e-9);
    }
}

TEST_F(TimeTest, EquatorialToEcliptic) {
    const struct { long double ra, dec, longitude, latitude; } cases[] = {
        {7, 20, 104.0921, -2.7027},
        {19, -20, 284.0921, 2.7027},
    };
    for (const auto& c : cases) {
        ObjectRA = c.ra;
        ObjectDec = c.dec;
        astro.Button54Click();
        EXPECT_NEAR(EclipticLongitude, c.longitude, 5e-5);
        EXPECT_NEAR(EclipticLatitude, c.latitude, 5e-5);
        EXPECT_EQ(ObjectRA, c.ra);
        EXPECT_EQ(ObjectDec, c.dec);
        EXPECT_EQ(CentreDecRad, PiConst * c.dec / 180);
    }
}

TEST_F(TimeTest, EclipticToEquatorial) {
    EclipticLatitudeIn = 0;
    EclipticLongitudeIn = 90;
    astro.Button3Click();
    EXPECT_EQ(ObjectRA, 6);
    EXPECT_NEAR(ObjectDec, 23.433333, 5e-7);

    const struct { long double longitude, ra; } exact[] = {{180, 12}, {270, 18}, {360, 0}, {0, 0}};
    for (const auto& c : exact) {
        EclipticLongitudeIn = c.longitude;
        astro.Button3Click();
        EXPECT_NEAR(ObjectRA, c.ra, 1e-12) << c.longitude;
    }

    EclipticLongitudeIn = 200;
    astro.Button3Click();
    EXPECT_NEAR(ObjectRA, 13.2311, 5e-5);
    EXPECT_NEAR(ObjectDec, -7.8173, 5e-5);
    astro.Button54Click();
    EXPECT_NEAR(EclipticLongitude, 200, 1e-9);
    EXPECT_NEAR(EclipticLatitude, 0, 1e-9);
}

TEST_F(TimeTest, EclipticRoundTripInEveryQuadrant) {
    EclipticLatitudeIn = 0;
    long double previousRA = -1;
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
    const struct { long double value; const char* text; } cases[] = {
        {5.5L, "   5 30 00,00"},         {123.75L, " 123 45 00,00"},  {-0.5L, "  -0 30 00,00"},
        {0, "   0 00 00,00"},            {12.515625L, "  12 30 56,25"}, {-12.515625L, " -12 30 56,25"},
        {23.999999L, "  23 59 59,99"},   {-123.75L, "-123 45 00,00"},  {9.125L, "   9 07 30,00"},
        {45.25390625L, "  45 15 14,06"},
    };
    for (const auto& c : cases) {
        AngleToFormat = c.value;
        astro.Button6Click();
        EXPECT_EQ(AngleText, c.text) << static_cast<double>(c.value);
    }
}

TEST_F(TimeTest, StartUpObliquityIs23Degrees26Minutes) {
    PiConst = 3.1415926L;
    EclipticObliquity = 0;
    SetPiConstAndObliquity();
    EXPECT_EQ(PiConst, 3.14159265358979L);
    EXPECT_NEAR(EclipticObliquity * 180 / PiConst, 23.4333333333, 1e-10);
}

}  // namespace
