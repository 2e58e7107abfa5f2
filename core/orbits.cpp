#include "core/orbits.h"

#include <cmath>
#include <limits>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Kepler's equation.
constexpr long double kKeplerTolerance = 1e-12L;
// Newton's method from E = M settles in a handful of passes for every ordinary orbit;
// past this many the start was an unlucky one (e very close to 1) or |M| is so large that
// 1e-12 lies below the resolution of E, and the bracketing search below takes over.
constexpr int kKeplerNewtonPasses = 100;
constexpr int kKeplerBisections = 200;

// Near-parabolic motion.
constexpr long double kGauss = 0.01720209895L;  // Gaussian gravitational constant
constexpr long double kSeriesTolerance = 1e-9L;
constexpr long double kLargestTerm = 10000.0L;
constexpr int kLargestIndex = 50;
constexpr int kLargestRefinements = 50;
// The inner solution of s + s^3/3 = F is Newton's method on a monotonic cubic and takes
// a few passes; the bound only stops a value that cannot settle.
constexpr int kLargestInnerPasses = 100;

bool Finite(long double x) { return std::isfinite(x); }

// Turns the radius r and true anomaly nu in the orbit plane into rectangular
// coordinates in the frame of the elements.
void PlaceOnOrbit(long double& X, long double& Y, long double& Z, long double r, long double nu,
                  long double w, long double node, long double i) {
    const long double u = w + nu;
    const long double lambda = node + std::atan2(std::sin(u) * std::cos(i), std::cos(u));
    const long double beta = std::asin(std::sin(i) * std::sin(u));
    X = r * std::cos(beta) * std::cos(lambda);
    Y = r * std::cos(beta) * std::sin(lambda);
    Z = r * std::sin(beta);
}

bool Fail(long double& X, long double& Y, long double& Z) {
    X = 0;
    Y = 0;
    Z = 0;
    return false;
}

// A one-digit field of a packed date after a century letter.
int32_t PackedDigit(char c) {
    if (c < '0' || c > '9')
        throw vcl::EConvertError("'" + std::string(1, c) + "' is not a valid integer value");
    return c - '0';
}

}  // namespace

long double CalendarToJD(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute,
                         int32_t Second) {
    if (Month < 3) {
        Year = Year - 1;
        Month = Month + 12;
    }
    const int64_t A = vcl::Trunc(static_cast<long double>(Year) / 100.0L);
    int64_t B = 2 - A + vcl::Trunc(static_cast<long double>(A) / 4.0L);
    // Before the Gregorian reform (1582 October 15) the Julian calendar holds.
    if (Year < 1582 || (Year == 1582 && Month < 10) || (Year == 1582 && Month == 10 && Day < 15))
        B = 0;
    const int64_t N = vcl::Trunc(365.25L * (static_cast<long double>(Year) + 4716.0L)) +
                      vcl::Trunc(30.6001L * (static_cast<long double>(Month) + 1.0L)) + Day + B;
    long double JD = static_cast<long double>(N) - 1524.5L;
    JD = JD + static_cast<long double>(Hour) / 24.0L;
    JD = JD + static_cast<long double>(Minute) / 1440.0L;
    JD = JD + static_cast<long double>(Second) / 86400.0L;
    return JD;
}

int32_t PackedEpochToMJD(std::string_view Packed) {
    if (Packed.size() < 5)
        throw vcl::EConvertError("'" + std::string(Packed) + "' is not a valid packed date");
    int32_t year = 0;
    switch (Packed[0]) {
        case 'I': year = 1800; break;
        case 'J': year = 1900; break;
        case 'K': year = 2000; break;
        default: break;
    }
    if (year != 0) {
        year += 10 * PackedDigit(Packed[1]);
        year += PackedDigit(Packed[2]);
    }
    int32_t month = 0;
    const char m = Packed[3];
    if (m >= '1' && m <= '9') month = m - '0';
    else if (m >= 'A' && m <= 'C') month = 10 + (m - 'A');
    int32_t day = 0;
    const char d = Packed[4];
    if (d >= '1' && d <= '9') day = d - '0';
    else if (d >= 'A' && d <= 'V') day = 10 + (d - 'A');
    return static_cast<int32_t>(vcl::Trunc(CalendarToJD(year, month, day, 0, 0, 0) - 2400000.5L));
}

