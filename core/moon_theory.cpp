#include "core/moon_theory.h"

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

}  // namespace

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
