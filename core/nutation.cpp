/*
 * Computes where the Earth's equator and equinox lie at a given instant and rotates vectors
 * between these frames. A Julian date becomes centuries T; polynomials in T give the obliquity,
 * the precession angles and the fundamental arguments, and a table-driven series turns those
 * arguments into the nutation. Precess carries a vector from the mean frame of date to J2000.0,
 * NutateVector from the mean to the true frame of the same date. SinCosMultiples, Nutation and
 * NutateVector write global tables, so they belong on one thread; NutationAngles runs the same
 * series on local ones.
 */
#include "core/nutation.h"

#include <cmath>

#include "series/extended_trig.h"

// The rows follow the first five columns of NutationSeries, so multiplier term[k] selects a column
// of row k. A new call of Nutation or NutateVector overwrites what an earlier instant left here.
double SinMultiples[MultipleRows][MultipleColumns + 1];
double CosMultiples[MultipleRows][MultipleColumns + 1];
// Both stay zero until something sets them; a rotation by the obliquity before that would flatten
// the vector instead of turning it.
double SinMeanObliquity = 0;
double CosMeanObliquity = 0;

// clang-format off
const int32_t NutationSeries[NutationTermCount][9] = {
    { 0,  0,  0,  0,  2,   2062,     2,  -895,   5},
    {-2,  0,  2,  0,  1,     46,     0,   -24,   0},
    { 2,  0, -2,  0,  0,     11,     0,     0,   0},
    {-2,  0,  2,  0,  2,     -3,     0,     1,   0},
    { 1, -1,  0, -1,  0,     -3,     0,     0,   0},
    { 0, -2,  2, -2,  1,     -2,     0,     1,   0},
    { 2,  0, -2,  0,  1,      1,     0,     0,   0},
    { 0,  0,  2, -2,  2, -13187,   -16,  5736, -31},
    { 0,  1,  0,  0,  0,   1426,   -34,    54,  -1},
    { 0,  1,  2, -2,  2,   -517,    12,   224,  -6},
    { 0, -1,  2, -2,  2,    217,    -5,   -95,   3},
    { 0,  0,  2, -2,  1,    129,     1,   -70,   0},
    { 2,  0,  0, -2,  0,     48,     0,     1,   0},
    { 0,  0,  2, -2,  0,    -22,     0,     0,   0},
    { 0,  2,  0,  0,  0,     17,    -1,     0,   0},
    { 0,  1,  0,  0,  1,    -15,     0,     9,   0},
    { 0,  2,  2, -2,  2,    -16,     1,     7,   0},
    { 0, -1,  0,  0,  1,    -12,     0,     6,   0},
    {-2,  0,  0,  2,  1,     -6,     0,     3,   0},
    { 0, -1,  2, -2,  1,     -5,     0,     3,   0},
    { 2,  0,  0, -2,  1,      4,     0,    -2,   0},
    { 0,  1,  2, -2,  1,      4,     0,    -2,   0},
    { 1,  0,  0, -1,  0,     -4,     0,     0,   0},
    { 2,  1,  0, -2,  0,      1,     0,     0,   0},
    { 0,  0, -2,  2,  1,      1,     0,     0,   0},
    { 0,  1, -2,  2,  0,     -1,     0,     0,   0},
    { 0,  1,  0,  0,  2,      1,     0,     0,   0},
    {-1,  0,  0,  1,  1,      1,     0,     0,   0},
    { 0,  1,  2, -2,  0,     -1,     0,     0,   0},
    { 0,  0,  2,  0,  2,  -2274,    -2,   977,  -5},
    { 1,  0,  0,  0,  0,    712,     1,    -7,   0},
    { 0,  0,  2,  0,  1,   -386,    -4,   200,   0},
    { 1,  0,  2,  0,  2,   -301,     0,   129,  -1},
    { 1,  0,  0, -2,  0,   -158,     0,    -1,   0},
    {-1,  0,  2,  0,  2,    123,     0,   -53,   0},
    { 0,  0,  0,  2,  0,     63,     0,    -2,   0},
    { 1,  0,  0,  0,  1,     63,     1,   -33,   0},
    {-1,  0,  0,  0,  1,    -58,    -1,    32,   0},
    {-1,  0,  2,  2,  2,    -59,     0,    26,   0},
    { 1,  0,  2,  0,  1,    -51,     0,    27,   0},
    { 0,  0,  2,  2,  2,    -38,     0,    16,   0},
    { 2,  0,  0,  0,  0,     29,     0,    -1,   0},
    { 1,  0,  2, -2,  2,     29,     0,   -12,   0},
    { 2,  0,  2,  0,  2,    -31,     0,    13,   0},
    { 0,  0,  2,  0,  0,     26,     0,    -1,   0},
    {-1,  0,  2,  0,  1,     21,     0,   -10,   0},
    {-1,  0,  0,  2,  1,     16,     0,    -8,   0},
    { 1,  0,  0, -2,  1,    -13,     0,     7,   0},
    {-1,  0,  2,  2,  1,    -10,     0,     5,   0},
    { 1,  1,  0, -2,  0,     -7,     0,     0,   0},
    { 0,  1,  2,  0,  2,      7,     0,    -3,   0},
    { 0, -1,  2,  0,  2,     -7,     0,     3,   0},
    { 1,  0,  2,  2,  2,     -8,     0,     3,   0},
    { 1,  0,  0,  2,  0,      6,     0,     0,   0},
    { 2,  0,  2, -2,  2,      6,     0,    -3,   0},
    { 0,  0,  0,  2,  1,     -6,     0,     3,   0},
    { 0,  0,  2,  2,  1,     -7,     0,     3,   0},
    { 1,  0,  2, -2,  1,      6,     0,    -3,   0},
    { 0,  0,  0, -2,  1,     -5,     0,     3,   0},
    { 1, -1,  0,  0,  0,      5,     0,     0,   0},
    { 2,  0,  2,  0,  1,     -5,     0,     3,   0},
    { 0,  1,  0, -2,  0,     -4,     0,     0,   0},
    { 1,  0, -2,  0,  0,      4,     0,     0,   0},
    { 0,  0,  0,  1,  0,     -4,     0,     0,   0},
    { 1,  1,  0,  0,  0,     -3,     0,     0,   0},
    { 1,  0,  2,  0,  0,      3,     0,     0,   0},
    { 1, -1,  2,  0,  2,     -3,     0,     1,   0},
    {-1, -1,  2,  2,  2,     -3,     0,     1,   0},
    {-2,  0,  0,  0,  1,     -2,     0,     1,   0},
    { 3,  0,  2,  0,  2,     -3,     0,     1,   0},
    { 0, -1,  2,  2,  2,     -3,     0,     1,   0},
    { 1,  1,  2,  0,  2,      2,     0,    -1,   0},
    {-1,  0,  2, -2,  1,     -2,     0,     1,   0},
    { 2,  0,  0,  0,  1,      2,     0,    -1,   0},
    { 1,  0,  0,  0,  2,     -2,     0,     1,   0},
    { 3,  0,  0,  0,  0,      2,     0,     0,   0},
    { 0,  0,  2,  1,  2,      2,     0,    -1,   0},
    {-1,  0,  0,  0,  2,      1,     0,    -1,   0},
    { 1,  0,  0, -4,  0,     -1,     0,     0,   0},
    {-2,  0,  2,  2,  2,      1,     0,    -1,   0},
    {-1,  0,  2,  4,  2,     -2,     0,     1,   0},
    { 2,  0,  0, -4,  0,     -1,     0,     0,   0},
    { 1,  1,  2, -2,  2,      1,     0,    -1,   0},
    { 1,  0,  2,  2,  1,     -1,     0,     1,   0},
    {-2,  0,  2,  4,  2,     -1,     0,     1,   0},
    {-1,  0,  4,  0,  2,      1,     0,     0,   0},
    { 1, -1,  0, -2,  0,      1,     0,     0,   0},
    { 2,  0,  2, -2,  1,      1,     0,    -1,   0},
    { 2,  0,  2,  2,  2,     -1,     0,     0,   0},
    { 1,  0,  0,  2,  1,     -1,     0,     0,   0},
    { 0,  0,  4, -2,  2,      1,     0,     0,   0},
    { 3,  0,  2, -2,  2,      1,     0,     0,   0},
    { 1,  0,  2, -2,  0,     -1,     0,     0,   0},
    { 0,  1,  2,  0,  1,      1,     0,     0,   0},
    {-1, -1,  0,  2,  1,      1,     0,     0,   0},
    { 0,  0, -2,  0,  1,     -1,     0,     0,   0},
    { 0,  0,  2, -1,  2,     -1,     0,     0,   0},
    { 0,  1,  0,  2,  0,     -1,     0,     0,   0},
    { 1,  0, -2, -2,  0,     -1,     0,     0,   0},
    { 0, -1,  2,  0,  1,     -1,     0,     0,   0},
    { 1,  1,  0, -2,  1,     -1,     0,     0,   0},
    { 1,  0, -2,  2,  0,     -1,     0,     0,   0},
    { 2,  0,  0,  2,  0,      1,     0,     0,   0},
    { 0,  0,  2,  4,  2,     -1,     0,     0,   0},
    { 0,  1,  0,  1,  0,      1,     0,     0,   0},
};
// clang-format on

