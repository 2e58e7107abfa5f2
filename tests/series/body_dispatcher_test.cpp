// The body dispatcher and the Pluto series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/body_dispatcher.h"
#include "core/pluto.h"
#include "series/vsop.h"

namespace {

// The expected values are written to ten decimals, so their own rounding can be off by 5e-11; this
// allows as much again for the calculation.
constexpr double kTenDecimals = 1e-10;

// The coordinates are doubles because EXPECT_NEAR compares doubles, while the date keeps the
// extended precision the routines take.
struct TBodyPosition {
    int32_t Body;
    long double JD;
    double X, Y, Z;
};

TEST(BodyDispatcher, EveryBodyAtJ2000AndTwoBodiesAt1900) {
    // At J2000 the planets' T is 0, so a wrong time scale or a wrong higher power of T would go
    // unnoticed. JD 2415020 gives T = -36525 / 365250 = -0.1, which brings those terms in.
    const TBodyPosition positions[] = {
        {1, 2451545.0L, -0.1300934115, -0.4472876716, -0.0245983802},
        {2, 2451545.0L, -0.7183022797, -0.0326546017, 0.0410142975},
        {3, 2451545.0L, -0.1771354586, 0.9672416237, -0.0000039000},
        {4, 2451545.0L, 1.3907159264, -0.0134157043, -0.0344677967},
        {5, 2451545.0L, 4.0011740268, 2.9385810077, -0.1017837501},
        {6, 2451545.0L, 6.4064068573, 6.5699929449, -0.3690768029},
        {7, 2451545.0L, 14.4318934159, -13.7343162527, -0.2381421963},
        {8, 2451545.0L, 16.8121116576, -24.9916630908, 0.1272190171},
        {9, 2451545.0L, -9.8760025059, -27.9590879805, 5.8505822707},
        {3, 2415020.0L, -0.1883079649, 0.9650688844, 0.0002150325},
        {5, 2415020.0L, -3.0191224350, -4.4582563705, 0.0858641900},
    };
    for (const TBodyPosition& p : positions) {
        // No expected coordinate is near 99, so an output left unwritten fails.
        long double X = 99.0L, Y = 99.0L, Z = 99.0L;
        VsopHeliocentric(p.Body, p.JD, X, Y, Z);
        EXPECT_NEAR(static_cast<double>(X), p.X, kTenDecimals) << "body " << p.Body;
        EXPECT_NEAR(static_cast<double>(Y), p.Y, kTenDecimals) << "body " << p.Body;
        EXPECT_NEAR(static_cast<double>(Z), p.Z, kTenDecimals) << "body " << p.Body;
    }
}

TEST(BodyDispatcher, NumbersOutsideOneToNineGiveTheSun) {
    // -1 and -9 would pass for planets if the sign were dropped; the two extremes guard the range
    // test itself.
    for (int32_t body : {0, 10, -1, 11, -9, INT32_MIN, INT32_MAX}) {
        // A NaN start shows that Z is assigned: scaling or adding to the old value would leave it
        // NaN.
        long double X = 5.0L, Y = -5.0L, Z = std::numeric_limits<long double>::quiet_NaN();
        VsopHeliocentric(body, 2451545.0L, X, Y, Z);
        EXPECT_EQ(X, 0.0L) << body;
        EXPECT_EQ(Y, 0.0L) << body;
        EXPECT_EQ(Z, 0.0L) << body;
        // -0.0 compares equal to 0.0, so the sign needs its own check; -5.0 times zero, for
        // example, would give -0.0.
        EXPECT_FALSE(std::signbit(X) || std::signbit(Y) || std::signbit(Z)) << body;
    }
}

// Planets get T in Julian millennia, Pluto the Julian day itself; nothing carries over
// from one call to the next.
TEST(BodyDispatcher, HandsEachSeriesItsTimeAndKeepsNothing) {
    const long double JD = 2460000.5L;
    // The results are compared exactly below, so T must round just as the dispatcher's does. Here
    // it is 8455.5 / 365250, about 0.02315.
    const long double T = (JD - 2451545.0L) / 365250.0L;
    long double X, Y, Z;
    VsopHeliocentric(BodyMars, JD, X, Y, Z);
    long double x, y, z;
    VsopMarsX(x, T);
    VsopMarsY(y, T);
    VsopMarsZ(z, T);
    EXPECT_EQ(X, x);
    EXPECT_EQ(Y, y);
    EXPECT_EQ(Z, z);

    VsopHeliocentric(BodyPluto, JD, X, Y, Z);
    // The direct call takes the outputs first and the date last, the reverse of the dispatcher.
    PlutoHeliocentric(x, y, z, JD);
    EXPECT_EQ(X, x);
    EXPECT_EQ(Y, y);
    EXPECT_EQ(Z, z);

    for (int32_t body = 1; body <= 9; ++body) {
        long double X1, Y1, Z1, X2, Y2, Z2;
        VsopHeliocentric(body, JD, X1, Y1, Z1);
        // Another body at another date comes between the two equal calls, so a value kept by
        // either would show. Body 9 wraps to 1 to stay in range; these outputs are then
        // overwritten.
        VsopHeliocentric(body == 9 ? 1 : body + 1, 2415020.0L, X2, Y2, Z2);
        VsopHeliocentric(body, JD, X2, Y2, Z2);
        EXPECT_EQ(X1, X2) << body;
        EXPECT_EQ(Y1, Y2) << body;
        EXPECT_EQ(Z1, Z2) << body;
    }
}

TEST(PlutoSeries, GivesThePublishedPositions) {
    const struct {
        long double JD;
        double X, Y, Z;
    } positions[] = {
        {2341972.5L, -25.4836660309, 26.2298968346, 4.5592301835},   // x = -1, 1700
        {2415032.5L, 10.2710519713, 45.1489349387, -7.8065265772},   // x = 0
        {2451545.0L, -9.8760025059, -27.9590879805, 5.8505822707},   // J2000
    };
    for (const auto& p : positions) {
        // NaN fails every EXPECT_NEAR, so each output must be written.
        long double X = std::numeric_limits<long double>::quiet_NaN(), Y = X, Z = X;
        PlutoHeliocentric(X, Y, Z, p.JD);
        EXPECT_NEAR(static_cast<double>(X), p.X, kTenDecimals) << static_cast<double>(p.JD);
        EXPECT_NEAR(static_cast<double>(Y), p.Y, kTenDecimals) << static_cast<double>(p.JD);
        EXPECT_NEAR(static_cast<double>(Z), p.Z, kTenDecimals) << static_cast<double>(p.JD);
    }
}

// From 2100 on, past the series' fit, Pluto follows its table of the numerical theory
// (astronomy-engine 2.1.19, turned to the ecliptic with the same obliquity).
TEST(PlutoSeries, AfterTheFitFollowsTheNumericalTheory) {
    // The first date is 73060 days after x = 0, as 1700 is before it, so it tests the very join at
    // x = 1.
    const struct {
        long double JD;
        double X, Y, Z;
    } positions[] = {
        {2488092.5L, 39.6544667019, 24.9473309577, -14.1417398271},  // 2100
        {2506331.5L, 8.7094558615, 45.2741628220, -7.3633464096},    // 2150
    };
    for (const auto& p : positions) {
        long double X, Y, Z;
        PlutoHeliocentric(X, Y, Z, p.JD);
        // The tolerance is far wider than for the series: 1e-5 au is about 1500 km.
        EXPECT_NEAR(static_cast<double>(X), p.X, 1e-5) << static_cast<double>(p.JD);
        EXPECT_NEAR(static_cast<double>(Y), p.Y, 1e-5) << static_cast<double>(p.JD);
        EXPECT_NEAR(static_cast<double>(Z), p.Z, 1e-5) << static_cast<double>(p.JD);
    }
}

// Before the turn to the ecliptic, Pluto at J2000 is at equatorial Y = -27.9791896870,
// Z = -5.7536821926: turning the ecliptic result back by the same rotation finds them.
TEST(PlutoSeries, EclipticResultIsTheEquatorialSeriesTurnedAboutX) {
    long double X, Y, Z;
    PlutoHeliocentric(X, Y, Z, 2451545.0L);
    const long double c = 0.917482062L, s = 0.397777155L;
    // The sum is about 1 - 8.7e-10. Left undivided, it would shift Y by some 2.4e-8, well over the
    // tolerance.
    const long double norm = c * c + s * s;  // the nine-decimal pair is not exactly a rotation
    // The turn gave Y = c*y + s*z and Z = c*z - s*y, so c*Y - s*Z leaves y times the norm. X lies
    // on the axis and does not change.
    EXPECT_NEAR(static_cast<double>((c * Y - s * Z) / norm), -27.9791896870, kTenDecimals);
    EXPECT_NEAR(static_cast<double>((s * Y + c * Z) / norm), -5.7536821926, kTenDecimals);
}

}  // namespace
