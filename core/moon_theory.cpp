#include "core/moon_theory.h"

// Vectors of four doubles pass between the inline helpers below, never across a library
// boundary: their calling convention without AVX does not matter here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#include <cmath>

#include "core/elpmpp02_terms.h"
#include "core/nutation.h"
#include "series/quick_trig.h"

double LunarCenturies = 0;
double LunarSums[3] = {0, 0, 0};
double LunarLongitude = 0;
double LunarLatitude = 0;
double LunarParallax = 0;
double LunarRA = 0;
double LunarDec = 0;

namespace {

// The Earth's equatorial radius of the parallax, km.
constexpr double EarthRadiusKm = 6378.14;

// One series: each term's argument polynomial and sine once, the powers of T once.
template <double (*Sine)(double)>
double SeriesSum(const TElpBlock (&series)[ElpPowerCount], const double (&powers)[5]) {
    const double T = powers[1];
    double total = 0;
    for (int k = ElpPowerCount - 1; k >= 0; --k) {
        const TElpBlock& block = series[k];
        double sum = 0;
        for (int32_t i = 0; i < block.Count; ++i) {
            const TElpTerm& term = block.Terms[i];
            const double* c = term.Phase;
            const double phi = c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4])));
            sum += term.Amplitude * Sine(phi);
        }
        total += sum * powers[k];
    }
    return total;
}

double LibrarySine(double x) { return std::sin(x); }

// Several instants side by side: each lane takes the operations of QuickSin and SeriesSum in
// the same order as one instant does (no contraction into fused operations is compiled), so a
// lane's sums are those of that instant alone to the bit. The sines are taken without
// branches, the quadrant choosing between both polynomials: the quadrants of the terms fall as
// they will, and a mispredicted branch per term cost more than the polynomial it avoided.
using TLanes = double __attribute__((vector_size(sizeof(double) * LunarLanes)));
using TLaneInts = long __attribute__((vector_size(sizeof(long) * LunarLanes)));

// (Passed by reference: a vector wider than the machine's registers has no settled calling
// convention.)
void QuickSines(const TLanes& x, TLanes& v) {
    using namespace quick_trig_detail;
    constexpr double TwoOverPi = 0.63661977236758134308;
    constexpr double P1 = 1.57079632673412561417e+00;
    constexpr double P2 = 6.07710050630396597660e-11;
    constexpr double P3 = 2.02226624871116645580e-21;
    constexpr double Shift = 6755399441055744.0;
    const TLanes shifted = x * TwoOverPi + Shift;
    const TLanes n = shifted - Shift;
    // The whole number n sits in the low bits of the shifted value (whose last place is 1):
    // its two lowest bits are the quadrant, for a negative n too.
    const TLaneInts q = (TLaneInts)shifted & 3;
    const TLanes r = ((x - n * P1) - n * P2) - n * P3, r2 = r * r;
    const TLanes c = CosPolynomial(r2), s = SinPolynomial(r, r2);
    // Odd quadrants take the cosine, the upper two the opposite sign (a flipped sign bit).
    const TLaneInts odd = -(q & 1);
    const TLaneInts chosen = ((TLaneInts)c & odd) | ((TLaneInts)s & ~odd);
    const TLaneInts sign = (q & 2) << 62;
    v = (TLanes)(chosen ^ sign);
    const TLaneInts inside = (x < Limit) & (x > -Limit);
    bool all = true;
    for (int i = 0; i < LunarLanes; ++i) all = all && inside[i] != 0;
    if (all) return;
    for (int i = 0; i < LunarLanes; ++i)
        if (!(std::fabs(x[i]) < Limit)) v[i] = std::sin(x[i]);
}

void LaneSeriesSum(const TElpBlock (&series)[ElpPowerCount], const TLanes (&powers)[5], TLanes& total) {
    const TLanes T = powers[1];
    total = TLanes{};
    for (int k = ElpPowerCount - 1; k >= 0; --k) {
        const TElpBlock& block = series[k];
        TLanes sum{}, sine;
        for (int32_t i = 0; i < block.Count; ++i) {
            const TElpTerm& term = block.Terms[i];
            const double* c = term.Phase;
            const TLanes phi = c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4])));
            QuickSines(phi, sine);
            sum += term.Amplitude * sine;
        }
        total += sum * powers[k];
    }
}

}  // namespace

