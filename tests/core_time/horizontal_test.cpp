// Sidereal time, hour angle, altitude with refraction and azimuth.
#include <cmath>

#include "time_fixture.h"

namespace {

TEST_F(TimeTest, SiderealTimeAtJ2000) {
    CurrentJD = 2451545.0;
    astro.Button7Click();
    EXPECT_EQ(MidnightJD, 2451544.5L);
    EXPECT_NEAR(MidnightCenturies, -0.0000136893, 5e-11);
    EXPECT_NEAR(SiderealTime0h, 6.664520, 5e-7);
}

class Example2460000 : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        CurrentJD = 2460000.25;
        DeltaT = 69;
        ObserverLatitude = 52;
        ObserverLongitudeCopy = 21;
    }
};

TEST_F(Example2460000, AltitudeAzimuthAndTheirSteps) {
    ObjectRA = 9;
    ObjectDec = -10;
    astro.Button8Click();
    EXPECT_EQ(MidnightJD, 2459999.5L);
    EXPECT_NEAR(SiderealTime0h, 10.241087, 5e-7);
    EXPECT_NEAR(HourAngleHours, 20.671034, 5e-7);
    EXPECT_NEAR(HourAngle, HourAngleHours * PiConst / 12, 1e-15);
    EXPECT_NEAR(ObjectAltitude - Refraction, 14.6801, 5e-5);
    EXPECT_NEAR(Refraction, 0.0120, 5e-5);
    EXPECT_NEAR(ObjectAltitude, 14.6921, 5e-5);
    EXPECT_NEAR(ObjectAzimuth, -51.1797, 5e-5);  // east of south
    EXPECT_NEAR(PiConst / 2 - ZenithDistance, (ObjectAltitude - Refraction) * PiConst / 180, 1e-15);
    // The declination is left in radians.
    EXPECT_EQ(ObjectDec, -10 * PiConst / 180);

    ObjectRA = 8;
    ObjectDec = -10;
    astro.Button8Click();
    EXPECT_NEAR(ObjectAltitude, 21.1137, 5e-5);
    EXPECT_EQ(Refraction, 0);
    EXPECT_NEAR(ObjectAzimuth, -37.1945, 5e-5);
}

TEST_F(Example2460000, ConversionsFollowPiConst) {
    PiConst = 3.1415926L;
    ObjectRA = 9;
    ObjectDec = 20;
    astro.Button8Click();
    EXPECT_EQ(ObjectDec, 20 * 3.1415926L / 180);
    EXPECT_EQ(HourAngle, HourAngleHours * 3.1415926L / 12);
}

// Local sidereal time in hours at CurrentJD for the site.
long double LocalSiderealTime(TCelvoAstro& astro) {
    ObjectRA = 0;
    astro.Button9Click();
    return HourAngleHours;
}

TEST_F(Example2460000, OnTheMeridianTheAzimuthIsExactlyZeroOr180) {
    const long double lst = LocalSiderealTime(astro);
    ObjectRA = lst - 1e-8L;  // hour angle 1e-8 h: within 1e-6 rad of 0
    ObjectDec = -10;
    astro.Button8Click();
    EXPECT_EQ(ObjectAzimuth, 0);
    EXPECT_NEAR(ObjectAltitude, 90 - 52 - 10, 1e-6);

    ObjectRA = lst - 12 - 1e-8L;  // lower culmination, in the north
    ObjectDec = 60;
    astro.Button8Click();
    EXPECT_EQ(ObjectAzimuth, 180);
    EXPECT_NEAR(ObjectAltitude, 52 - 30, 1e-6);
}

TEST_F(Example2460000, WestOfTheMeridianPositiveEastNegative) {
    const long double lst = LocalSiderealTime(astro);
    for (long double hours : {1.0L, 5.0L, 11.0L, 13.0L, 19.0L, 23.0L}) {
        ObjectRA = lst - hours;
        ObjectDec = 15;
        astro.Button8Click();
        EXPECT_NEAR(HourAngleHours, hours, 1e-9);
        if (hours < 12)
            EXPECT_GT(ObjectAzimuth, 0) << hours;
        else
            EXPECT_LT(ObjectAzimuth, 0) << hours;
        EXPECT_LE(std::fabs(ObjectAzimuth), 180);
    }
}

TEST_F(TimeTest, RefractionByGeometricAltitude) {
    // At the north pole the altitude of a body is its declination.
    ObserverLatitude = 90;
    CurrentJD = 2455887.0;
    const struct { long double altitude, refraction; } cases[] = {
        {-30, 0.6}, {-5, 0.6}, {-1, 0.6}, {7, 0.3}, {15, 0}, {40, 0}};
    for (const auto& c : cases) {
        ObjectRA = 3;
        ObjectDec = c.altitude;
        astro.Button8Click();
        EXPECT_NEAR(Refraction, c.refraction, 1e-9) << c.altitude;
        EXPECT_NEAR(ObjectAltitude, c.altitude + c.refraction, 1e-9) << c.altitude;
    }
}

TEST_F(TimeTest, HourAngleJustAfterMidnightUt) {
    // In the first DeltaT seconds after 0h UT the sidereal hours since 0h are negative.
    CurrentJD = 2460000.5 + 10.0 / 86400.0;
    DeltaT = 69;
    for (long double longitude : {-180.0L, -20.0L, 0.0L, 21.0L, 180.0L}) {
        ObserverLongitudeCopy = longitude;
        for (long double ra : {0.0L, 6.0L, 12.0L, 18.0L, 23.999L}) {
            ObjectRA = ra;
            astro.Button9Click();
            EXPECT_GE(HourAngleHours, 0) << longitude << " " << ra;
            EXPECT_LT(HourAngleHours, 24) << longitude << " " << ra;
        }
    }
}

TEST_F(TimeTest, ZenithAndNadirGiveNinetyDegrees) {
    CurrentJD = 2455887.0;
    ObserverLatitude = 90;
    ObjectRA = 5;
    ObjectDec = 90;
    astro.Button8Click();
    EXPECT_NEAR(ObjectAltitude, 90, 1e-6);
    EXPECT_TRUE(std::isfinite(ObjectAzimuth));
    ObjectDec = -90;
    astro.Button8Click();
    EXPECT_NEAR(ObjectAltitude, -90 + 0.6, 1e-6);
    EXPECT_TRUE(std::isfinite(ObjectAzimuth));
}

}  // namespace