namespace {

constexpr double J2000 = 2451545.0;
// Being long double, this divisor keeps the division in extended precision; the day difference
// gets the same by casting J2000 at each use.
constexpr long double DaysPerCentury = 36525.0L;

// Laskar's long-term expansions, highest power of t (Julian millennia) first.
// Precession in longitude, arc seconds (the sum is multiplied once more by t).
constexpr double PrecessionInLongitude[10] = {
    -8.66e-10, -4.759e-8, 2.424e-7, 1.3095e-5, 1.7451e-4,
    -1.8055e-3, -0.235316, 0.07732, 111.1971, 50290.966};
// Node of the moving ecliptic on the ecliptic of J2000.0, radians.
constexpr double EclipticNode[11] = {
    6.6402e-16, -2.69151e-15, -1.547021e-12, 7.521313e-12, 6.3190131e-10,
    -3.48388152e-9, -1.813065896e-7, 2.75036225e-8, 7.4394531426e-5,
    -0.042078604317, 3.052112654975};
// Inclination of the moving ecliptic on the ecliptic of J2000.0, radians.
constexpr double EclipticInclination[11] = {
    1.2147e-16, 7.3759e-17, -8.26287e-14, 2.50341e-13, 2.4650839e-11,
    -5.4000441e-11, 1.32115526e-9, -5.998737027e-7, -1.6242797091e-5,
    0.002278495537, 0.0};

// A polynomial in Horner's form, each partial sum kept in a double.
template <int N>
double HornerInDouble(const double (&c)[N], long double t) {
    // The first coefficient belongs to the highest power, N - 1: {a, b, c} gives (a * t + b) * t +
    // c. Rounding to double at each step is part of the result, so keeping the sum in extended
    // precision would change the last bits.
    double sum = c[0];
    for (int i = 1; i < N; ++i) sum = static_cast<double>(sum * t + c[i]);
    return sum;
}

// A fundamental argument of the IAU 1980 theory: cubic in T, degrees, reduced by whole
// turns and returned in radians.
double FundamentalArgument(long double c0, long double c1, long double c2, long double c3,
                           double T) {
    // The cubic is summed in extended precision and rounded once, before the whole turns come off.
    // For l at T = 1 the sum is about 477333.8391 degrees; 1325 turns are 477000, which leaves
    // 333.8391 degrees.
    const double degrees = static_cast<double>(((c3 * T + c2) * T + c1) * T + c0);
    return static_cast<double>(NormalizeDegrees(degrees) * RadiansPerDegree);
}

}  // namespace

