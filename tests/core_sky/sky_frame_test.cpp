// The position kernel on its own: delta T, refraction, the inverse of the horizontal
// transform, the hour angle, the ecliptic of date, Pluto's hand-over to its table, and
// frames built on several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/apparent_places.h"
#include "core/pluto.h"
#include "core/sky_frame.h"

namespace {

double JulianDayOfYear(double year) { return 2451544.5 + (year - 2000.0) * 365.2425; }

TEST(DeltaT, WithinASecondOfTheMeasuredValuesOfAnIndependentLibrary) {
    // PyEphem's yearly values, measured from 1974 (tests/core_sky/fixtures/make_delta_t.py).
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/core_sky/fixtures/delta_t_pyephem.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int years = 0;
    double worst = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        int year = 0;
        double seconds = 0;
        s >> year >> seconds;
        const double d = std::abs(sky::DeltaTSeconds(JulianDayOfYear(year)) - seconds);
        worst = std::max(worst, d);
        EXPECT_LT(d, year < 1800 ? 1.0 : 0.1) << year;
        ++years;
    }
    EXPECT_EQ(years, 2018 - 1700 + 1);
    EXPECT_LT(worst, 1.0);
}

TEST(DeltaT, TheYearsWithoutALeapSecond) {
    // TAI - UTC has been 37 s since 2017 and UT1 - UTC never leaves +-0.9 s, so delta T
    // (32.184 s + TAI - UT1) stays within 69.184 +- 0.9 s up to the end of 2026.
    for (double year = 2017.0; year <= 2026.99; year += 0.25)
        EXPECT_NEAR(sky::DeltaTSeconds(JulianDayOfYear(year)), 69.184, 0.9) << year;
}

TEST(DeltaT, JoinsTheLongTermModelWithoutAJumpOrAKink) {
    // Value and slope agree on both sides of the table's ends and of the joins to the
    // polynomials of Espenak and Meeus, and the polynomials themselves rule far out.
    auto at = [](double year) { return sky::DeltaTSeconds(JulianDayOfYear(year)); };
    for (double year : {1580.0, 1620.0, 1700.0, 1900.0, 2023.0, 2028.0, 2050.0}) {
        EXPECT_NEAR(at(year - 1e-6), at(year + 1e-6), 1e-4) << year;
        const double before = (at(year) - at(year - 0.01)) / 0.01, after = (at(year + 0.01) - at(year)) / 0.01;
        EXPECT_NEAR(before, after, 0.1) << year;
    }
    for (double year : {1000.0, 1500.0, 2060.0, 2100.0, 2150.0, 2500.0})
        EXPECT_NEAR(at(year), sky::EspenakMeeusDeltaT(year), 1e-6) << year;
    EXPECT_NEAR(sky::TInstant::FromUT(2451545.0).TT - 2451545.0, 63.83 / 86400.0, 0.01 / 86400.0);
}

// Bennett's refraction for an apparent altitude, arc minutes: the published formula that
// standard refraction tables follow.
double Bennett(double apparent) { return 1.0 / std::tan((apparent + 7.31 / (apparent + 4.4)) * sky::DegreesToRadians); }

TEST(Refraction, AgreesWithBennettsValuesFromTheHorizonToTheZenith) {
    for (double a : {0.0, 0.5, 1.0, 2.0, 4.0, 5.0, 10.0, 15.0, 20.0, 45.0, 80.0}) {
        const double geometric = a - Bennett(a) / 60.0;
        EXPECT_NEAR(sky::RefractionForGeometric(geometric) * 60.0, Bennett(a), 0.15) << a;
    }
    EXPECT_NEAR(sky::RefractionForGeometric(-0.5747) * 60.0, 34.5, 0.2);  // the horizon's 34.5'
    EXPECT_EQ(sky::RefractionForGeometric(90.0), 0.0);
    EXPECT_EQ(sky::RefractionForGeometric(-6.0), 0.0);
}

TEST(Refraction, ContinuesSmoothlyBelowTheHorizonAndCanBeUndone) {
    double previous = -8.0 - 0.001;
    for (double h = -8.0; h <= 5.0; h += 0.001) {
        const double apparent = h + sky::RefractionForGeometric(h);
        EXPECT_GT(apparent, previous) << h;  // one apparent altitude per geometric one
        EXPECT_LT(std::fabs(apparent - previous), 0.002) << h;  // no step
        EXPECT_NEAR(sky::GeometricFromApparent(apparent), h, 1e-7) << h;
        previous = apparent;
    }
}

TEST(FastAtan2, AgreesWithTheLibraryEverywhere) {
    double worst = 0;
    for (int i = 0; i < 720; ++i)
        for (double r : {1e-300, 1e-8, 1.0, 3e7}) {
            const double a = (i + 0.37) * sky::Pi / 360.0;
            const double x = r * std::cos(a), y = r * std::sin(a);
            worst = std::max(worst, std::fabs(sky::FastAtan2(y, x) - std::atan2(y, x)));
            worst = std::max(worst, std::fabs(sky::FastAtan2(-y, x) - std::atan2(-y, x)));
        }
    EXPECT_LT(worst, 3e-9);  // 0.0006"
    for (const auto& [y, x] : {std::pair{0.0, 1.0}, std::pair{0.0, -1.0}, std::pair{1.0, 0.0}, std::pair{-1.0, 0.0},
                               std::pair{1.0, 1.0}, std::pair{-1.0, -1.0}, std::pair{0.0, 0.0}})
        EXPECT_NEAR(sky::FastAtan2(y, x), std::atan2(y, x), 1e-15) << y << " " << x;
}