bool SolveKepler(long double& E, long double& Nu, long double M, long double e) {
    if (!Finite(M) || !(e >= 0.0L && e < 1.0L)) {
        E = kNaN;
        Nu = kNaN;
        return false;
    }
    const long double halfAngleFactor = std::sqrt((1.0L + e) / (1.0L - e));
    E = M;
    // On a very eccentric orbit Newton's method from E = M swings far out (each wild step
    // costs a long reduction of the sine's argument) before it settles or gives up: it then
    // starts from M + 0.85 e towards the root (Danby's start), where it converges at once.
    if (e > 0.8L) E = M + (std::remainder(M, 2.0L * kPi) >= 0 ? 0.85L : -0.85L) * e;
    for (int pass = 0; pass < kKeplerNewtonPasses; ++pass) {
        const long double dE = (M + e * std::sin(E) - E) / (1.0L - e * std::cos(E));
        E = E + dE;
        if (std::fabs(dE) < kKeplerTolerance) {
            Nu = 2.0L * std::atan(halfAngleFactor * std::tan(E / 2.0L));
            return true;
        }
    }
    // Bracketing search on one revolution: E - e sin E rises monotonically for e < 1, so
    // the root for M reduced to [-pi, pi] lies in [-pi, pi]; the revolutions go back on.
    const long double reduced = std::remainder(M, 2.0L * kPi);
    long double lo = -kPi, hi = kPi;
    for (int pass = 0; pass < kKeplerBisections && hi - lo >= kKeplerTolerance; ++pass) {
        const long double mid = (lo + hi) / 2.0L;
        if (mid - e * std::sin(mid) < reduced) lo = mid;
        else hi = mid;
    }
    const long double reducedE = (lo + hi) / 2.0L;
    E = reducedE + (M - reduced);
    Nu = 2.0L * std::atan(halfAngleFactor * std::tan(reducedE / 2.0L));
    return true;
}

bool EllipticPosition(long double& X, long double& Y, long double& Z, long double M, long double a,
                      long double e, long double i, long double w, long double node) {
    long double E = 0, nu = 0;
    if (!SolveKepler(E, nu, M, e)) return Fail(X, Y, Z);
    const long double r = a * (1.0L - e * std::cos(E));
    PlaceOnOrbit(X, Y, Z, r, nu, w, node, i);
    return true;
}

bool NearParabolicPosition(long double& X, long double& Y, long double& Z, long double q,
                           long double e, long double dt, long double w, long double node,
                           long double i) {
    if (!Finite(q) || !Finite(e) || !Finite(dt) || !Finite(w) || !Finite(node) || !Finite(i) ||
        !(q > 0.0L) || !(e >= 0.0L))
        return Fail(X, Y, Z);

    const long double Q = kGauss * std::sqrt((1.0L + e) / q) / (2.0L * q);
    const long double gamma = (1.0L - e) / (1.0L + e);
    long double nu = 0, r = q;
    if (dt != 0.0L) {
        const long double W = Q * dt;
        // Parabolic start: the exact root of s + s^3/3 = W.
        long double s = 2.0L / (3.0L * std::fabs(W));
        s = 2.0L / std::tan(2.0L * std::atan(std::cbrt(std::tan(std::atan(s) / 2.0L))));
        if (dt < 0.0L) s = -s;

        if (e != 1.0L) {
            // Refinement by the series in gamma.
            int passes = 0;
            long double s0 = 0;
            do {
                s0 = s;
                const long double y = s * s;
                long double g = -y * s;
                long double F = W + 2.0L * gamma * s * y / 3.0L;
                int n = 1;
                long double f = 0;
                do {
                    n = n + 1;
                    g = -g * gamma * y;
                    f = g * (n - (n + 1) * gamma) / (2 * n + 1);
                    F = F + f;
                    if (n > kLargestIndex || std::fabs(f) > kLargestTerm) return Fail(X, Y, Z);
                } while (!(std::fabs(f) <= kSeriesTolerance));
                passes = passes + 1;
                if (passes > kLargestRefinements) return Fail(X, Y, Z);
                long double s1 = 0;
                int inner = 0;
                do {
                    s1 = s;
                    s = (2.0L * s * s * s / 3.0L + F) / (s * s + 1.0L);
                    if (++inner > kLargestInnerPasses) return Fail(X, Y, Z);
                } while (!(std::fabs(s - s1) <= kSeriesTolerance));
            } while (std::fabs(s - s0) > kSeriesTolerance);
        }
        nu = 2.0L * std::atan(s);
        r = q * (1.0L + e) / (1.0L + e * std::cos(nu));
    }
    PlaceOnOrbit(X, Y, Z, r, nu, w, node, i);
    if (!Finite(X) || !Finite(Y) || !Finite(Z)) return Fail(X, Y, Z);
    return true;
}

