/*
 * Turns a body number and a Julian day into heliocentric X, Y, Z by choosing a series routine. For
 * the planets, control runs from the switch through a per-planet wrapper to a shared helper, which
 * converts the day to millennia once and evaluates three coordinate series. Pluto bypasses that
 * helper. Results leave through the reference arguments alone.
 */
#include "core/body_dispatcher.h"

#include "core/pluto.h"
#include "series/vsop.h"

// No function below writes these two by name; they change only when a caller passes their members
// as the outputs.
TXYZ EarthXYZ;
TXYZ BodyXYZ;

namespace {

using TCoordinateRoutine = void (*)(long double& R, long double T);

// Julian millennia of 365250 days from J2000.0, subtraction first; both constants exact.
long double MillenniaFromJ2000(long double JD) {
    // Near J2000 the subtraction is exact, whereas dividing first would round before the large
    // terms cancel. JD 2488070 gives 36525 days, then T = 0.1.
    long double T = JD - 2451545.0L;
    T = T / 365250.0L;
    return T;
}

void Wrap(TCoordinateRoutine x, TCoordinateRoutine y, TCoordinateRoutine z, long double& X,
          long double& Y, long double& Z, long double JD) {
    const long double T = MillenniaFromJ2000(JD);
    x(X, T);
    y(Y, T);
    z(Z, T);
}

}  // namespace

void VsopMercury(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopMercuryX, VsopMercuryY, VsopMercuryZ, X, Y, Z, JD);
}
void VsopVenus(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopVenusX, VsopVenusY, VsopVenusZ, X, Y, Z, JD);
}
void VsopEarth(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopEarthX, VsopEarthY, VsopEarthZ, X, Y, Z, JD);
}
void VsopMars(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopMarsX, VsopMarsY, VsopMarsZ, X, Y, Z, JD);
}
void VsopJupiter(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopJupiterX, VsopJupiterY, VsopJupiterZ, X, Y, Z, JD);
}
void VsopSaturn(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopSaturnX, VsopSaturnY, VsopSaturnZ, X, Y, Z, JD);
}
void VsopUranus(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopUranusX, VsopUranusY, VsopUranusZ, X, Y, Z, JD);
}
void VsopNeptune(long double& X, long double& Y, long double& Z, long double JD) {
    Wrap(VsopNeptuneX, VsopNeptuneY, VsopNeptuneZ, X, Y, Z, JD);
}

void VsopHeliocentric(int32_t Body, long double JD, long double& X, long double& Y, long double& Z) {
    // Taken as unsigned, 0 and every negative number fall outside 1 to 9 with the rest.
    switch (static_cast<uint32_t>(Body)) {
        // The day moves from second argument to last here; all four are long double, so a swapped
        // order would still compile.
        case BodyMercury: VsopMercury(X, Y, Z, JD); break;
        case BodyVenus: VsopVenus(X, Y, Z, JD); break;
        case BodyEarth: VsopEarth(X, Y, Z, JD); break;
        case BodyMars: VsopMars(X, Y, Z, JD); break;
        case BodyJupiter: VsopJupiter(X, Y, Z, JD); break;
        case BodySaturn: VsopSaturn(X, Y, Z, JD); break;
        case BodyUranus: VsopUranus(X, Y, Z, JD); break;
        case BodyNeptune: VsopNeptune(X, Y, Z, JD); break;
        // Takes the Julian day itself, not T.
        case BodyPluto: PlutoHeliocentric(X, Y, Z, JD); break;
        // Writing zeros keeps a caller's uninitialised variables from being read.
        default:
            X = 0.0L;
            Y = 0.0L;
            Z = 0.0L;
            break;
    }
}
