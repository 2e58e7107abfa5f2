// The VSOP87A series summed in double precision with a cosine of their own, for work that
// needs many evaluations and no more than 1e-12 AU: the nodes of the fitted positions
// (core/fitted_positions.h). It takes the same terms as the 80-bit routines of series/vsop.h
// and differs from them by the rounding of doubles only (at most a few 1e-13 AU, from the
// terms' arguments of up to some 2000 radians), several times faster. Thread-safe; the double
// tables are made on first use.
#pragma once

// Heliocentric X, Y, Z (AU, ecliptic and equinox J2000) of planet 1..8 (Mercury .. Neptune)
// at T Julian millennia from J2000.0. False and zeros for any other number.
bool VsopPlanetDouble(int planet, double T, double& X, double& Y, double& Z);

// cos x for |x| < 2^20 (larger arguments go to the C library): reduced by multiples of pi/2
// in three parts, then Taylor polynomials of the sine and cosine on [-pi/4, pi/4]; within
// 2 ulp of the exact value. Inline so that a loop over terms can run it on several at once.
inline double VsopCos(double x) {
    constexpr double TwoOverPi = 0.63661977236758134308;
    // pi/2 in three parts of 33 bits (the first two), so that n * part is exact for n < 2^20.
    constexpr double P1 = 1.57079632673412561417e+00;
    constexpr double P2 = 6.07710050630396597660e-11;
    constexpr double P3 = 2.02226624871116645580e-21;
    constexpr double Shift = 6755399441055744.0;  // 1.5 x 2^52: adding it rounds to a whole number
    const double n = (x * TwoOverPi + Shift) - Shift;
    const double r = ((x - n * P1) - n * P2) - n * P3;
    const double r2 = r * r;
    const double c =
        1.0 + r2 * (-1.0 / 2 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 +
        r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000.0))))))));
    const double s =
        r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800 +
        r2 * (1.0 / 6227020800 + r2 * (-1.0 / 1307674368000.0 + r2 * (1.0 / 355687428096000.0)))))))));
    const long q = static_cast<long>(n) & 3;
    const double v = (q & 1) != 0 ? s : c;
    return q == 1 || q == 2 ? -v : v;
}