bool HyperbolicPosition(long double& X, long double& Y, long double& Z, long double q, long double e,
                        long double dt, long double w, long double node, long double i) {
    if (!Finite(q) || !Finite(e) || !Finite(dt) || !Finite(w) || !Finite(node) || !Finite(i) || !(q > 0.0L) ||
        !(e > 1.0L))
        return Fail(X, Y, Z);
    const long double a = q / (e - 1.0L);
    const long double M = kGauss * dt / (a * std::sqrt(a));
    // e sinh H - H = M: Newton's method from a start on the right side of the root (the
    // function is convex for H > 0), bounded; the sign of M is the sign of H.
    const long double m = std::fabs(M);
    long double H = std::asinh(m / e);
    if (m > 6.0L * e) H = std::log(2.0L * m / e);
    bool settled = false;
    for (int pass = 0; pass < kKeplerNewtonPasses && !settled; ++pass) {
        const long double dH = (e * std::sinh(H) - H - m) / (e * std::cosh(H) - 1.0L);
        H -= dH;
        if (H < 0) H = 0;
        settled = std::fabs(dH) <= kKeplerTolerance * std::max(1.0L, H);
    }
    if (!settled) return Fail(X, Y, Z);
    if (M < 0) H = -H;
    const long double r = a * (e * std::cosh(H) - 1.0L);
    const long double nu = 2.0L * std::atan(std::sqrt((e + 1.0L) / (e - 1.0L)) * std::tanh(H / 2.0L));
    PlaceOnOrbit(X, Y, Z, r, nu, w, node, i);
    if (!Finite(X) || !Finite(Y) || !Finite(Z)) return Fail(X, Y, Z);
    return true;
}

long double AsteroidMagnitudeHG(long double R, long double r, long double Delta, float H, float G) {
    long double cosPhase = (r * r + Delta * Delta - R * R) / (2.0L * r * Delta);
    // Nearly collinear distances can round just outside [-1, 1].
    if (cosPhase > 1.0L) cosPhase = 1.0L;
    if (cosPhase < -1.0L) cosPhase = -1.0L;
    const long double beta = std::acos(cosPhase);
    if (beta > 2.1L) return 99.9L;
    const long double half = std::tan(beta / 2.0L);
    const long double phi1 = std::exp(-3.33L * std::pow(half, 0.63L));
    const long double phi2 = std::exp(-1.87L * std::pow(half, 1.22L));
    const long double h = H, g = G;
    return h + 5.0L * std::log10(r * Delta) - 2.5L * std::log10((1.0L - g) * phi1 + g * phi2);
}

std::string StripBlanksAndParens(std::string_view Text) {
    std::string result;
    result.reserve(Text.size());
    for (char c : Text)
        if (c != ' ' && c != '(' && c != ')') result.push_back(c);
    return result;
}

std::string TrimLeadingBlanks(std::string_view Text) {
    const size_t first = Text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(Text.substr(first));
}
