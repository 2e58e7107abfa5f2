// The Moon's delta T and its universal-to-terrestrial time step.
#include <gtest/gtest.h>

#include "core/delta_t_moon.h"

namespace {

TEST(AlmanacDeltaT, BothPolynomials) {
    struct Case { double year, seconds; };
    const Case cases[] = {{1700, 83.27248},  {1800, 5.12448},       {1900, -0.62352},
                          {1902, 0},         {2000, 66.02848},      {2013, 80.01102},
                          {2013.5, 119.5898125}, {2020, 128.325},   {2050, 172.2}};
    for (const auto& c : cases) EXPECT_NEAR(AlmanacDeltaT(c.year), c.seconds, 1e-9) << c.year;
}

TEST(UtToTt, AddsTheAlmanacDeltaT) {
    EXPECT_NEAR(UtToTt(2451545.0), 2451545.0007642, 5e-8);
}

TEST(UtToTt, JumpsWhereThePolynomialsChange) {
    // JD 2456293.25 is the decimal year 2013.0 exactly: the lower polynomial still holds.
    const double at = 2456293.25;
    EXPECT_NEAR((UtToTt(at) - at) * 86400.0, 80.01102, 1e-4);
    const double after = at + 1e-3;
    EXPECT_NEAR((UtToTt(after) - after) * 86400.0, 118.929, 1e-3);
}

}  // namespace
