// Sidereal time, hour angle, altitude with refraction and azimuth.
#include <algorithm>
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
        ObserverLongitude = 21;
    }
};

// Reference: astronomy-engine 2.1.19 (the star's catalogue place, aberration, precession,
// nutation, apparent sidereal time at UT, Espenak-Meeus delta T): geometric altitude
// 14.60235, azimuth -51.12968, hour angle 20.671332 h; for 8 h, 21.05677 and -37.15984.
TEST_F(Example2460000, AltitudeAzimuthAndTheirSteps) {
    ObjectRA = 9;
    ObjectDec = -10;
    astro.Button8Click();
    EXPECT_EQ(MidnightJD, 2459999.5L);
    EXPECT_NEAR(SiderealTime0h, 10.241087, 5e-7);
    EXPECT_NEAR(HourAngleHours, 20.671332, 2e-5);
    EXPECT_NEAR(HourAngle, 20.671332 * 3.14159265358979323846 / 12, 2e-5 * 3.14159265358979323846 / 12);  // radians
    EXPECT_NEAR(ObjectAltitude - Refraction, 14.60235, 2e-4);
    EXPECT_NEAR(Refraction * 60, 3.77, 0.05);  // standard refraction at 14.6 degrees
    EXPECT_NEAR(ObjectAzimuth, -51.12968, 2e-4);  // east of south
    EXPECT_NEAR(PiConst / 2 - ZenithDistance, (ObjectAltitude - Refraction) * PiConst / 180, 1e-15);
    // The place read is left as it was.
    EXPECT_EQ(ObjectRA, 9);
    EXPECT_EQ(ObjectDec, -10);

    ObjectRA = 8;
    ObjectDec = -10;
    astro.Button8Click();
    EXPECT_NEAR(ObjectAltitude - Refraction, 21.05677, 2e-4);
    EXPECT_NEAR(ObjectAzimuth, -37.15984, 2e-4);
}

// The catalogue right ascension whose hour angle is `hours` at the declination `dec`.
long double RaAtHourAngle(TCelvoAstro& astro, long double hours, long double dec) {
    ObjectRA = 0;
    for (int i = 0; i < 4; ++i) {
        ObjectDec = dec;
        astro.Button9Click();
        ObjectRA = std::fmod(ObjectRA + HourAngleHours - hours + 48.0L, 24.0L);
    }
    return ObjectRA;
}

TEST_F(Example2460000, OnTheMeridianTheAzimuthIsExactlyZeroOr180) {
    ObjectRA = RaAtHourAngle(astro, 1e-8L, -10);  // within 1e-6 rad of 0
    ObjectDec = -10;
    astro.Button8Click();
    EXPECT_EQ(ObjectAzimuth, 0);
    EXPECT_NEAR(ObjectAltitude - Refraction, 90 - 52 - 10, 0.2);  // the declination of date

    ObjectRA = RaAtHourAngle(astro, 12 + 1e-8L, 60);  // lower culmination, in the north
    ObjectDec = 60;
    astro.Button8Click();
    EXPECT_EQ(ObjectAzimuth, 180);
    EXPECT_NEAR(ObjectAltitude - Refraction, 52 - 30, 0.2);
}

TEST_F(Example2460000, WestOfTheMeridianPositiveEastNegative) {
    for (long double hours : {1.0L, 5.0L, 11.0L, 13.0L, 19.0L, 23.0L}) {
        ObjectRA = RaAtHourAngle(astro, hours, 15);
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

TEST_F(TimeTest, StandardRefractionByGeometricAltitude) {
    // At the north pole the altitude of a body is its declination of date (within 0.2
    // degrees of the catalogue's in 2011). Standard refraction (Saemundsson): 7.4' at 7
    // degrees, 3.7' at 15, 1.2' at 40; none far below the horizon.
    ObserverLatitude = 90;
    CurrentJD = 2455887.0;
    const struct { long double altitude, refraction; } cases[] = {{-30, 0}, {7, 0.1233}, {15, 0.0612}, {40, 0.0201}};
    for (const auto& c : cases) {
        ObjectRA = 3;
        ObjectDec = c.altitude;
        astro.Button8Click();
        EXPECT_NEAR(Refraction, c.refraction, 0.004) << c.altitude;
        EXPECT_NEAR(ObjectAltitude - Refraction, 90 - ZenithDistance * 180 / PiConst, 1e-9) << c.altitude;
    }
}

TEST_F(TimeTest, HourAngleJustAfterMidnightUt) {
    CurrentJD = 2460000.5 + 10.0 / 86400.0;
    DeltaT = 69;
    for (long double longitude : {-180.0L, -20.0L, 0.0L, 21.0L, 180.0L}) {
        ObserverLongitude = longitude;
        for (long double ra : {0.0L, 6.0L, 12.0L, 18.0L, 23.999L}) {
            ObjectRA = ra;
            ObjectDec = 0;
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
    EXPECT_NEAR(ObjectAltitude, 90, 0.2);
    EXPECT_TRUE(std::isfinite(ObjectAzimuth));
    ObjectDec = -90;
    astro.Button8Click();
    EXPECT_NEAR(ObjectAltitude, -90, 0.2);
    EXPECT_TRUE(std::isfinite(ObjectAzimuth));
}

}  // namespace

namespace {

double ArcsecondsBetween(const sky::TVec3& a, const sky::TVec3& b) {
    const sky::TVec3 c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(sky::Length(c), sky::Dot(a, b)) * 206264.80624709636;
}

}  // namespace

// The displayed places while the instant moves (an animation's steps of a minute, an hour and
// a day, from starts spread over 1700 .. 2150, and a jump of years between them) against the
// places from the series themselves: far within what the map can show (a pixel is 16" at the
// largest scale). The steps take the fitted positions, so some difference must show.
TEST_F(TimeTest, DisplayedPlacesWhileTheInstantMovesStayWithTheSeries) {
    ObserverLatitude = 52.25;
    ObserverLongitude = 21;
    double worstPlanet = 0, worstMoon = 0;
    for (double start = 2341972.5; start < 2506696.5; start += 16471.3) {
        for (double step : {1.0 / 1440, 1.0 / 24, 1.0}) {
            for (int k = 0; k < 5; ++k) {
                CurrentJD = start + k * step;
                const sky::TSkyFrame& frame = DisplayedSkyFrame();
                const sky::TEarthState series = sky::EarthStateAt(frame.Instant().TT);
                for (int body = 0; body <= sky::BodyMoonNumber; ++body) {
                    if (body == 3) continue;  // the Earth
                    const sky::TApparentPlace shown = DisplayedPlaceOf(body);
                    const sky::TApparentPlace exact = sky::ApparentPlace(body, frame, series);
                    const double miss = ArcsecondsBetween(shown.Direction, exact.Direction);
                    (body == sky::BodyMoonNumber ? worstMoon : worstPlanet) =
                        std::max(body == sky::BodyMoonNumber ? worstMoon : worstPlanet, miss);
                    EXPECT_NEAR(shown.Distance, exact.Distance, 1e-9 * exact.Distance) << body << " " << CurrentJD;
                }
            }
        }
    }
    EXPECT_LT(worstPlanet, 0.001);
    EXPECT_LT(worstMoon, 0.01);
    EXPECT_GT(worstPlanet + worstMoon, 0.0);
}