TEST(SkyFrame, HorizontalAndItsInverseMeetIncludingRefraction) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(2460325.3333333), {52.23, 21.01, 100});
    for (double ra = 0.5; ra < 24; ra += 2.7)
        for (double dec = -85; dec <= 85; dec += 17) {
            const sky::TVec3 v = sky::UnitFromRaDec(ra, dec);
            for (bool refracted : {false, true}) {
                const sky::TVec3 back = frame.Direction(frame.Horizontal(v, refracted), refracted);
                EXPECT_NEAR(back[0], v[0], 1e-8);  // 0.002"
                EXPECT_NEAR(back[1], v[1], 1e-8);
                EXPECT_NEAR(back[2], v[2], 1e-8);
            }
        }
}

TEST(SkyFrame, AberrationFromMeanElementsMatchesTheSeriesVelocity) {
    for (double jd : {2342000.5, 2400000.5, 2451545.0, 2460325.3, 2506000.5}) {
        const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), {});
        const sky::TEarthState earth = sky::EarthStateAt(frame.Instant().TT);
        for (int i = 0; i < 3; ++i)  // within 0.2" of the series' velocity
            EXPECT_NEAR(frame.AberrationVelocity()[i], earth.Velocity[i] / sky::LightAUPerDay, 1e-6) << jd;
    }
}

TEST(SkyFrame, HourAngleAgreesWithTheHorizontalPlace) {
    // On the meridian (hour angle 0 or 12 h) the azimuth is 0 or 180; six hours west the
    // azimuth is positive, east negative.
    const sky::TSkyFrame frame(sky::TInstant::FromUT(2440000.3), {-33.87, 151.21, 0});
    for (double ra = 0; ra < 24; ra += 1.3) {
        const sky::TVec3 v = sky::UnitFromRaDec(ra, -70);
        const double H = frame.HourAngle(v);
        const sky::THorizontal h = frame.Horizontal(v, false);
        if (H > 0.05 && H < sky::Pi - 0.05) {
            EXPECT_GT(h.Azimuth, 0) << ra;
        }
        if (H > sky::Pi + 0.05 && H < 2 * sky::Pi - 0.05) {
            EXPECT_LT(h.Azimuth, 0) << ra;
        }
        // sin(altitude) from the hour angle by the spherical triangle.
        const double phi = -33.87 * sky::DegreesToRadians;
        const sky::TVec3& b = frame.AberrationVelocity();
        const sky::TVec3 d = sky::Normalised(frame.J2000ToTrueOfDate() * sky::TVec3{v[0] + b[0], v[1] + b[1], v[2] + b[2]});
        const double dec = std::asin(d[2]);
        const double s = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H);
        EXPECT_NEAR(std::sin(h.Altitude * sky::DegreesToRadians), s, 1e-8);
    }
}

TEST(SkyFrame, EclipticOfDateRoundTripAndTheEquinox) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(2378496.5), {0, 0, 0});  // 1800
    double l, b;
    frame.EclipticOfDate(frame.FromEclipticOfDate(123.4, -4.5), l, b);
    EXPECT_NEAR(l, 123.4, 1e-9);
    EXPECT_NEAR(b, -4.5, 1e-9);
    // The true equinox of date: right ascension 0 of date, on the ecliptic.
    const sky::TVec3 equinox = frame.J2000ToTrueOfDate().Transposed() * sky::TVec3{1, 0, 0};
    frame.EclipticOfDate(equinox, l, b);
    EXPECT_NEAR(std::fmod(l + 180.0, 360.0) - 180.0, 0.0, 1e-9);
    EXPECT_NEAR(b, 0.0, 1e-9);
}

TEST(Pluto, HandsOverToItsTableWithoutAStep) {
    long double x0, y0, z0, x1, y1, z1;
    // Day by day across the hand-over: no step larger than a day's motion allows.
    PlutoEquatorial(x0, y0, z0, PlutoBlendStartJD - 30);
    for (long double jd = PlutoBlendStartJD - 29; jd <= PlutoSeriesEndJD + 30; jd += 1) {
        PlutoEquatorial(x1, y1, z1, jd);
        const long double step = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0));
        EXPECT_LT(step, 0.0025L) << static_cast<double>(jd);  // Pluto moves under 0.002 AU a day
        x0 = x1, y0 = y1, z0 = z1;
    }
}

TEST(SkyFrame, SameResultOnSeveralThreads) {
    auto work = [](int seed, std::vector<double>& out) {
        for (int i = 0; i < 50; ++i) {
            const sky::TSkyFrame frame(sky::TInstant::FromUT(2400000.0 + 1000.0 * i + seed), {50.0 - i, 10.0 * i, 0});
            out.push_back(frame.Horizontal(sky::ApparentPlace(sky::BodyMoonNumber, frame).Direction, true).Altitude);
        }
    };
    std::vector<double> alone;
    work(0, alone);
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results) threads.emplace_back(work, 0, std::ref(r));
    for (auto& t : threads) t.join();
    for (const auto& r : results) EXPECT_EQ(r, alone);
}

}  // namespace
