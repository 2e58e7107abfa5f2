// The extended cosine and sine against the C library's, over the arguments the series
// give (up to some 3.3e5 radians for T = -0.9) and beyond the reduced range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "series/extended_trig.h"

namespace {

TEST(ExtendedTrig, AgreesWithTheLibraryToTheLastBitsOfExtended) {
    // A few units of the extended format's last place near 1 (1 ulp = 1.08e-19).
    const long double tolerance = 4e-19L;
    const long double arguments[] = {0.0L,         -0.0L,          1e-30L,        0.5L,
                                     1.5707963267948966L,          3.14159265359L,
                                     -3.14159265359L,              6.283185307179586L,
                                     12566.15169998280L * 0.3L,   -117391.5L,
                                     365230.64398203876L * -0.9L,  5218.0L,
                                     0x1p26L - 1.0L,               0x1p26L,
                                     -1e9L,                        1e15L};
    for (long double x : arguments) {
        EXPECT_NEAR(static_cast<double>(ExtendedCos(x) - std::cos(x)), 0.0, static_cast<double>(tolerance))
            << static_cast<double>(x);
        EXPECT_NEAR(static_cast<double>(ExtendedSin(x) - std::sin(x)), 0.0, static_cast<double>(tolerance))
            << static_cast<double>(x);
    }
    // A sweep over the range of the planetary arguments.
    long double worst = 0.0L;
    for (int i = -20000; i <= 20000; ++i) {
        const long double x = i * 17.123456789L;
        worst = std::fmax(worst, std::fabs(ExtendedCos(x) - std::cos(x)));
        worst = std::fmax(worst, std::fabs(ExtendedSin(x) - std::sin(x)));
    }
    EXPECT_LE(static_cast<double>(worst), static_cast<double>(tolerance));
}

TEST(ExtendedTrig, SineAndCosineTogetherAreTheSeparateOnes) {
    // Map angles (a few radians), the planetary range, the library's range, non-finite.
    const long double arguments[] = {0.0L, -0.0L, 0.7853981633974483L, -2.5L, 3.14159265359L, 6.3L,
                                     -117391.5L, 0x1p26L, 1e15L, std::numeric_limits<long double>::infinity()};
    for (long double x : arguments) {
        const TExtendedSinCos sc = ExtendedSinCos(x);
        if (std::isinf(x)) {
            EXPECT_TRUE(std::isnan(sc.Sin) && std::isnan(sc.Cos));
            continue;
        }
        EXPECT_EQ(sc.Sin, ExtendedSin(x)) << static_cast<double>(x);
        EXPECT_EQ(sc.Cos, ExtendedCos(x)) << static_cast<double>(x);
    }
}

TEST(ExtendedTrig, ConstantTermsKeepTheirExactSign) {
    // The published phase 3.14159265359 is not π, but its cosine rounds to exactly -1.
    EXPECT_EQ(ExtendedCos(0.0L), 1.0L);
    EXPECT_EQ(ExtendedCos(3.14159265359L), -1.0L);
}

TEST(ExtendedTrig, NonFiniteArgumentsGiveNaN) {
    EXPECT_TRUE(std::isnan(ExtendedCos(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(ExtendedSin(std::numeric_limits<long double>::infinity())));
}

}  // namespace
