#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/orbits.h"
#include "vcl/runtime/errors.h"

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double Length(long double x, long double y, long double z) {
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

TEST(CalendarToJD, GregorianReformAndItsGap) {
    struct Case { int y, mo, d, h, mi, s; long double jd; };
    const Case cases[] = {
        {2000, 1, 1, 12, 0, 0, 2451545.0L},
        {1582, 10, 15, 0, 0, 0, 2299160.5L},  // first Gregorian day
        {1582, 10, 4, 0, 0, 0, 2299159.5L},   // the Julian day before it
        {1582, 10, 10, 0, 0, 0, 2299165.5L},  // inside the gap: a Julian-calendar date
        {2024, 3, 1, 12, 0, 0, 2460371.0L},
        {2000, 1, 1, 6, 30, 36, 2451545.0L - 0.25L + 30.0L / 1440.0L + 36.0L / 86400.0L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(CalendarToJD(c.y, c.mo, c.d, c.h, c.mi, c.s)),
                    static_cast<double>(c.jd), 1e-9)
            << c.y << "-" << c.mo << "-" << c.d;
}

TEST(PackedEpochToMJD, DecodesCenturyMonthAndDay) {
    EXPECT_EQ(PackedEpochToMJD("K24AH"), 60600);    // 2024 October 17
    EXPECT_EQ(PackedEpochToMJD("J9611"), 50083);    // 1996 January 1
    EXPECT_EQ(PackedEpochToMJD("X9611"), -678943);  // unknown century letter: year 0
    EXPECT_EQ(PackedEpochToMJD("K24CV"), 60675);    // 2024 December 31
    // A month or day character outside its set gives 0: the day count runs back linearly.
    EXPECT_EQ(PackedEpochToMJD("K2410"), PackedEpochToMJD("K2411") - 1);
}

TEST(PackedEpochToMJD, NonDigitAfterCenturyLetterIsAConversionError) {
    EXPECT_THROW(PackedEpochToMJD("KA4AH"), vcl::EConvertError);
    EXPECT_THROW(PackedEpochToMJD("K2 AH"), vcl::EConvertError);
    EXPECT_THROW(PackedEpochToMJD("K24"), vcl::EConvertError);  // too short: no guessing
    EXPECT_NO_THROW(PackedEpochToMJD("XAB11"));                 // digits unread without a century
}

TEST(SolveKepler, NewtonSolutionKeepsRevolutionsAndGivesSignedTrueAnomaly) {
    struct Case { long double M, e, E, Nu; };
    const Case cases[] = {
        {1.0L, 0.1L, 1.088597752398L, 1.179469262700L},
        {5.0L, 0.5L, 4.510186665492L, -2.261235990567L},
    };
    for (const auto& c : cases) {
        long double E = 0, Nu = 0;
        ASSERT_TRUE(SolveKepler(E, Nu, c.M, c.e));
        EXPECT_NEAR(static_cast<double>(E), static_cast<double>(c.E), 5e-13);
        EXPECT_NEAR(static_cast<double>(Nu), static_cast<double>(c.Nu), 5e-13);
    }
}

TEST(SolveKepler, EndsForEveryInputAndFlagsTheUnsolvable) {
    struct Case { long double M, e; };
    const Case bad[] = {
        {1.0L, 1.5L}, {1.0L, 1.0L}, {kNaN, 0.1L}, {1.0L, kNaN}, {kInf, 0.1L}, {1.0L, -0.1L},
    };
    for (const auto& c : bad) {
        long double E = 0, Nu = 0;
        EXPECT_FALSE(SolveKepler(E, Nu, c.M, c.e)) << c.M << " " << c.e;
        EXPECT_TRUE(std::isnan(E));
        EXPECT_TRUE(std::isnan(Nu));
    }
}

TEST(SolveKepler, HardButValidOrbitsStillSolve) {
    // Eccentricities close to 1 and mean anomalies of many revolutions: the answer must
    // satisfy Kepler's equation and keep M's revolutions.
    const long double es[] = {0.0L, 0.5L, 0.9L, 0.99L, 0.999999L, 0.9999999999L};
    // Newton's method from E = M wanders for hundreds of passes (or for good) at
    // M = -0.28 with e = 0.99, M = -0.433 with e = 0.999, M = -0.324 with e = 0.9999.
    const long double Ms[] = {-7.0L, -0.433L, -0.324L, -0.28L, -1e-6L, 0.0L,   1e-6L,
                              0.01L, 3.1L,    kPi,     40.0L,  2500.0L};
    for (long double e : es) {
        for (long double M : Ms) {
            long double E = 0, Nu = 0;
            ASSERT_TRUE(SolveKepler(E, Nu, M, e)) << M << " " << e;
            EXPECT_NEAR(static_cast<double>(E - e * std::sin(E)), static_cast<double>(M), 1e-11)
                << M << " " << e;
            EXPECT_LE(std::fabs(Nu), kPi);
        }
    }
    // So many revolutions that 1e-12 is below the resolution of E: still an answer.
    long double E = 0, Nu = 0;
    ASSERT_TRUE(SolveKepler(E, Nu, 1e18L, 0.3L));
    EXPECT_TRUE(std::isfinite(E));
    EXPECT_LE(std::fabs(Nu), kPi);
}

TEST(EllipticPosition, PlacesTheBodyOnItsOrbit) {
    long double X = 0, Y = 0, Z = 0;
    ASSERT_TRUE(EllipticPosition(X, Y, Z, 1.0L, 2.5L, 0.1L, 0.2L, 0.3L, 0.4L));
    EXPECT_NEAR(static_cast<double>(X), -0.7058378145, 5e-11);
    EXPECT_NEAR(static_cast<double>(Y), 2.2278022638, 5e-11);
    EXPECT_NEAR(static_cast<double>(Z), 0.4716673240, 5e-11);
}

TEST(EllipticPosition, UnsolvableElementsGiveTheZeroVectorAndFalse) {
    long double X = 9, Y = 9, Z = 9;
    EXPECT_FALSE(EllipticPosition(X, Y, Z, 1.0L, 2.5L, 1.2L, 0.2L, 0.3L, 0.4L));
    EXPECT_EQ(X, 0.0L);
    EXPECT_EQ(Y, 0.0L);
    EXPECT_EQ(Z, 0.0L);
}

namespace {
// The point at radius r and true anomaly nu for the angles of the near-parabolic cases
// (w = 0.3, node = 0.4, i = 0.2), by the rotation of the orbit plane.
void Expected(long double r, long double nu, long double& X, long double& Y, long double& Z) {
    const long double w = 0.3L, node = 0.4L, i = 0.2L, u = w + nu;
    const long double l = node + std::atan2(std::sin(u) * std::cos(i), std::cos(u));
    const long double b = std::asin(std::sin(i) * std::sin(u));
    X = r * std::cos(b) * std::cos(l);
    Y = r * std::cos(b) * std::sin(l);
    Z = r * std::sin(b);
}
}  // namespace

TEST(NearParabolicPosition, ParabolicNearParabolicAndPerihelionCases) {
    struct Case { long double q, e, dt, nu, r, X, Y, Z; };
    const Case cases[] = {
        {0.5L, 1.0L, 30.0L, 1.393566413L, 0.850120696L, -0.417900758L, 0.721087460L, 0.167621689L},
        {1.2L, 0.995L, 100.0L, 1.314743164L, 1.912143548L, -0.806450558L, 1.691714194L,
         0.379517498L},
        {0.5L, 0.99L, 0.0L, 0.0L, 0.5L, 0.383568073L, 0.319395983L, 0.029355401L},
        {0.5L, 1.0L, -30.0L, -1.393566413L, 0.850120696L, kNaN, kNaN, kNaN},  // mirror in nu
    };
    for (const auto& c : cases) {
        long double X = 0, Y = 0, Z = 0;
        ASSERT_TRUE(NearParabolicPosition(X, Y, Z, c.q, c.e, c.dt, 0.3L, 0.4L, 0.2L)) << c.dt;
        EXPECT_NEAR(static_cast<double>(Length(X, Y, Z)), static_cast<double>(c.r), 5e-9);
        long double eX, eY, eZ;
        Expected(c.r, c.nu, eX, eY, eZ);
        EXPECT_NEAR(static_cast<double>(X), static_cast<double>(eX), 5e-9) << c.dt;
        EXPECT_NEAR(static_cast<double>(Y), static_cast<double>(eY), 5e-9) << c.dt;
        EXPECT_NEAR(static_cast<double>(Z), static_cast<double>(eZ), 5e-9) << c.dt;
        if (!std::isnan(c.X)) {
            EXPECT_NEAR(static_cast<double>(X), static_cast<double>(c.X), 5e-10);
            EXPECT_NEAR(static_cast<double>(Y), static_cast<double>(c.Y), 5e-10);
            EXPECT_NEAR(static_cast<double>(Z), static_cast<double>(c.Z), 5e-10);
        }
    }
}

TEST(NearParabolicPosition, DivergingSeriesAndUnusableInputFailWithTheZeroVector) {
    struct Case { long double q, e, dt; };
    const Case cases[] = {
        {1.0L, 0.9L, 3000.0L},  // clearly elliptic, far from perihelion: the series diverges
        {kNaN, 1.0L, 30.0L},  {0.5L, kNaN, 30.0L}, {0.5L, 1.0L, kNaN},  {0.5L, 0.995L, kNaN},
        {0.0L, 1.0L, 30.0L},  {-1.0L, 1.0L, 30.0L}, {0.5L, -2.0L, 30.0L}, {0.5L, 1.0L, kInf},
    };
    for (const auto& c : cases) {
        long double X = 9, Y = 9, Z = 9;
        EXPECT_FALSE(NearParabolicPosition(X, Y, Z, c.q, c.e, c.dt, 0.3L, 0.4L, 0.2L))
            << c.q << " " << c.e << " " << c.dt;
        EXPECT_EQ(X, 0.0L);
        EXPECT_EQ(Y, 0.0L);
        EXPECT_EQ(Z, 0.0L);
    }
    long double X = 0, Y = 0, Z = 0;
    EXPECT_FALSE(NearParabolicPosition(X, Y, Z, 0.5L, 1.0L, 30.0L, kNaN, 0.4L, 0.2L));
}

TEST(NearParabolicPosition, HyperbolicOrbitNearPerihelionSolves) {
    long double X = 0, Y = 0, Z = 0;
    ASSERT_TRUE(NearParabolicPosition(X, Y, Z, 1.0L, 1.05L, 20.0L, 0.3L, 0.4L, 0.2L));
    // Radius from the true anomaly on a conic: r = q (1 + e) / (1 + e cos nu) >= q.
    EXPECT_GT(Length(X, Y, Z), 1.0L);
}

TEST(AsteroidMagnitudeHG, PhaseAngleCases) {
    // Phase angle 0: H + 5 log10(2), whatever G is.
    for (float G : {0.0f, 0.15f, 0.5f, 1.0f})
        EXPECT_NEAR(static_cast<double>(AsteroidMagnitudeHG(1.0L, 2.0L, 1.0L, 7.0f, G)), 8.505150,
                    5e-7);
    EXPECT_NEAR(static_cast<double>(AsteroidMagnitudeHG(1.0L, 1.5L, 0.9L, 10.0f, 0.15f)), 12.240984,
                5e-7);
    EXPECT_EQ(AsteroidMagnitudeHG(1.0L, 0.5L, 0.6L, 10.0f, 0.15f), 99.9L);  // beyond 2.1 rad
    // Collinear distances whose cosine rounds past 1 still give a magnitude.
    const long double m = AsteroidMagnitudeHG(0.1L, 0.3L, 0.2L, 5.0f, 0.15f);
    EXPECT_TRUE(std::isfinite(m));
}

TEST(TextCleaners, StripAndTrim) {
    EXPECT_EQ(StripBlanksAndParens(" (12.5) "), "12.5");
    EXPECT_EQ(StripBlanksAndParens("1 2(3)4"), "1234");
    EXPECT_EQ(StripBlanksAndParens(""), "");
    EXPECT_EQ(TrimLeadingBlanks("  Ceres  "), "Ceres  ");
    EXPECT_EQ(TrimLeadingBlanks("    "), "");
    EXPECT_EQ(TrimLeadingBlanks(""), "");
    EXPECT_EQ(TrimLeadingBlanks("Pallas"), "Pallas");
}
