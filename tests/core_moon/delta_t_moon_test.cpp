// The Moon report's delta T is the program's one delta T: no jump at 2013, no second model.
#include <gtest/gtest.h>

#include "core/delta_t_moon.h"

namespace {

// Published values: the yearly table of the historical delta T to 2000 (Stephenson and
// Morrison, as tabulated by Meeus and by Espenak and Meeus), the measured TT - UT1 of 2010 and
// 2020, and the Espenak-Meeus extrapolation -20 + 32 u^2 - 0.5628 (2150 - y) at 2150.
TEST(AlmanacDeltaT, FollowsThePublishedValues) {
    const struct { double year, seconds, tolerance; } published[] = {
        {1700.0, 9.0, 0.5},   {1750.0, 13.0, 0.5}, {1800.0, 13.7, 0.2},  {1850.0, 7.1, 0.2},
        {1900.0, -2.7, 0.2},  {1950.0, 29.1, 0.2}, {2000.0, 63.8, 0.1},  {2010.0, 66.07, 0.1},
        {2020.0, 69.36, 0.1}, {2150.0, 328.5, 0.5},
    };
    for (const auto& p : published) {
        EXPECT_NEAR(AlmanacDeltaT(p.year), p.seconds, p.tolerance) << p.year;
        // The Moon's terrestrial time is that many seconds after the instant.
        const double jd = 2451545.0 + (p.year - 2000.0) * 365.25;
        EXPECT_NEAR((UtToTt(jd) - jd) * 86400.0, p.seconds, p.tolerance + 0.1) << p.year;
    }
}

TEST(UtToTt, NoJumpAt2013) {
    // The Moon's former model jumped 39 s here.
    const double at = 2456293.25;
    EXPECT_NEAR((UtToTt(at + 1e-3) - UtToTt(at - 1e-3)) * 86400.0, 2e-3 * 86400.0, 1e-3);
    EXPECT_NEAR((UtToTt(at) - at) * 86400.0, 66.91, 0.05);
}

}  // namespace
