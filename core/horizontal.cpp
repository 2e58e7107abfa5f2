// Sidereal time, hour angle, altitude and azimuth with refraction. Every conversion
// between degrees, hours and radians goes through PiConst, whatever value it holds.
#include "core/horizontal.h"

#include <cmath>

#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "series/extended_trig.h"
#include "vcl/runtime/numtext.h"

long double ObjectRA = 0;
long double ObjectDec = 0;
long double ObjectAltitude = 0;
long double ObjectAzimuth = 0;

long double MidnightJD = 0;
long double MidnightCenturies = 0;
long double SiderealTime0h = 0;
long double HourAngleHours = 0;
long double HourAngle = 0;
long double ZenithDistance = 0;
long double Refraction = 0;

// Greenwich mean sidereal time at 0h UT of the date of CurrentJD.
void TCelvoAstro::Button7Click() {
    MidnightJD = vcl::Int(CurrentJD + 0.5L) - 0.5L;
    const long double T = (MidnightJD - 2451545.0L) / 36525.0L;
    MidnightCenturies = T;
    long double S = 6.6973745583L + 2400.051337L * T + 0.093104L * T * T / 3600.0L;
    S = S - (6.2e-6L / 3600.0L) * T * T * T;
    S = S + 24.0L;
    if (std::isfinite(S)) {
        // Whole turns off. The remainder is exact, as subtracting 24 one turn at a time is
        // at these magnitudes, so this is the same value in one step.
        S = std::fmod(S, 24.0L);
        if (S < 0.0L) S = S + 24.0L;
        if (S >= 24.0L) S = S - 24.0L;
    }
    SiderealTime0h = S;
}

// Local hour angle of ObjectRA. The sidereal time runs from the 0h epoch of the date of
// CurrentJD to the instant CurrentJD - DeltaT, the same instant the view keeping uses.
void TCelvoAstro::Button9Click() {
    Button7Click();
    const long double f = (CurrentJD - DeltaT / 86400.0L - MidnightJD) * 24.0L * SiderealRate;
    long double H = f + ObserverLongitudeCopy / 15.0L + SiderealTime0h - ObjectRA + 24.0L + 24.0L;
    for (int i = 0; i < 4; ++i)
        if (H >= 24.0L) H = H - 24.0L;
    HourAngleHours = H;
    HourAngle = H * PiConst / 12.0L;
}

// "WysAzy": altitude (with refraction) and azimuth (from the south, west positive).
void TCelvoAstro::Button8Click() {
    ObjectDec = ObjectDec * PiConst / 180.0L;
    const long double dec = ObjectDec;
    const long double phi = ObserverLatitude * PiConst / 180.0L;
    Button9Click();
    const long double H = HourAngle;

    // The sines and cosines are formed once each; the processor's own extended sine,
    // cosine and arc tangent do the work (this runs for every point the map places).
    const long double sinDec = ExtendedSin(dec), cosDec = ExtendedCos(dec);
    const long double sinPhi = ExtendedSin(phi), cosPhi = ExtendedCos(phi);
    const long double x = ExtendedCos(H) * (cosDec * cosPhi) + sinDec * sinPhi;
    ZenithDistance = x;
    // At the zenith or nadir (or rounded just past them) the arc tangent form has no finite
    // quotient: the altitude is then exactly +90 or -90 degrees.
    if (x >= 1.0L)
        ZenithDistance = 0;
    else if (x <= -1.0L)
        ZenithDistance = PiConst;
    else
        ZenithDistance = PiConst / 2.0L - ExtendedAtan(x / std::sqrt(1.0L - x * x));
    const long double h = (PiConst / 2.0L - ZenithDistance) * 180.0L / PiConst;
    ObjectAltitude = h;

    const long double z = ZenithDistance;
    if (std::fabs(H) < 1e-6L) {
        ObjectAzimuth = 0;
    } else if (std::fabs(H - PiConst) < 1e-6L) {
        ObjectAzimuth = 180;
    } else {
        long double c = (sinPhi * ExtendedCos(z) - sinDec) / (cosPhi * ExtendedSin(z));
        if (std::isnan(c)) c = 1.0L;  // at the zenith no direction is defined: take the south
        if (c <= -1.0L) c = -0.99999999L;
        if (c >= 1.0L) c = 0.99999999L;
        long double A = PiConst / 2.0L - ExtendedAtan(c / std::sqrt(1.0L - c * c));
        if (H > PiConst) A = -A;  // east of the meridian
        ObjectAzimuth = A * 180.0L / PiConst;
    }

    // Refraction: 0.6 degrees below -1 degree, falling linearly to none at 15 degrees.
    Refraction = 0;
    if (h < -1.0L) Refraction = 0.6L;
    if (h >= -1.0L && h < 15.0L) Refraction = 0.6L - (h + 1.0L) * 0.6L / 16.0L;
    ObjectAltitude = h + Refraction;
}
