// The fitted positions against the series they stand in for.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include "core/body_dispatcher.h"
#include "core/fitted_positions.h"

namespace {

using namespace sky;

constexpr double ArcsecPerRadian = 206264.80624709636;
constexpr double From1700 = 2341972.5, To2150 = 2506696.5;

double AngleBetween(const TVec3& a, const TVec3& b) {
    const TVec3 c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(Length(c), Dot(a, b));
}

// Every body at random instants of 1700 .. 2150: the apparent place from the fit seen from the
// Earth (the Earth's state from the fit too) against the one from the series, and the series'
// raw ecliptic positions (what the annual tables take) as a difference over the distance from
// the Earth.
TEST(FittedPositions, StayWithinAMilliarcsecondOfTheSeriesAndTheMoonWithinAHundredth) {
    const TFittedPositions fit;
    std::mt19937_64 random(75);
    std::uniform_real_distribution<double> instant(From1700, To2150);
    const TSite site{52.25, 21.0, 100};
    for (int body = 0; body <= 10; ++body) {
        if (body == BodyEarth) continue;
        const double limit = body == BodyMoonNumber ? 0.01 : 0.001;
        double worst = 0, worstEcliptic = 0;
        for (int i = 0; i < 30; ++i) {
            const double tt = instant(random);
            const TSkyFrame frame(TInstant{tt - 69.0 / 86400, tt}, site);
            const TApparentPlace series = ApparentPlace(body, frame, EarthStateAt(tt));
            const TApparentPlace fitted = ApparentPlace(body, frame, EarthStateAt(tt, fit), fit);
            worst = std::max(worst, AngleBetween(series.Direction, fitted.Direction) * ArcsecPerRadian);
            EXPECT_NEAR(fitted.Distance, series.Distance, 1e-9 * series.Distance) << body << " " << tt;
            if (body == BodyMoonNumber) continue;
            long double e[3], b[3] = {0, 0, 0}, fe[3], fb[3];
            VsopHeliocentric(BodyEarth, tt, e[0], e[1], e[2]);
            VsopHeliocentric(body, tt, b[0], b[1], b[2]);
            fit.Ecliptic(BodyEarth, tt, fe[0], fe[1], fe[2]);
            fit.Ecliptic(body, tt, fb[0], fb[1], fb[2]);
            double miss = 0, distance = 0;
            for (int k = 0; k < 3; ++k) {
                miss += std::pow(static_cast<double>((fb[k] - fe[k]) - (b[k] - e[k])), 2);
                distance += std::pow(static_cast<double>(b[k] - e[k]), 2);
            }
            worstEcliptic = std::max(worstEcliptic, std::sqrt(miss / distance) * ArcsecPerRadian);
        }
        EXPECT_LT(worst, limit) << "body " << body;
        EXPECT_LT(worstEcliptic, limit) << "body " << body;
        // The fits are far better than asked: a sharp drop would show a wrong segment shape.
        EXPECT_LT(worst, limit / 100) << "body " << body;
    }
}

// Pluto's hand-over from its series to its table, and instants on segment boundaries.
TEST(FittedPositions, PlutosHandOverAndSegmentBoundaries) {
    const TFittedPositions fit;
    for (double tt : {2486000.0, 2486266.5, 2487500.0, 2488092.5, 2490000.25, 2505000.0}) {
        long double x, y, z, fx, fy, fz;
        VsopHeliocentric(BodyPluto, tt, x, y, z);
        fit.Ecliptic(BodyPluto, tt, fx, fy, fz);
        EXPECT_NEAR(static_cast<double>(fx), static_cast<double>(x), 1e-11) << tt;
        EXPECT_NEAR(static_cast<double>(fz), static_cast<double>(z), 1e-11) << tt;
        const TVec3 p = HeliocentricJ2000(BodyPluto, tt), q = fit.Heliocentric(BodyPluto, tt);
        EXPECT_NEAR(q[1], p[1], 1e-11) << tt;
    }
    for (int body : {1, 3, 6, 8, 10}) {
        const double days = TFittedPositions::SegmentDaysOf(body);
        for (double edge : {J2000JD, J2000JD + 100 * days, J2000JD - 3000 * days})
            for (double tt : {edge, std::nextafter(edge, 0.0), edge + 1e-7}) {
                const TVec3 p = body == 10 ? MoonGeocentricJ2000Km(tt) : HeliocentricJ2000(body, tt);
                const TVec3 q = body == 10 ? fit.MoonKm(tt) : fit.Heliocentric(body, tt);
                EXPECT_LT(Length({q[0] - p[0], q[1] - p[1], q[2] - p[2]}), (body == 10 ? 2e-10 : 1e-11) * Length(p)) << body << " " << tt;
            }
    }
}

// A value depends on the body and the instant alone: a span fitted beforehand on several
// threads and segments fitted as asked for, by several threads at once, agree bit for bit.
TEST(FittedPositions, PreparedAndOnDemandSegmentsAreTheSameOnAnyThread) {
    TFittedPositions prepared;
    prepared.Prepare({0, 3, 5, 9, 10}, 2460000.5, 2460400.5, TFittedPositions::EclipticPlaces | TFittedPositions::J2000Places, 4);
    const TFittedPositions lazy;
    std::vector<double> instants;
    for (int i = 0; i < 400; ++i) instants.push_back(2459990.5 + i * 1.037);  // also outside the span
    std::vector<std::array<TVec3, 3>> seen(instants.size());
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (size_t i = static_cast<size_t>(t); i < instants.size(); i += 4)
                seen[i] = {lazy.Heliocentric(5, instants[i]), lazy.Heliocentric(9, instants[i]), lazy.MoonKm(instants[i])};
        });
    for (std::thread& w : workers) w.join();
    for (size_t i = 0; i < instants.size(); ++i) {
        EXPECT_EQ(prepared.Heliocentric(5, instants[i]), seen[i][0]) << instants[i];
        EXPECT_EQ(prepared.Heliocentric(9, instants[i]), seen[i][1]) << instants[i];
        EXPECT_EQ(prepared.MoonKm(instants[i]), seen[i][2]) << instants[i];
    }
    EXPECT_EQ(prepared.Heliocentric(0, 2460100.5), (TVec3{0, 0, 0}));
    long double x = 1, y = 1, z = 1;
    prepared.Ecliptic(42, 2460100.5, x, y, z);
    EXPECT_EQ(x + y + z, 0);
}

}  // namespace