double NormalizeDegrees(double x) {
    // Whole turns are counted by truncation toward zero; std::trunc keeps the count well
    // defined even for values beyond the range of a 64-bit integer.
    if (x >= 360.0) {
        // 725 degrees gives n = 2 and leaves 5. The product 360 * n is formed in extended
        // precision, so that large angles lose as little as possible in the subtraction.
        const long double n = std::trunc(static_cast<long double>(x) / 360.0L);
        x = static_cast<double>(x - 360.0L * n);
    }
    if (x < 0.0) {
        // The extra turn lifts the remainder above zero: -30 gives n = 0 + 1 and so 330. At -360
        // the quotient is already 1, n becomes 2 and the result is 360.
        const long double n = std::trunc(-static_cast<long double>(x) / 360.0L) + 1.0L;
        x = static_cast<double>(x + 360.0L * n);
    }
    return x;
}

// Multiplies before dividing, all in extended precision, and rounds once. Using RadiansPerDegree
// instead could alter the last bit of angles that feed the rotations below.
double DegToRad(double x) { return static_cast<double>(AlmanacPi * x / 180.0L); }

double RadToDeg(double x) { return static_cast<double>(x * 180.0L / AlmanacPi); }

double AsinClamped(double x) {
    // These two exits also protect the formula below: at 1 its denominator is zero, and beyond 1
    // the root would be of a negative number. An argument that rounding has pushed just past 1
    // thus still gives a right angle.
    if (x >= 1.0) return static_cast<double>(AlmanacPi / 2.0L);
    if (x <= -1.0) return static_cast<double>(-AlmanacPi / 2.0L);
    const long double v = x;
    // Uses asin v = atan(v / sqrt(1 - v * v)). For 0.5 the quotient is 0.5 / 0.8660 = 0.5774,
    // whose arc tangent is 0.5236, or 30 degrees.
    return static_cast<double>(std::atan(v / std::sqrt(1.0L - v * v)));
}

