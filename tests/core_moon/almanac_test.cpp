// Angle helpers, mean obliquity, precession and nutation of the Moon's almanac.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/nutation.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
// A half turn is 180 * 3600 = 648000 arc seconds, so radians times this give arc seconds and arc
// seconds divided by it give radians.
constexpr double ArcsecondsPerRadian = 648000.0 / Pi;

TEST(AngleHelpers, NormalizeDegreesRemovesWholeTurns) {
    struct Case { double in, out; };
    const Case cases[] = {{360, 0}, {725, 5}, {-30, 330}, {0, 0}, {359.5, 359.5},
                          {-0.5, 359.5}, {1080.25, 0.25}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormalizeDegrees(c.in), c.out) << c.in;
}

// The result range is not half-open: 360 and 0 normalize to 0, but an exact negative turn stays at
// 360, so callers must accept both ends.
TEST(AngleHelpers, ExactNegativeTurnsGive360) {
    EXPECT_EQ(NormalizeDegrees(-360), 360.0);
    EXPECT_EQ(NormalizeDegrees(-720), 360.0);
}

// A turn count of about 3e27 fits no 64-bit integer. Only finiteness is required here, not a
// result within one turn.
TEST(AngleHelpers, NormalizeDegreesBeyondIntegerRangeStaysFinite) {
    EXPECT_TRUE(std::isfinite(NormalizeDegrees(1e30)));
    EXPECT_TRUE(std::isfinite(NormalizeDegrees(-1e30)));
}

TEST(AngleHelpers, DegreesAndRadians) {
    EXPECT_DOUBLE_EQ(DegToRad(180), Pi);
    EXPECT_DOUBLE_EQ(RadToDeg(Pi / 2), 90.0);
}

TEST(AngleHelpers, AsinClampsAtAndBeyondOne) {
    EXPECT_DOUBLE_EQ(AsinClamped(1.5), Pi / 2);
    EXPECT_DOUBLE_EQ(AsinClamped(1.0), Pi / 2);
    EXPECT_DOUBLE_EQ(AsinClamped(-1.0), -Pi / 2);
    EXPECT_DOUBLE_EQ(AsinClamped(0.5), Pi / 6);
}

// The arguments are x, then y, the reverse of std::atan2, and the origin yields 0. For (1, -1) the
// usual -Pi/4 becomes 7 * Pi / 4, which keeps the result in [0, 2 * Pi).
TEST(AngleHelpers, Atan2PositiveCoversEveryQuadrantAndAxis) {
    struct Case { double x, y, angle; };
    const Case cases[] = {{0, 0, 0},           {1, 0, 0},          {-1, 0, Pi},
                          {0, 1, Pi / 2},      {0, -1, 3 * Pi / 2}, {1, 1, Pi / 4},
                          {-1, 1, 3 * Pi / 4}, {-1, -1, 5 * Pi / 4}, {1, -1, 7 * Pi / 4}};
    for (const auto& c : cases) {
        const double a = Atan2Positive(c.x, c.y);
        EXPECT_NEAR(a, c.angle, 1e-15) << c.x << ", " << c.y;
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2 * Pi);
    }
}

TEST(Obliquity, BothExpressionsAndTheStepBetweenThem) {
    EXPECT_NEAR(Obliquity(2451545.0), 23.4392911111, 5e-11);
    EXPECT_NEAR(Obliquity(2488070.0), 23.4262872842, 5e-11);
    // T = -2 exactly already takes the long-term polynomial.
    EXPECT_NEAR(Obliquity(2378495.0), 23.4652937207, 5e-11);
    // This date is 1.5 days after T = -2. Obliquity falls with time, as the first two values show,
    // yet here it is larger than at the earlier date: that rise is the step between the
    // expressions.
    EXPECT_NEAR(Obliquity(2378496.5), 23.4652942262, 5e-11);
}

struct PrecessCase { double jd, x, y, z; };

// Starting from (1, 0, 0) reads off one column of the rotation. The negative y at T = 1 and
// positive y at T = -2.5 show its direction: from the axes of jd to those of J2000.
TEST(Precess, UnitVectorInBothRegimes) {
    const PrecessCase cases[] = {
        {2488070.0, 0.9997026484, -0.0223662750, -0.0097141416},  // T = 1, IAU 1976
        {2360232.5, 0.9981449070, 0.0558274042, 0.0242908549},    // T = -2.5, long term
    };
    for (const auto& c : cases) {
        double x = 1, y = 0, z = 0;
        Precess(x, y, z, c.jd);
        EXPECT_NEAR(x, c.x, 5e-11) << c.jd;
        EXPECT_NEAR(y, c.y, 5e-11) << c.jd;
        EXPECT_NEAR(z, c.z, 5e-11) << c.jd;
    }
}

