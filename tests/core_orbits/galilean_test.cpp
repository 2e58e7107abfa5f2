#include <gtest/gtest.h>

#include <cmath>

#include "core/celvo_astro.h"
#include "core/galilean.h"
#include "core/horizontal.h"
#include "core/time_globals.h"

namespace {

class GalileanTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedJD_ = CurrentJD;
        savedInput_ = SaturnRingInput;
    }
    void TearDown() override {
        CurrentJD = savedJD_;
        SaturnRingInput = savedInput_;
    }
    double savedJD_ = 0;
    TSaturnRingInput savedInput_;
};

TEST_F(GalileanTest, MoonPositionsAtTwoDates) {
    struct Case {
        double jd;
        double x[4], y[4];
        double tolerance;
        double discRadius, radiusTolerance;
    };
    const Case cases[] = {
        {2448972.50068, {-3.44, 7.44, 1.24, 7.08}, {0.21, 0.25, 0.65, 1.10}, 0.005, 17.4115, 6e-5},
        {2451545.0,
         {1.3125, 0.7147, 3.4444, -21.3427},
         {0.2933, -0.4746, -0.7447, 0.7901},
         6e-5,
         21.3315,
         6e-5},
    };
    // The published low-accuracy formulas.
    for (const auto& c : cases) {
        const TGalileanMoons m = GalileanMoonsAt(sky::SkyContextAt(c.jd, DisplayedSite()));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_NEAR(static_cast<double>(m.X[k]), c.x[k - 1], c.tolerance) << c.jd << " moon " << k;
            EXPECT_NEAR(static_cast<double>(m.Y[k]), c.y[k - 1], c.tolerance) << c.jd << " moon " << k;
        }
        EXPECT_NEAR(static_cast<double>(m.JupiterRadius), c.discRadius, c.radiusTolerance);
        // 98.575 / Delta: the Earth-Jupiter distance behind the disc radius.
        EXPECT_NEAR(98.575 / static_cast<double>(m.JupiterRadius),
                    c.jd == 2451545.0 ? 4.621094 : 5.6615, c.jd == 2451545.0 ? 5e-7 : 5e-5);
    }
}

TEST_F(GalileanTest, OffsetsStayWithinTheOrbitsOverTheYears) {
    // 1700 to 2150: no moon strays beyond its orbit's largest radius, and |Y| stays under
    // 0.075 of it (the Earth stays within 3.6 degrees of Jupiter's equator, the orbits within
    // half a degree of it).
    const double high[4] = {5.9301, 9.4848, 15.0099, 26.5566};
    for (double jd = 2341972.5; jd <= 2506331.5; jd += 1234.567) {
        CurrentJD = jd;
        Astro()->Ksiezyce_Jowisza();
        for (int k = 1; k <= 4; ++k) {
            EXPECT_LE(std::fabs(static_cast<double>(GalileanMoonX[k])), high[k - 1]) << jd;
            EXPECT_LT(std::fabs(static_cast<double>(GalileanMoonY[k])), high[k - 1] * 0.075) << jd;
        }
    }
}

TEST_F(GalileanTest, SaturnRingTilt) {
    struct Case { double jd; long double lambda, beta; double tilt; double tolerance; };
    const Case cases[] = {
        {2451545.0, 0.0L, 0.0L, -4.9161, 6e-5},
        {2451545.0, 169.50847L, 2.0L, -1.7646, 6e-5},   // at the node: -arcsin(cos i sin 2 deg)
        {2451545.0, 169.50847L, 0.0L, 0.0, 1e-12},      // the Earth in the ring plane
        {2488070.0, 169.50847L + 1.394681L + 0.000412L, 0.0L, 0.0, 1e-12},  // a century on
    };
    for (const auto& c : cases) {
        CurrentJD = c.jd;
        SaturnRingInput.Longitude = c.lambda;
        SaturnRingInput.Latitude = c.beta;
        Astro()->Button34Click();
        EXPECT_NEAR(static_cast<double>(SaturnRingTilt), c.tilt, c.tolerance) << c.lambda << " " << c.beta;
    }
}

// The moons of an instant and the ring tilt of a context are those the procedures give with
// the displayed instant moved there, and making them leaves the displayed instant alone.
TEST_F(GalileanTest, AContextGivesWhatTheDisplayedInstantThereGives) {
    const TSaturnRingInput saturn{123.4L, -2.1L};
    for (const double jd : {2451545.0, 2378496.9, 2460310.75, 2506331.123}) {
        CurrentJD = 2455000.5;
        const sky::TSkyContext sky = sky::SkyContextAt(jd, DisplayedSite());
        const TGalileanMoons m = GalileanMoonsOfThePhenomena(jd);
        const long double tilt = SaturnRingTiltAt(sky, saturn);
        EXPECT_EQ(CurrentJD, 2455000.5);
        CurrentJD = jd;
        Astro()->Ksiezyce_Jowisza();
        SaturnRingInput = saturn;
        Astro()->Button34Click();
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(m.X[k], GalileanMoonX[k]) << jd << " " << k;
            EXPECT_EQ(m.Y[k], GalileanMoonY[k]) << jd << " " << k;
        }
        EXPECT_EQ(m.JupiterRadius, JupiterDiscRadius) << jd;
        EXPECT_EQ(tilt, SaturnRingTilt) << jd;
    }
}

}  // namespace