double Atan2Positive(double X, double Y) {
    // The vertical axis is dealt with first because Y / X below would divide by zero. The origin
    // has no direction and gives 0 by convention.
    if (X == 0.0) {
        if (Y < 0.0) return static_cast<double>(3.0L * AlmanacPi / 2.0L);
        if (Y == 0.0) return 0.0;
        return static_cast<double>(AlmanacPi / 2.0L);
    }
    if (Y == 0.0) return X < 0.0 ? static_cast<double>(AlmanacPi) : 0.0;
    // The arc tangent covers only -pi/2 to pi/2, so the quadrant is restored by an offset: half a
    // turn for negative X, a whole turn for the fourth quadrant. For (-1, -1) the quotient is 1
    // and the result pi/4 + pi = 5 pi/4; for (1, -1) it is -pi/4 + 2 pi = 7 pi/4.
    long double offset = 0.0L;
    if (X < 0.0)
        offset = AlmanacPi;
    else if (Y < 0.0)
        offset = 2.0L * AlmanacPi;
    return static_cast<double>(std::atan(static_cast<long double>(Y) / X) + offset);
}

double Obliquity(double JD) {
    const double T = static_cast<double>((JD - static_cast<long double>(J2000)) / DaysPerCentury);
    double epsilon;  // arc seconds
    // The limit is strict, so at exactly two centuries the long polynomial applies. Precess uses
    // its short formulas up to and including that point, and its long branch therefore gets the
    // long polynomial for the obliquity of date.
    if (std::fabs(T) < 2.0) {
        epsilon = static_cast<double>(((0.001813L * T - 0.00059L) * T - 46.815L) * T + 84381.448L);
    } else {
        // The long polynomial runs in millennia, not centuries: T = 5 becomes t = 0.5. Its
        // coefficients stand highest power first, with the constant term last.
        const double t = static_cast<double>(T / 10.0L);
        const long double c[11] = {0.000000000245L, 0.00000000579L, 0.0000002787L,
                                   0.000000712L,    -0.00003905L,   -0.0024967L,
                                   -0.005138L,      1.9989L,        -0.0175L,
                                   -468.3396L,      84381.406173L};
        // Unlike HornerInDouble, this sum stays in extended precision until the end; sharing that
        // helper would change the last bits.
        long double sum = c[0];
        for (int i = 1; i < 11; ++i) sum = sum * t + c[i];
        epsilon = static_cast<double>(sum);
    }
    // Both polynomials give arc seconds; callers receive degrees and must convert before taking a
    // sine.
    return static_cast<double>(epsilon / 3600.0L);
}