// Bytes are compared because even a minute leftover rotation would swamp a z of 1e-300, which a
// tolerance would hide.
TEST(Precess, AtJ2000TheVectorIsUntouched) {
    double x = 0.1234567890123, y = -0.987654321, z = 1e-300;
    const double x0 = x, y0 = y, z0 = z;
    Precess(x, y, z, 2451545.0);
    EXPECT_EQ(std::memcmp(&x, &x0, sizeof x), 0);
    EXPECT_EQ(std::memcmp(&y, &y0, sizeof y), 0);
    EXPECT_EQ(std::memcmp(&z, &z0, sizeof z), 0);
}

TEST(Precess, RegimesAgreeAtTwoCenturiesBefore) {
    // |T| = 2 exactly uses the IAU 1976 angles; a day earlier the long-term expansions.
    double a[3] = {0.3, 0.8, 0.52};
    double b[3] = {0.3, 0.8, 0.52};
    Precess(a[0], a[1], a[2], 2378495.0);
    // The offset is a millionth of a day, so real precession between the two calls is negligible
    // and any difference comes from changing regimes.
    Precess(b[0], b[1], b[2], 2378495.0 - 1e-6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 0.05 / ArcsecondsPerRadian);
}

TEST(SinCosMultiples, FillsAtLeastTwoColumnsAndKeepsTheRest) {
    // No sine or cosine can be 7, so a surviving 7 proves the column was not written. Columns
    // count from 1.
    for (int j = 1; j <= MultipleColumns; ++j) SinMultiples[2][j] = CosMultiples[2][j] = 7.0;
    SinCosMultiples(2, 1, 0.3);
    EXPECT_DOUBLE_EQ(SinMultiples[2][1], std::sin(0.3));
    EXPECT_DOUBLE_EQ(CosMultiples[2][2], std::cos(0.6));
    for (int j = 3; j <= MultipleColumns; ++j) {
        EXPECT_EQ(SinMultiples[2][j], 7.0);
        EXPECT_EQ(CosMultiples[2][j], 7.0);
    }
    SinCosMultiples(2, 8, 1.1);
    for (int j = 1; j <= MultipleColumns; ++j) {
        EXPECT_NEAR(SinMultiples[2][j], std::sin(j * 1.1), 1e-14) << j;
        EXPECT_NEAR(CosMultiples[2][j], std::cos(j * 1.1), 1e-14) << j;
    }
}

TEST(Nutation, SeriesStartsWithTheSecondTermAndKeepsItsBounds) {
    const int32_t first[9] = {0, 0, 0, 0, 2, 2062, 2, -895, 5};
    const int32_t second[9] = {-2, 0, 2, 0, 1, 46, 0, -24, 0};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(NutationSeries[0][i], first[i]);
        EXPECT_EQ(NutationSeries[1][i], second[i]);
    }
    // Bounds for the first five columns, of either sign. The remaining four are unbounded here, as
    // the 2062 in the first row shows.
    const int limits[5] = {3, 2, 4, 4, 2};
    for (const auto& row : NutationSeries)
        for (int k = 0; k < 5; ++k) EXPECT_LE(std::abs(row[k]), limits[k]);
}

TEST(Nutation, LongitudeAndObliquity) {
    struct Case { double jd, dpsi, deps; };  // arc seconds
    const Case cases[] = {{2446895.5, -3.7878, 9.4425}, {2451545.0, -13.9234, -5.7738}};
    for (const auto& c : cases) {
        double dpsi = 0, deps = 0;
        Nutation(dpsi, deps, c.jd);
        EXPECT_NEAR(dpsi * ArcsecondsPerRadian, c.dpsi, 5e-5) << c.jd;
        EXPECT_NEAR(deps * ArcsecondsPerRadian, c.deps, 5e-5) << c.jd;
    }
    // Same date in radians: -3.7878 / 206264.8 is about -1.8364e-5. The tolerance equals about
    // 1e-5 arc seconds, five times tighter than above.
    double dpsi = 0, deps = 0;
    Nutation(dpsi, deps, 2446895.5);
    EXPECT_NEAR(dpsi, -1.83639e-5, 5e-11);
    EXPECT_NEAR(deps, 4.57784e-5, 5e-11);
}

TEST(Nutation, NutateVectorAndTheObliquityGlobals) {
    double x = 0.6, y = 0.8, z = 0;
    NutateVector(x, y, z, 2446895.5);
    EXPECT_NEAR(x, 0.6000134786, 5e-11);
    EXPECT_NEAR(y, 0.7999898903, 5e-11);
    // To first order z gains dpsi * sin(eps) * x + deps * y = -0.0000044 + 0.0000366 = 0.0000322.
    EXPECT_NEAR(z, 0.0000322390, 5e-11);
    // These globals are read after NutateVector, which must leave them set for its date.
    EXPECT_NEAR(SinMeanObliquity, 0.3978036635, 5e-11);
    EXPECT_NEAR(CosMeanObliquity, 0.9174705692, 5e-11);
    EXPECT_NEAR(x * x + y * y + z * z, 1.0, 1e-15);
}

}  // namespace
