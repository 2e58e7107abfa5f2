// The double-precision sums of the series against the extended ones, and the quick sine and
// cosine they and the Moon's fitted nodes use.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "series/vsop.h"
#include "series/vsop_double.h"

namespace {

// Arguments at the edges of the reduction (multiples of pi/4 and pi/2, where the quadrant
// changes), both signs, and as large as the series' arguments grow in 1700 .. 2150.
TEST(QuickTrig, SineAndCosineKeepToTheExactValuesWithinTwoUnitsInTheLastPlace) {
    const double quarter = 0.78539816339744830962;
    std::vector<double> arguments = {0.0, -0.0, 1e-300, 0.5, -0.5, 1.0, 3.0, -3.0, 6.283185307179586, 1e3, -1e3,
                                     123456.789, -98765.4321, 1048575.0, 1048577.0, -3e6, 1e300};
    for (int k = -12; k <= 12; ++k)
        for (double nudge : {-1e-12, 0.0, 1e-12}) arguments.push_back(k * quarter + nudge);
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> wide(-2e5, 2e5);
    for (int i = 0; i < 2000; ++i) arguments.push_back(wide(random));
    for (double x : arguments) {
        const long double exact = std::cos(static_cast<long double>(x));
        EXPECT_NEAR(QuickCos(x), static_cast<double>(exact), 4.5e-16) << x;
        EXPECT_NEAR(QuickSin(x), static_cast<double>(std::sin(static_cast<long double>(x))), 4.5e-16) << x;
    }
}

// Each planet at instants of 1700 .. 2150 and beyond (2500, where Mercury's arguments are
// largest): the double sums stay within 5e-13 AU of the extended ones (the rounding of an
// argument of some 2000 radians to a double), and other numbers
// give nothing.
TEST(VsopDouble, PlanetsFollowTheExtendedSums) {
    using TRoutine = void (*)(long double&, long double);
    const TRoutine routines[8][3] = {{VsopMercuryX, VsopMercuryY, VsopMercuryZ}, {VsopVenusX, VsopVenusY, VsopVenusZ},
                                     {VsopEarthX, VsopEarthY, VsopEarthZ},       {VsopMarsX, VsopMarsY, VsopMarsZ},
                                     {VsopJupiterX, VsopJupiterY, VsopJupiterZ}, {VsopSaturnX, VsopSaturnY, VsopSaturnZ},
                                     {VsopUranusX, VsopUranusY, VsopUranusZ},    {VsopNeptuneX, VsopNeptuneY, VsopNeptuneZ}};
    for (double T : {-0.3, -0.1234567, 0.0, 0.0265, 0.15, 0.5}) {
        for (int planet = 1; planet <= 8; ++planet) {
            double v[3];
            ASSERT_TRUE(VsopPlanetDouble(planet, T, v[0], v[1], v[2]));
            for (int k = 0; k < 3; ++k) {
                long double extended;
                routines[planet - 1][k](extended, T);
                EXPECT_NEAR(v[k], static_cast<double>(extended), 5e-13) << "planet " << planet << " T " << T << " " << k;
            }
        }
    }
    for (int planet : {0, 9, -1, 100}) {
        double x = 1, y = 1, z = 1;
        EXPECT_FALSE(VsopPlanetDouble(planet, 0.0, x, y, z));
        EXPECT_EQ(x + y + z, 0.0);
    }
}

}  // namespace