void Precess(double& X, double& Y, double& Z, double JD) {
    // At the reference epoch the rotation is the identity, and leaving early returns the vector
    // bit for bit.
    if (JD == J2000) return;
    const long double T = (JD - static_cast<long double>(J2000)) / DaysPerCentury;
    // Each new component needs all three old ones, so the results are collected here and copied to
    // the reference parameters only at the end.
    double newX, newY, newZ;
    if (std::fabs(T) <= 2.0L) {
        // IAU 1976 angles; the matrix below is the transpose of the precession matrix,
        // so it carries the vector from the equinox of JD back to J2000.0.
        const double zeta = static_cast<double>(
            (2306.2181L + 0.30188L * T + 0.017998L * T * T) * T * RadiansPerArcsecond);
        // The angles zeta and z share their linear coefficient and part only in the higher powers.
        // At T = 1 the bracket of zeta is 2306.2181 + 0.30188 + 0.017998 = 2306.538 arc seconds,
        // about 0.641 degrees.
        const double z = static_cast<double>(
            (2306.2181L + 1.09468L * T + 0.018203L * T * T) * T * RadiansPerArcsecond);
        const double theta = static_cast<double>(
            (2004.3109L - 0.42665L * T - 0.041833L * T * T) * T * RadiansPerArcsecond);
        const long double sinZeta = std::sin(static_cast<long double>(zeta));
        const long double cosZeta = std::cos(static_cast<long double>(zeta));
        const long double sinZ = std::sin(static_cast<long double>(z));
        const long double cosZ = std::cos(static_cast<long double>(z));
        const long double sinTheta = std::sin(static_cast<long double>(theta));
        const long double cosTheta = std::cos(static_cast<long double>(theta));
        // A and B are the products shared by the first two rows of the matrix. They are rounded to
        // double before use, while the sines and cosines around them stay extended.
        const double A = static_cast<double>(cosZeta * cosTheta);
        const double B = static_cast<double>(sinZeta * cosTheta);
        newX = static_cast<double>((A * cosZ - sinZeta * sinZ) * X +
                                   (A * sinZ + sinZeta * cosZ) * Y + cosZeta * sinTheta * Z);
        newY = static_cast<double>(-(B * cosZ + cosZeta * sinZ) * X -
                                   (B * sinZ - cosZeta * cosZ) * Y - sinZeta * sinTheta * Z);
        newZ = static_cast<double>(-sinTheta * cosZ * X - sinTheta * sinZ * Y + cosTheta * Z);
    } else {
        // Long-term expansions by elementary rotations: equator of JD -> ecliptic of JD
        // -> ecliptic of J2000.0 -> equator of J2000.0.
        const long double eps1 = DegToRad(Obliquity(JD));
        const double X1 = X;
        // A turn about the x axis by the obliquity of date; X1 is unchanged because that axis, the
        // equinox, lies in both the equator and the ecliptic.
        const double Y1 = static_cast<double>(std::cos(eps1) * Y + std::sin(eps1) * Z);
        const double Z1 = static_cast<double>(-std::sin(eps1) * Y + std::cos(eps1) * Z);
        const long double t = T / 10.0L;
        // The further factor t supplies the power that the coefficient list leaves out. At t = 1,
        // a thousand years on, the sum is about 50402 arc seconds, so pA is about 14 degrees.
        const double pA =
            static_cast<double>(HornerInDouble(PrecessionInLongitude, t) * t * RadiansPerArcsecond);
        const double W = HornerInDouble(EclipticNode, t);
        // A turn about the ecliptic pole by W + pA, the longitude of the node counted from the
        // equinox of date. It puts the x axis on the line where the two ecliptics cross, as the
        // tilt that follows requires.
        double c = static_cast<double>(std::cos(static_cast<long double>(W) + pA));
        double s = static_cast<double>(std::sin(static_cast<long double>(W) + pA));
        const double X2 = static_cast<double>(static_cast<long double>(c) * X1 + s * Y1);
        const double Y2 = static_cast<double>(-static_cast<long double>(s) * X1 + c * Y1);
        const double piA = HornerInDouble(EclipticInclination, t);
        // The tilt by -piA about the node line brings the ecliptic of date onto that of J2000.0.
        // The variables c and s are reused for each turn, so these steps cannot be reordered or
        // interleaved.
        c = static_cast<double>(std::cos(-static_cast<long double>(piA)));
        s = static_cast<double>(std::sin(-static_cast<long double>(piA)));
        const double Y3 = static_cast<double>(static_cast<long double>(c) * Y2 + s * Z1);
        const double Z3 = static_cast<double>(-static_cast<long double>(s) * Y2 + c * Z1);
        // Turning back by W alone, without pA, moves the origin of longitude from the node to the
        // equinox of J2000.0. The difference between the two turns is the precession in longitude.
        c = static_cast<double>(std::cos(-static_cast<long double>(W)));
        s = static_cast<double>(std::sin(-static_cast<long double>(W)));
        const double X4 = static_cast<double>(static_cast<long double>(c) * X2 + s * Y3);
        const double Y4 = static_cast<double>(-static_cast<long double>(s) * X2 + c * Y3);
        // With JD = J2000, T is 0 and Obliquity takes its short polynomial, even though the
        // obliquity of date came from the long one. The value is 84381.448 / 3600, about 23.4393
        // degrees.
        const long double eps0 = DegToRad(Obliquity(J2000));
        const double Y5 = static_cast<double>(std::cos(eps0) * Y4 - std::sin(eps0) * Z3);
        const double Z5 = static_cast<double>(std::sin(eps0) * Y4 + std::cos(eps0) * Z3);
        newX = X4;
        newY = Y5;
        newZ = Z5;
    }
    X = newX;
    Y = newY;
    Z = newZ;
}