void QuickLunarPlacesJ2000(const double (&jd)[LunarLanes], double (&longitude)[LunarLanes],
                           double (&latitude)[LunarLanes], double (&distance)[LunarLanes]) {
    TLanes T;
    for (int i = 0; i < LunarLanes; ++i) T[i] = (jd[i] - 2451545.0) / 36525.0;
    const TLanes powers[5] = {TLanes{} + 1.0, T, T * T, T * T * T, T * T * T * T};
    TLanes sumLongitude, sumLatitude, sumDistance;
    LaneSeriesSum(ElpLongitudeSeries, powers, sumLongitude);
    LaneSeriesSum(ElpLatitudeSeries, powers, sumLatitude);
    LaneSeriesSum(ElpDistanceSeries, powers, sumDistance);
    const double* w = ElpMeanLongitude;
    for (int i = 0; i < LunarLanes; ++i) {
        const double t = T[i];
        const long double W1 = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4])));
        longitude[i] = NormalizeDegrees(static_cast<double>(W1 * 180.0L / AlmanacPi + sumLongitude[i] / 3600.0L));
        latitude[i] = sumLatitude[i] / 3600.0;
        distance[i] = sumDistance[i];
    }
}

void LunarGeometricPlaceOf(double jd, double& longitude, double& latitude, double& distance, double* sums) {
    const double T = (jd - 2451545.0) / 36525.0;
    const double powers[5] = {1.0, T, T * T, T * T * T, T * T * T * T};
    const double sumLongitude = SeriesSum<LibrarySine>(ElpLongitudeSeries, powers);
    const double sumDistance = SeriesSum<LibrarySine>(ElpDistanceSeries, powers);
    const double sumLatitude = SeriesSum<LibrarySine>(ElpLatitudeSeries, powers);
    if (sums) {
        sums[LunarSumLongitude] = sumLongitude;
        sums[LunarSumDistance] = sumDistance;
        sums[LunarSumLatitude] = sumLatitude;
    }

    // Mean longitude W1 (radians) on the ecliptic of J2000.0; the general precession in
    // longitude moves it to the mean equinox of date.
    const double* w = ElpMeanLongitude;
    const long double W1 = w[0] + T * (w[1] + T * (w[2] + T * (w[3] + T * w[4])));
    const long double precession =
        T * ((5029.0966L - 0.29965L) + T * (1.1120L + T * (0.000077L - T * 0.00002353L)));
    longitude = NormalizeDegrees(static_cast<double>(
        W1 * 180.0L / AlmanacPi + (sumLongitude + precession) / 3600.0L));
    latitude = static_cast<double>(sumLatitude / 3600.0L);
    distance = sumDistance;
}

void LunarPlaceJ2000(double jd, double& longitude, double& latitude, double& distance, bool quick) {
    const double T = (jd - 2451545.0) / 36525.0;
    const double powers[5] = {1.0, T, T * T, T * T * T, T * T * T * T};
    const double* w = ElpMeanLongitude;
    const long double W1 = w[0] + T * (w[1] + T * (w[2] + T * (w[3] + T * w[4])));
    auto sum = [&](const TElpBlock (&series)[ElpPowerCount]) {
        return quick ? SeriesSum<QuickSin>(series, powers) : SeriesSum<LibrarySine>(series, powers);
    };
    longitude = NormalizeDegrees(static_cast<double>(W1 * 180.0L / AlmanacPi + sum(ElpLongitudeSeries) / 3600.0L));
    latitude = sum(ElpLatitudeSeries) / 3600.0;
    distance = sum(ElpDistanceSeries);
}

void LunarGeometricPlace(double jd, double& longitude, double& latitude, double& distance) {
    LunarCenturies = (jd - 2451545.0) / 36525.0;
    LunarGeometricPlaceOf(jd, longitude, latitude, distance, LunarSums);
}

void MoonPosition(double jd) {
    double longitude, latitude, distance;
    LunarGeometricPlace(jd, longitude, latitude, distance);

    // p is the sine of the horizontal parallax. The light time, about 0.7", takes
    // 0.0118 p degrees off the longitude (it grows as the Moon comes nearer and faster).
    const double p = EarthRadiusKm / distance;
    LunarLongitude = DegToRad(NormalizeDegrees(static_cast<double>(longitude - 0.0118L * p)));
    LunarParallax = AsinClamped(p);
    LunarLatitude = DegToRad(latitude);

    // Unit vector on the ecliptic of date turned to the mean equator of date, then to the
    // true equator and equinox.
    const long double lambda = LunarLongitude;
    const long double beta = LunarLatitude;
    const long double ce = CosMeanObliquity;
    const long double se = SinMeanObliquity;
    double x = static_cast<double>(std::cos(beta) * std::cos(lambda));
    double y = static_cast<double>(ce * std::cos(beta) * std::sin(lambda) - se * std::sin(beta));
    double z = static_cast<double>(se * std::cos(beta) * std::sin(lambda) + ce * std::sin(beta));
    NutateVector(x, y, z, jd);
    LunarRA = Atan2Positive(x, y);
    LunarDec = AsinClamped(z);
}
