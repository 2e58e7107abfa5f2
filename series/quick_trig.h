// Sine and cosine of a double argument for the long sums of the series (the nodes of the fitted
// positions, core/fitted_positions.h): inline, so that a loop over terms keeps several in
// flight, and within 2 ulp of the exact value for |x| < 2^20 (larger arguments go to the C
// library). The argument is reduced by the nearest multiple of pi/2 in three parts, then the
// Taylor polynomials of the sine and the cosine on [-pi/4, pi/4] are taken by its quadrant.
#pragma once
#include <cmath>

namespace quick_trig_detail {

// The reduced argument r and the quadrant (0..3) of x.
inline double Reduce(double x, long& quadrant) {
    constexpr double TwoOverPi = 0.63661977236758134308;
    // pi/2 in three parts of 33 bits (the first two), so that n * part is exact for n < 2^20.
    constexpr double P1 = 1.57079632673412561417e+00;
    constexpr double P2 = 6.07710050630396597660e-11;
    constexpr double P3 = 2.02226624871116645580e-21;
    constexpr double Shift = 6755399441055744.0;  // 1.5 x 2^52: adding it rounds to a whole number
    const double n = (x * TwoOverPi + Shift) - Shift;
    quadrant = static_cast<long>(n) & 3;
    return ((x - n * P1) - n * P2) - n * P3;
}

// Templates, so that a vector of several arguments takes the same operations as one.
template <class D>
inline D CosPolynomial(D r2) {
    return 1.0 + r2 * (-1.0 / 2 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 +
           r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000.0))))))));
}

template <class D>
inline D SinPolynomial(D r, D r2) {
    return r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800 +
           r2 * (1.0 / 6227020800 + r2 * (-1.0 / 1307674368000.0 + r2 * (1.0 / 355687428096000.0)))))))));
}

constexpr double Limit = 0x1p20;

}  // namespace quick_trig_detail

inline double QuickCos(double x) {
    using namespace quick_trig_detail;
    if (!(std::fabs(x) < Limit)) return std::cos(x);
    long q;
    const double r = Reduce(x, q), r2 = r * r;
    const double v = (q & 1) != 0 ? SinPolynomial(r, r2) : CosPolynomial(r2);
    return q == 1 || q == 2 ? -v : v;
}

inline double QuickSin(double x) {
    using namespace quick_trig_detail;
    if (!(std::fabs(x) < Limit)) return std::sin(x);
    long q;
    const double r = Reduce(x, q), r2 = r * r;
    const double v = (q & 1) != 0 ? CosPolynomial(r2) : SinPolynomial(r, r2);
    return q >= 2 ? -v : v;
}