namespace {

// The sines and cosines of the multiples 1 .. max(N, 2) of A into one row of a table.
void FillMultiples(double* s, double* c, int32_t N, double A) {
    // The extended sine and cosine of the processor, reduced here (series/extended_trig.h): the
    // C library's reduces any argument beyond pi/4 by its slow general method.
    const TExtendedSinCos first = ExtendedSinCos(static_cast<long double>(A));
    // Columns 1 and 2 are filled whatever N is, so a caller asking for a single multiple still
    // gets two. N must not exceed MultipleColumns, the last column of a row.
    s[1] = static_cast<double>(first.Sin);
    c[1] = static_cast<double>(first.Cos);
    s[2] = static_cast<double>(2.0L * s[1] * c[1]);
    c[2] = static_cast<double>(static_cast<long double>(c[1]) * c[1] -
                               static_cast<long double>(s[1]) * s[1]);
    // Each column follows from the one before by adding A once more, so only one sine and cosine
    // are evaluated per row. For A = 30 degrees and j = 3, the sine is 0.5 * 0.5 + 0.8660 * 0.8660
    // = 1. Rounding errors build up slowly with j.
    for (int32_t j = 3; j <= N; ++j) {
        s[j] = static_cast<double>(static_cast<long double>(s[1]) * c[j - 1] +
                                   static_cast<long double>(c[1]) * s[j - 1]);
        c[j] = static_cast<double>(static_cast<long double>(c[1]) * c[j - 1] -
                                   static_cast<long double>(s[1]) * s[j - 1]);
    }
}

using TMultiplesTable = double[MultipleRows][MultipleColumns + 1];

// The nutation from the tables of multiples `sines`, `cosines`, which it fills first.
void NutationWith(TMultiplesTable& sines, TMultiplesTable& cosines, double& DeltaPsi, double& DeltaEpsilon,
                  double JD);

}  // namespace

