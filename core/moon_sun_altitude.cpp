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
long double SunEqRA = 0;
long double SunEqDec = 0;
double SunDec = 0;

void TCelvoAstro::Button83Click() {
    // The Sun seen from the site at CurrentJD, as a catalogue place (J2000 axes).
    const sky::TApparentPlace sun = DisplayedPlaceOf(sky::BodySunNumber);
    const sky::TRaDec place = sky::RaDecFromVector(sun.Astrometric);
    PlanetRA[SunSlot] = place.RaHours;
    PlanetDec[SunSlot] = place.DecDegrees;
    PlanetDistance[SunSlot] = sun.Distance;
    DrawnObjectRA = place.RaHours;
    DrawnObjectDec = place.DecDegrees;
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
