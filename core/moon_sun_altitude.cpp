#include "core/moon_sun_altitude.h"

#include "core/body_dispatcher.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/time_globals.h"
#include "core/transforms.h"

double SunAltitude = 0;
double SunAzimuth = 0;
double MoonAltitude = 0;
double MoonAzimuth = 0;

long double PlanetRA[PlanetSlotCount + 1] = {};
long double PlanetDec[PlanetSlotCount + 1] = {};
long double PlanetDistance[PlanetSlotCount + 1] = {};
long double DrawnObjectRA = 0.0L;
long double DrawnObjectDec = 0.0L;

void TCelvoAstro::Button83Click() {
    // Geometric place of the Sun, mean equator and equinox of J2000, at CurrentJD itself.
    VsopHeliocentric(BodyEarth, CurrentJD, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z);
    Wsp(WspLongitude, WspLatitude, 0.0L, 0.0L, 0.0L, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z,
        WspDistance);
    ElEq2000(ElEqRA, ElEqDec, WspLongitude, WspLatitude);
    PlanetRA[SunSlot] = ElEqRA * 12.0L / PiConst;
    PlanetDec[SunSlot] = ElEqDec * 180.0L / PiConst;
    PlanetDistance[SunSlot] = WspDistance;
    DrawnObjectRA = ElEqRA * 12.0L / PiConst;
    DrawnObjectDec = ElEqDec * 180.0L / PiConst;
    ObjectRA = DrawnObjectRA;
    ObjectDec = DrawnObjectDec;
    Button8Click();
    SunAltitude = static_cast<double>(ObjectAltitude);
    SunAzimuth = static_cast<double>(ObjectAzimuth);
}

void TCelvoAstro::Button84Click() {
    Button51Click();
    ObjectRA = MoonTopoPosition.RA;
    ObjectDec = MoonTopoPosition.Dec;
    Button8Click();
    MoonAltitude = static_cast<double>(ObjectAltitude);
    MoonAzimuth = static_cast<double>(ObjectAzimuth);
}