// Writes the global tables; the caller keeps Row within 0 to MultipleRows - 1.
void SinCosMultiples(int32_t Row, int32_t N, double A) { FillMultiples(SinMultiples[Row], CosMultiples[Row], N, A); }

namespace {

void NutationWith(TMultiplesTable& sines, TMultiplesTable& cosines, double& DeltaPsi, double& DeltaEpsilon,
                  double JD) {
    const double T = static_cast<double>((JD - static_cast<long double>(J2000)) / DaysPerCentury);
    // Mean anomaly of the Moon, of the Sun, argument of latitude of the Moon, mean
    // elongation of the Moon, longitude of the Moon's ascending node.
    const double l = FundamentalArgument(134.9629814L, 477198.8673981L, 0.0086972L, 0.00001778L, T);
    const double lp = FundamentalArgument(357.5277233L, 35999.05034L, -0.0001603L, -0.00000333L, T);
    const double F = FundamentalArgument(93.2719103L, 483202.0175381L, -0.0036825L, 0.000003056L, T);
    const double D = FundamentalArgument(297.8503631L, 445267.11148L, -0.0019142L, 0.000005278L, T);
    const double Om = FundamentalArgument(125.0445222L, -1934.1362608L, 0.00207083L, 0.00000222L, T);
    // The counts 3, 2, 4, 4 and 2 are the largest absolute multipliers in the matching columns of
    // NutationSeries. A new term with a higher multiple needs a higher count here, or it would
    // read a column that was not filled for this instant.
    FillMultiples(sines[0], cosines[0], 3, l);
    FillMultiples(sines[1], cosines[1], 2, lp);
    FillMultiples(sines[2], cosines[2], 4, F);
    FillMultiples(sines[3], cosines[3], 4, D);
    FillMultiples(sines[4], cosines[4], 2, Om);

    // The leading term (argument Omega), in arc seconds.
    double dpsi = static_cast<double>((-17.1996L - 0.01742L * T) * sines[4][1]);
    double deps = static_cast<double>((9.2025L + 0.00089L * T) * cosines[4][1]);

    for (const auto& term : NutationSeries) {
        // Sine and cosine of the term's argument by angle addition of the multiples.
        double S = 0, C = 0;
        // The first multiplier that is not zero sets S and C directly; later ones are added to
        // them as angles. For {1, -1, 0, -1, 0} the pair starts at l, then becomes that of l - lp
        // and last of l - lp - D.
        bool first = true;
        for (int k = 0; k < 5; ++k) {
            const int32_t m = term[k];
            // A zero multiplier adds no angle, and skipping it also keeps the unfilled column 0
            // from being read.
            if (m == 0) continue;
            const int32_t j = m < 0 ? -m : m;
            // The tables hold positive multiples only. A negative one flips the sine and leaves
            // the cosine as it is.
            const double s = m < 0 ? -sines[k][j] : sines[k][j];
            const double c = cosines[k][j];
            if (first) {
                S = s;
                C = c;
                first = false;
            } else {
                // The new cosine needs the old sine, which the next statement overwrites.
                const double previousS = S;
                S = static_cast<double>(static_cast<long double>(s) * C +
                                        static_cast<long double>(c) * previousS);
                C = static_cast<double>(static_cast<long double>(c) * C -
                                        static_cast<long double>(s) * previousS);
            }
        }
        // Brings the integer coefficients to arc seconds. For the term with -13187 and -16 at T =
        // 1, the factor of S is -1.3187 - 0.00016 = -1.31886.
        dpsi = static_cast<double>(dpsi + (term[5] * 0.0001L + term[6] * 0.00001L * T) * S);
        deps = static_cast<double>(deps + (term[7] * 0.0001L + term[8] * 0.00001L * T) * C);
    }

    // The sums are in arc seconds, hence the division by 3600 beside the degree factor; 17.2 arc
    // seconds is about 0.0000834 radians.
    DeltaPsi = static_cast<double>(dpsi * RadiansPerDegree / 3600.0L);
    DeltaEpsilon = static_cast<double>(deps * RadiansPerDegree / 3600.0L);
}

}  // namespace

