#include "core/galilean.h"

#include <cmath>

#include "core/celvo_astro.h"
#include "core/galilean_phenomena.h"
#include "core/horizontal.h"
#include "core/time_globals.h"

long double GalileanMoonX[5];
long double GalileanMoonY[5];
long double JupiterDiscRadius = 0;
TSaturnRingInput SaturnRingInput;
long double SaturnRingTilt = 0;

namespace {

// The node and inclination of the ring plane are brought below 360 degrees by whole turns;
// a negative value stays as it is.
long double BelowFullTurn(long double angle) {
    angle = angle + 360.0L;
    do {
        angle = angle - 360.0L;
    } while (angle >= 360.0L && std::isfinite(angle));
    return angle;
}

}  // namespace

// Galilean satellites by the lower-accuracy theory: the Sun-Earth and Sun-Jupiter
// distances from short series, the light time, then each moon's argument and radius with
// its largest periodic term. No angle is reduced to one turn before its sine is taken.
TGalileanMoons GalileanMoonsAt(const sky::TSkyContext& sky) {
    TGalileanMoons m;
    const long double deg = PiConst / 180.0L;
    const long double d = static_cast<long double>(sky.Instant().UT) - 2451545.0L;
    const long double V = 172.74L + 0.00111588L * d;
    const long double M = 357.529L + 0.9856003L * d;
    const long double N = 20.02L + 0.0830853L * d + 0.329L * std::sin(V * deg);
    const long double J = 66.115L + 0.9025179L * d - 0.329L * std::sin(V * deg);
    const long double A = 1.915L * std::sin(M * deg) + 0.02L * std::sin(2.0L * M * deg);
    const long double B = 5.555L * std::sin(N * deg) + 0.168L * std::sin(2.0L * N * deg);
    const long double K = J + A - B;
    const long double R = 1.00014L - 0.01671L * std::cos(M * deg) - 0.00014L * std::cos(2.0L * M * deg);
    const long double r = 5.20872L - 0.25208L * std::cos(N * deg) - 0.00611L * std::cos(2.0L * N * deg);
    const long double delta = std::sqrt(r * r + R * R - 2.0L * r * R * std::cos(K * deg));
    const long double psi = std::asin(R / delta * std::sin(K * deg)) / deg;
    const long double lambda = 34.35L + 0.083091L * d + 0.329L * std::sin(V * deg) + B;
    const long double D = 3.12L * std::sin((lambda + 42.8L) * deg) -
                          2.22L * std::sin(psi * deg) * std::cos((lambda + 22.0L) * deg) -
                          1.3L * (r - delta) / delta * std::sin((lambda - 100.5L) * deg);
    const long double t = d - delta / 173.0L;  // light time

    long double u1 = 163.8069L + 203.4058646L * t + psi - B;
    long double u2 = 358.4148L + 101.2916335L * t + psi - B;
    long double u3 = 5.7176L + 50.234518L * t + psi - B;
    long double u4 = 224.8092L + 21.48798L * t + psi - B;
    const long double G = 331.18L + 50.310482L * t;
    const long double H = 87.45L + 21.569231L * t;

    // Radii and corrections both from the uncorrected arguments.
    const long double r1 = 5.9057L - 0.0244L * std::cos(2.0L * (u1 - u2) * deg);
    const long double r2 = 9.3966L - 0.0882L * std::cos(2.0L * (u2 - u3) * deg);
    const long double r3 = 14.9883L - 0.0216L * std::cos(G * deg);
    const long double r4 = 26.3627L - 0.1939L * std::cos(H * deg);
    const long double c1 = 0.473L * std::sin(2.0L * (u1 - u2) * deg);
    const long double c2 = 1.065L * std::sin(2.0L * (u2 - u3) * deg);
    u1 = u1 + c1;
    u2 = u2 + c2;
    u3 = u3 + 0.165L * std::sin(G * deg);
    u4 = u4 + 0.843L * std::sin(H * deg);

    const long double radius[5] = {0, r1, r2, r3, r4};
    const long double argument[5] = {0, u1, u2, u3, u4};
    for (int k = 1; k <= 4; ++k) {
        m.X[k] = radius[k] * std::sin(argument[k] * deg);
        m.Y[k] = -radius[k] * std::cos(argument[k] * deg) * std::sin(D * deg);
    }
    m.JupiterRadius = 98.575L / delta;
    return m;
}

TGalileanMoons GalileanMoonsOfThePhenomena(double jdUT) {
    TGalileanMoons m;
    const double ut = jdUT - 2451545.0;
    const std::array<galilean::TApparentOffset, 4> o = galilean::ApparentOffsets(ut);
    for (int k = 1; k <= 4; ++k) {
        m.X[k] = o[static_cast<size_t>(k - 1)].X;
        m.Y[k] = o[static_cast<size_t>(k - 1)].Y;
    }
    m.JupiterRadius = 98.575L / galilean::GeocentricDistanceAU(ut);
    return m;
}

void TCelvoAstro::Ksiezyce_Jowisza() {
    // The picture shows the moons where the phenomena lists place them.
    const TGalileanMoons m = GalileanMoonsOfThePhenomena(DisplayedSkyContext().Instant().UT);
    for (int k = 1; k <= 4; ++k) {
        GalileanMoonX[k] = m.X[k];
        GalileanMoonY[k] = m.Y[k];
    }
    JupiterDiscRadius = m.JupiterRadius;
}

// Saturnicentric latitude of the Earth referred to the ring plane: the ring plane's
// inclination and node on the ecliptic, and Saturn's geocentric ecliptic position.
long double SaturnRingTiltAt(const sky::TSkyContext& sky, const TSaturnRingInput& saturn) {
    const long double lambda = saturn.Longitude;
    const long double beta = saturn.Latitude;
    const long double deg = PiConst / 180.0L;
    const long double T = (static_cast<long double>(sky.Instant().UT) - 2451545.0L) / 36525.0L;
    const long double i = BelowFullTurn(28.075216L - 0.012998L * T + 0.000004L * T * T);
    const long double node = BelowFullTurn(169.50847L + 1.394681L * T + 0.000412L * T * T);
    const long double s = std::sin(i * deg) * std::cos(beta * deg) * std::sin((lambda - node) * deg) -
                          std::cos(i * deg) * std::sin(beta * deg);
    return std::asin(s) * 180.0L / PiConst;
}

void TCelvoAstro::Button34Click() { SaturnRingTilt = SaturnRingTiltAt(DisplayedSkyContext(), SaturnRingInput); }
