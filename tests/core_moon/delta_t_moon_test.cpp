// The Moon report's delta T is the program's one delta T: no jump at 2013, no second model.
#include <gtest/gtest.h>

#include "core/delta_t_moon.h"
#include "core/sky_frame.h"

namespace {

TEST(AlmanacDeltaT, IsTheProgramsDeltaT) {
    // Published values of the polynomials at the start of their intervals.
    const struct { double year, seconds; } cases[] = {{1700, 8.83}, {1900, -2.79}, {2000, 63.86}, {2150, 328.48}};
    for (const auto& c : cases) EXPECT_NEAR(AlmanacDeltaT(c.year + 0.001), c.seconds, 0.01) << c.year;
    for (double jd : {2342000.5, 2451545.0, 2460000.5, 2506000.5})
        EXPECT_DOUBLE_EQ(UtToTt(jd), sky::TInstant::FromUT(jd).TT);
}

TEST(UtToTt, NoJumpAt2013) {
    // The Moon's former model jumped 39 s here.
    const double at = 2456293.25;
    EXPECT_NEAR((UtToTt(at + 1e-3) - UtToTt(at - 1e-3)) * 86400.0, 2e-3 * 86400.0, 1e-3);
    EXPECT_NEAR((UtToTt(at) - at) * 86400.0, 68.05, 0.05);
}

}  // namespace