void Nutation(double& DeltaPsi, double& DeltaEpsilon, double JD) {
    NutationWith(SinMultiples, CosMultiples, DeltaPsi, DeltaEpsilon, JD);
}

void NutationAngles(double JD, double& DeltaPsi, double& DeltaEpsilon) {
    // These tables start uninitialised, which is enough because the series reads only the columns
    // that NutationWith has just filled.
    TMultiplesTable sines, cosines;
    NutationWith(sines, cosines, DeltaPsi, DeltaEpsilon, JD);
}

void NutateVector(double& X, double& Y, double& Z, double JD) {
    double dpsi, deps;
    Nutation(dpsi, deps, JD);
    const double eps = DegToRad(Obliquity(JD));
    // The rounded values go to the globals first and are read back for the matrix, so a later
    // rotation by the obliquity uses the same numbers as this one.
    SinMeanObliquity = static_cast<double>(std::sin(static_cast<long double>(eps)));
    CosMeanObliquity = static_cast<double>(std::cos(static_cast<long double>(eps)));
    const long double se = SinMeanObliquity;
    const long double ce = CosMeanObliquity;

    // Equator to ecliptic of date (about x by eps), the nutation in longitude (about z by
    // -dpsi), back to the true equator (about x by -(eps + deps)), as one matrix.
    const double trueEps = static_cast<double>(static_cast<long double>(eps) + deps);
    const long double c1 = static_cast<double>(std::cos(static_cast<long double>(trueEps)));
    const long double s1 = static_cast<double>(std::sin(static_cast<long double>(trueEps)));
    const long double cpsi = static_cast<double>(std::cos(static_cast<long double>(dpsi)));
    const long double spsi = static_cast<double>(std::sin(static_cast<long double>(dpsi)));
    // The sine of deps stands for ce * s1 - se * c1 in the matrix, since trueEps - eps is deps.
    // Taking it directly avoids subtracting two nearly equal products, which would lose digits of
    // so small an angle.
    const long double sdeps = static_cast<double>(std::sin(static_cast<long double>(deps)));

    // With both nutation angles zero, cpsi is 1, spsi and sdeps vanish, and the matrix reduces to
    // the identity. All three rows read the old X, Y and Z, so these are replaced only afterwards.
    const double newX = static_cast<double>(cpsi * X - spsi * ce * Y - spsi * se * Z);
    const double newY = static_cast<double>(spsi * c1 * X + (cpsi * ce * c1 + se * s1) * Y -
                                            (sdeps + (1.0L - cpsi) * se * c1) * Z);
    const double newZ = static_cast<double>(spsi * s1 * X + (sdeps + (cpsi - 1.0L) * s1 * ce) * Y +
                                            (cpsi * se * s1 + ce * c1) * Z);
    X = newX;
    Y = newY;
    Z = newZ;
}
