#include "core/saturn_moons.h"

#include <cmath>

#include "core/body_dispatcher.h"
#include "core/nutation.h"
#include "core/sky_frame.h"

namespace saturn {
namespace {

constexpr double Deg = sky::Pi / 180.0;
constexpr double B1950JD = 2433282.4235;
constexpr double LightDaysPerAU = 0.0057755183;

double SinD(double a) { return std::sin(a * Deg); }
double CosD(double a) { return std::cos(a * Deg); }
double Atan2D(double y, double x) { return std::atan2(y, x) / Deg; }

// Ecliptic J2000 -> ecliptic B1950: to the equator of J2000, precessed to B1950 with the
// core's precession, back to the ecliptic of B1950.
const sky::TMat3& EclipticJ2000ToB1950() {
    static const sky::TMat3 m = [] {
        const double e0 = Obliquity(sky::J2000JD) * Deg;
        const double e1 = Obliquity(B1950JD) * Deg;
        sky::TMat3 toEquator;
        toEquator.Row = {{{1, 0, 0}, {0, std::cos(e0), -std::sin(e0)}, {0, std::sin(e0), std::cos(e0)}}};
        sky::TMat3 toEcliptic;
        toEcliptic.Row = {{{1, 0, 0}, {0, std::cos(e1), std::sin(e1)}, {0, -std::sin(e1), std::cos(e1)}}};
        return toEcliptic * sky::PrecessionFromJ2000(B1950JD) * toEquator;
    }();
    return m;
}

// One moon's orbit for the projection: true longitude, radius, inclination and node on
// the B1950 ecliptic frame of Saturn's equator (degrees, Saturn radii).
struct TOrbit {
    double Lambda = 0;
    double Radius = 0;
    double Gamma = 0;
    double Node = 0;
};

constexpr double RingInclination = 28.0817;
constexpr double RingNode = 168.8112;

// The outer four moons: the equation of the centre from e and M, then the orbit referred
// to Saturn's equator from the inclination and node on the ecliptic.
TOrbit OuterOrbit(double e, double a, double M, double lambdaMean, double i, double node) {
    const double e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e;
    const double C = ((2 * e - e3 / 4 + 5 * e5 / 96) * SinD(M) + (5 * e2 / 4 - 11 * e4 / 24) * SinD(2 * M) +
                      (13 * e3 / 12 - 43 * e5 / 64) * SinD(3 * M) + 103 * e4 / 96 * SinD(4 * M) +
                      1097 * e5 / 960 * SinD(5 * M)) /
                     Deg;
    TOrbit o;
    o.Radius = a * (1 - e2) / (1 + e * CosD(M + C));
    const double g = node - RingNode;
    const double a1 = SinD(i) * SinD(g);
    const double a2 = CosD(RingInclination) * SinD(i) * CosD(g) - SinD(RingInclination) * CosD(i);
    o.Gamma = std::asin(std::sqrt(a1 * a1 + a2 * a2)) / Deg;
    const double u = Atan2D(a1, a2);
    o.Node = RingNode + u;
    const double h = CosD(RingInclination) * SinD(i) - SinD(RingInclination) * CosD(i) * CosD(g);
    const double psi = Atan2D(SinD(RingInclination) * SinD(g), h);
    o.Lambda = lambdaMean + C + u - g - psi;
    return o;
}

std::array<TOrbit, MoonCount> Orbits(double jde) {
    const double t1 = jde - 2411093.0;
    const double t2 = t1 / 365.25;
    const double t3 = (jde - 2433282.423) / 365.25 + 1950.0;
    const double t4 = jde - 2411368.0;
    const double t5 = t4 / 365.25;
    const double t6 = jde - 2415020.0;
    const double t7 = t6 / 36525.0;
    const double t8 = t6 / 365.25;
    const double t9 = (jde - 2442000.5) / 365.25;
    const double t10 = jde - 2409786.0;
    const double t11 = t10 / 36525.0;

    const double W0 = 5.095 * (t3 - 1866.39);
    const double W1 = 74.4 + 32.39 * t2;
    const double W2 = 134.3 + 92.62 * t2;
    const double W3 = 42.0 - 0.5118 * t5;
    const double W4 = 276.59 + 0.5118 * t5;
    const double W5 = 267.2635 + 1222.1136 * t7;
    const double W6 = 175.4762 + 1221.5515 * t7;
    const double W7 = 2.4891 + 0.002435 * t7;
    const double W8 = 113.35 - 0.2597 * t7;

    std::array<TOrbit, MoonCount> o{};

    {  // Mimas
        const double L = 127.64 + 381.994497 * t1 - 43.57 * SinD(W0) - 0.720 * SinD(3 * W0) - 0.02144 * SinD(5 * W0);
        const double p = 106.1 + 365.549 * t2;
        const double M = L - p;
        const double C = 2.18287 * SinD(M) + 0.025988 * SinD(2 * M) + 0.00043 * SinD(3 * M);
        o[0] = {L + C, 3.06879 / (1 + 0.01905 * CosD(M + C)), 1.563, 54.5 - 365.072 * t2};
    }
    {  // Enceladus
        const double L = 200.317 + 262.7319002 * t1 + 0.25667 * SinD(W1) + 0.20883 * SinD(W2);
        const double p = 309.107 + 123.44121 * t2;
        const double M = L - p;
        const double C = 0.55577 * SinD(M) + 0.00168 * SinD(2 * M);
        o[1] = {L + C, 3.94118 / (1 + 0.00485 * CosD(M + C)), 0.0262, 348.0 - 151.95 * t2};
    }
    {  // Tethys
        const double L = 285.306 + 190.69791226 * t1 + 2.063 * SinD(W0) + 0.03409 * SinD(3 * W0) + 0.001015 * SinD(5 * W0);
        o[2] = {L, 4.880998, 1.0976, 111.33 - 72.2441 * t2};
    }
    {  // Dione
        const double L = 254.712 + 131.53493193 * t1 - 0.0215 * SinD(W1) - 0.01733 * SinD(W2);
        const double p = 174.8 + 30.820 * t2;
        const double M = L - p;
        const double C = 0.24717 * SinD(M) + 0.00033 * SinD(2 * M);
        o[3] = {L + C, 6.24871 / (1 + 0.002157 * CosD(M + C)), 0.0139, 232.0 - 30.27 * t2};
    }
    {  // Rhea
        const double pp = 342.7 + 10.057 * t2;
        const double a1 = 0.000265 * SinD(pp) + 0.001 * SinD(W4);
        const double a2 = 0.000265 * CosD(pp) + 0.001 * CosD(W4);
        const double e = std::sqrt(a1 * a1 + a2 * a2);
        const double p = Atan2D(a1, a2);
        const double N = 345.0 - 10.057 * t2;
        const double lambdaMean = 359.244 + 79.69004720 * t1 + 0.086754 * SinD(N);
        const double i = 28.0362 + 0.346898 * CosD(N) + 0.01930 * CosD(W3);
        const double node = 168.8034 + 0.736936 * SinD(N) + 0.041 * SinD(W3);
        o[4] = OuterOrbit(e, 8.725924, lambdaMean - p, lambdaMean, i, node);
    }
    {  // Titan
        const double L = 261.1582 + 22.57697855 * t4 + 0.074025 * SinD(W3);
        const double iq = 27.45141 + 0.295999 * CosD(W3);
        const double nodeq = 168.66925 + 0.628808 * SinD(W3);
        const double a1 = SinD(W7) * SinD(nodeq - W8);
        const double a2 = CosD(W7) * SinD(iq) - SinD(W7) * CosD(iq) * CosD(nodeq - W8);
        const double g0 = 102.8623;
        const double psi = Atan2D(a1, a2);
        const double s = std::sqrt(a1 * a1 + a2 * a2);
        double g = W4 - nodeq - psi;
        double varpi = 0;
        for (int k = 0; k < 3; ++k) {
            varpi = W4 + 0.37515 * (SinD(2 * g) - SinD(2 * g0));
            g = varpi - nodeq - psi;
        }
        const double eq = 0.029092 + 0.00019048 * (CosD(2 * g) - CosD(2 * g0));
        const double q = 2 * (W5 - varpi);
        const double b1 = SinD(iq) * SinD(nodeq - W8);
        const double b2 = CosD(W7) * SinD(iq) * CosD(nodeq - W8) - SinD(W7) * CosD(iq);
        const double theta = Atan2D(b1, b2) + W8;
        const double e = eq + 0.002778797 * eq * CosD(q);
        const double p = varpi + 0.159215 * SinD(q);
        const double u = 2 * W5 - 2 * theta + psi;
        const double h = 0.9375 * eq * eq * SinD(q) + 0.1875 * s * s * SinD(2 * (W5 - theta));
        const double e1 = 0.05589 - 0.000346 * t7;
        const double lambdaMean = L - 0.254744 * (e1 * SinD(W6) + 0.75 * e1 * e1 * SinD(2 * W6) + h);
        const double i = iq + 0.031843 * s * CosD(u);
        const double node = nodeq + 0.031843 * s * SinD(u) / SinD(iq);
        o[5] = OuterOrbit(e, 20.216193, lambdaMean - p, lambdaMean, i, node);
    }
    {  // Hyperion
        const double eta = 92.39 + 0.5621071 * t6;
        const double zeta = 148.19 - 19.18 * t8;
        const double theta = 184.8 - 35.41 * t9;
        const double thetaq = theta - 7.5;
        const double as = 176.0 + 12.22 * t8;
        const double bs = 8.0 + 24.44 * t8;
        const double cs = bs + 5.0;
        const double varpi = 69.898 - 18.67088 * t8;
        const double phi = 2 * (varpi - W5);
        const double chi = 94.9 - 2.292 * t8;
        const double a = 24.50601 - 0.08686 * CosD(eta) - 0.00166 * CosD(zeta + eta) + 0.00175 * CosD(zeta - eta);
        const double e = 0.103458 - 0.004099 * CosD(eta) - 0.000167 * CosD(zeta + eta) + 0.000235 * CosD(zeta - eta) +
                         0.02303 * CosD(zeta) - 0.00212 * CosD(2 * zeta) + 0.000151 * CosD(3 * zeta) +
                         0.00013 * CosD(phi);
        const double p = varpi + 0.15648 * SinD(chi) - 0.4457 * SinD(eta) - 0.2657 * SinD(zeta + eta) -
                         0.3573 * SinD(zeta - eta) - 12.872 * SinD(zeta) + 1.668 * SinD(2 * zeta) -
                         0.2419 * SinD(3 * zeta) + 0.0207 * SinD(4 * zeta);
        const double lambdaMean = 177.047 + 16.91993829 * t6 + 0.15648 * SinD(chi) + 9.142 * SinD(eta) +
                                  0.007 * SinD(2 * eta) - 0.014 * SinD(3 * eta) + 0.2275 * SinD(zeta + eta) +
                                  0.2112 * SinD(zeta - eta) - 0.26 * SinD(zeta) - 0.0098 * SinD(2 * zeta) -
                                  0.013 * SinD(as) + 0.017 * SinD(bs) - 0.0303 * SinD(phi);
        const double i = 27.3347 + 0.643486 * CosD(chi) + 0.315 * CosD(W3) + 0.018 * CosD(theta) - 0.018 * CosD(cs);
        const double node = 168.6812 + 1.40136 * CosD(chi) + 0.68599 * SinD(W3) - 0.0392 * SinD(cs) +
                            0.0366 * SinD(thetaq);
        o[6] = OuterOrbit(e, a, lambdaMean - p, lambdaMean, i, node);
    }
    {  // Iapetus
        const double L = 261.1582 + 22.57697855 * t4;
        const double varpiq = 91.796 + 0.562 * t7;
        const double psi = 4.367 - 0.195 * t7;
        const double theta = 146.819 - 3.198 * t7;
        const double phi = 60.470 + 1.521 * t7;
        const double Phi = 205.055 - 2.091 * t7;
        const double eq = 0.028298 + 0.001156 * t11;
        const double varpi0 = 352.91 + 11.71 * t11;
        const double mu = 76.3852 + 4.53795125 * t10;
        const double iq = 18.4602 - 0.9518 * t11 - 0.072 * t11 * t11 + 0.0054 * t11 * t11 * t11;
        const double nodeq = 143.198 - 3.919 * t11 + 0.116 * t11 * t11 + 0.008 * t11 * t11 * t11;
        const double l = mu - varpi0;
        const double g = varpi0 - nodeq - psi;
        const double g1 = varpi0 - nodeq - phi;
        const double ls = W5 - varpiq;
        const double gs = varpiq - theta;
        const double lT = L - W4;
        const double gT = W4 - Phi;
        const double u1 = 2 * (l + g - ls - gs);
        const double u2 = l + g1 - lT - gT;
        const double u3 = l + 2 * (g - ls - gs);
        const double u4 = lT + gT - g1;
        const double u5 = 2 * (ls + gs);
        const double a = 58.935028 + 0.004638 * CosD(u1) + 0.058222 * CosD(u2);
        const double e = eq - 0.0014097 * CosD(g1 - gT) + 0.0003733 * CosD(u5 - 2 * g) + 0.0001180 * CosD(u3) +
                         0.0002408 * CosD(l) + 0.0002849 * CosD(l + u2) + 0.0006190 * CosD(u4);
        const double w = 0.08077 * SinD(g1 - gT) + 0.02139 * SinD(u5 - 2 * g) - 0.00676 * SinD(u3) +
                         0.01380 * SinD(l) + 0.01632 * SinD(l + u2) + 0.03547 * SinD(u4);
        const double p = varpi0 + w / eq;
        const double lambdaMean = mu - 0.04299 * SinD(u2) - 0.00789 * SinD(u1) - 0.06312 * SinD(ls) -
                                  0.00295 * SinD(2 * ls) - 0.02231 * SinD(u5) + 0.00650 * SinD(u5 + psi);
        const double i = iq + 0.04204 * CosD(u5 + psi) + 0.00235 * CosD(l + g1 + lT + gT + phi) +
                         0.00360 * CosD(u2 + phi);
        const double wq = 0.04204 * SinD(u5 + psi) + 0.00235 * SinD(l + g1 + lT + gT + phi) +
                          0.00358 * SinD(u2 + phi);
        const double node = nodeq + wq / SinD(iq);
        o[7] = OuterOrbit(e, a, lambdaMean - p, lambdaMean, i, node);
    }
    return o;
}

// A vector in Saturn's equatorial frame (x towards the ascending node of the equator on
// the B1950 ecliptic) turned to the ecliptic and then to the Earth's view: A west, B away
// from the Earth, C north.
struct TViewVector {
    double A = 0, B = 0, C = 0;
};
TViewVector ToView(double x, double y, double z, const TSaturnGeometry& view) {
    const double s1 = SinD(RingInclination), c1 = CosD(RingInclination);
    const double s2 = SinD(RingNode), c2 = CosD(RingNode);
    const double A1 = x, B1 = c1 * y - s1 * z, C1 = s1 * y + c1 * z;
    const double A2 = c2 * A1 - s2 * B1, B2 = s2 * A1 + c2 * B1, C2 = C1;
    const double sl = std::sin(view.Longitude), cl = std::cos(view.Longitude);
    const double A3 = A2 * sl - B2 * cl, B3 = A2 * cl + B2 * sl, C3 = C2;
    const double sb = std::sin(view.Latitude), cb = std::cos(view.Latitude);
    return {A3, B3 * cb + C3 * sb, C3 * cb - B3 * sb};
}

// Light crosses each orbit in a time that shifts the moon along it; the constants are the
// orbits' radii over their speeds, in the units of Z.
constexpr double LightTimeK[MoonCount] = {20947, 23715, 26382, 29876, 35313, 53800, 59222, 91820};
constexpr double SaturnRadiiPerAU = 2475.0;

}  // namespace

TSaturnGeometry SaturnGeometryAt(double jde) {
    long double ex, ey, ez;
    VsopEarth(ex, ey, ez, jde);
    // Light time from the geometric distance: a second pass would move Saturn by less than
    // a microradian.
    double tau = 0;
    sky::TVec3 g{};
    for (int k = 0; k < 2; ++k) {
        long double sx, sy, sz;
        VsopSaturn(sx, sy, sz, jde - tau);
        g = {static_cast<double>(sx - ex), static_cast<double>(sy - ey), static_cast<double>(sz - ez)};
        tau = LightDaysPerAU * sky::Length(g);
    }
    const sky::TVec3 b = EclipticJ2000ToB1950() * g;
    TSaturnGeometry view;
    view.Distance = sky::Length(b);
    view.Longitude = std::atan2(b[1], b[0]);
    view.Latitude = std::atan2(b[2], std::hypot(b[0], b[1]));
    return view;
}

TMoonPositions SaturnMoonsAt(double jde, const TSaturnGeometry& view) {
    // The moons as they were when the light seen at jde left Saturn.
    const std::array<TOrbit, MoonCount> orbits = Orbits(jde - LightDaysPerAU * view.Distance);
    // The projection of Saturn's pole fixes the turn that makes Y point along it.
    const TViewVector pole = ToView(0, 0, 1, view);
    const double D = std::atan2(pole.A, pole.C);
    const double sD = std::sin(D), cD = std::cos(D);
    TMoonPositions out{};
    for (int j = 0; j < MoonCount; ++j) {
        const TOrbit& o = orbits[j];
        const double u = o.Lambda - o.Node;
        const double w = o.Node - RingNode;
        const double x = o.Radius * (CosD(u) * CosD(w) - SinD(u) * CosD(o.Gamma) * SinD(w));
        const double y = o.Radius * (SinD(u) * CosD(w) * CosD(o.Gamma) + CosD(u) * SinD(w));
        const double z = o.Radius * SinD(u) * SinD(o.Gamma);
        const TViewVector v = ToView(x, y, z, view);
        double X = v.A * cD - v.C * sD;
        double Y = v.A * sD + v.C * cD;
        const double Z = v.B;
        const double q = X / o.Radius;
        X += std::fabs(Z) / LightTimeK[j] * std::sqrt(std::fmax(0.0, 1 - q * q));
        const double W = view.Distance / (view.Distance + Z / SaturnRadiiPerAU);
        out[j] = {X * W, Y * W, Z};
    }
    return out;
}

TMoonPositions SaturnMoonsAt(double jde) { return SaturnMoonsAt(jde, SaturnGeometryAt(jde)); }

std::vector<TMoonPositions> SaturnMoonSeries(double firstJdUT, int count, double stepDays) {
    std::vector<TMoonPositions> out;
    if (count <= 0) return out;
    out.reserve(static_cast<size_t>(count));
    auto tt = [](double jdUT) { return jdUT + sky::DeltaTSeconds(jdUT) / 86400.0; };
    const double first = tt(firstJdUT);
    const double last = tt(firstJdUT + (count - 1) * stepDays);
    // Nodes every four days from one node before the first instant to two after the last,
    // so that every instant has two nodes on each side; a cubic through four of them is
    // within a microradian of the geometry itself.
    constexpr double NodeStep = 4.0;
    const double node0 = std::floor(first) - NodeStep;
    const int nodes = static_cast<int>(std::ceil((last - node0) / NodeStep)) + 3;
    std::vector<TSaturnGeometry> g(static_cast<size_t>(nodes));
    for (int k = 0; k < nodes; ++k) {
        g[k] = SaturnGeometryAt(node0 + k * NodeStep);
        // The longitude runs on without jumps of a full turn between nodes.
        if (k > 0) g[k].Longitude += 2 * sky::Pi * std::round((g[k - 1].Longitude - g[k].Longitude) / (2 * sky::Pi));
    }
    for (int i = 0; i < count; ++i) {
        const double jde = tt(firstJdUT + i * stepDays);
        int k = static_cast<int>(std::floor((jde - node0) / NodeStep));  // node k <= jde < node k + 1
        if (k < 1) k = 1;
        if (k > nodes - 3) k = nodes - 3;
        const double t = (jde - (node0 + k * NodeStep)) / NodeStep;
        // Cubic through nodes k - 1 .. k + 2 (Lagrange, at -1, 0, 1, 2).
        const double w0 = -t * (t - 1) * (t - 2) / 6, w1 = (t + 1) * (t - 1) * (t - 2) / 2;
        const double w2 = -(t + 1) * t * (t - 2) / 2, w3 = (t + 1) * t * (t - 1) / 6;
        auto at = [&](double TSaturnGeometry::*f) {
            return w0 * g[k - 1].*f + w1 * g[k].*f + w2 * g[k + 1].*f + w3 * g[k + 2].*f;
        };
        const TSaturnGeometry view{at(&TSaturnGeometry::Longitude), at(&TSaturnGeometry::Latitude),
                                   at(&TSaturnGeometry::Distance)};
        out.push_back(SaturnMoonsAt(jde, view));
    }
    return out;
}

}  // namespace saturn
