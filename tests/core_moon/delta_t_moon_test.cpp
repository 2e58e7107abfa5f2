// The Moon report's delta T is the program's one delta T: no jump at 2013, no second model.
#include <gtest/gtest.h>

#include "core/delta_t_moon.h"
#include "core/sky_frame.h"

namespace {

TEST(AlmanacDeltaT, IsTheProgramsDeltaT) {
    for (double year : {1700.0, 1900.5, 2000.0, 2026.3, 2150.0})
        EXPECT_DOUBLE_EQ(AlmanacDeltaT(year), sky::DeltaTSeconds(2451544.5 + (year - 2000.0) * 365.2425)) << year;
    for (double jd : {2342000.5, 2451545.0, 2460000.5, 2506000.5})
        EXPECT_DOUBLE_EQ(UtToTt(jd), sky::TInstant::FromUT(jd).TT);
}

TEST(UtToTt, NoJumpAt2013) {
    // The Moon's former model jumped 39 s here.
    const double at = 2456293.25;
    EXPECT_NEAR((UtToTt(at + 1e-3) - UtToTt(at - 1e-3)) * 86400.0, 2e-3 * 86400.0, 1e-3);
    EXPECT_NEAR((UtToTt(at) - at) * 86400.0, 66.91, 0.05);
}

}  // namespace
