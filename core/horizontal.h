// Altitude and azimuth of a right ascension and declination for the observing site at
// the displayed instant. The procedures are TCelvoAstro::Button7Click (sidereal time at
// 0h UT), Button9Click (hour angle) and Button8Click ("WysAzy"), in core/horizontal.cpp.
//
// Calling order: ObjectRA := hours, ObjectDec := degrees, Astro()->Button8Click(), read
// ObjectAltitude and ObjectAzimuth. The call changes neither ObjectRA nor ObjectDec.
//
// The right ascension and declination are catalogue (J2000) places; the procedures go
// through the sky frame of the displayed instant (core/sky_frame.h), which holds the
// precession, nutation, aberration and the apparent sidereal time at UT. Code that places
// many points uses the frame directly.
#pragma once
#include <cstdint>

#include "core/apparent_places.h"
#include "core/minor_body_places.h"
#include "core/sky_context.h"
#include "core/sky_frame.h"

extern long double ObjectRA;        // in: hours
extern long double ObjectDec;       // in: degrees
extern long double ObjectAltitude;  // out: degrees, refraction included
extern long double ObjectAzimuth;   // out: degrees from the south, west positive, -180..180

extern long double MidnightJD;         // Julian day of 0h UT of the date of CurrentJD
extern long double MidnightCenturies;  // Julian centuries from J2000.0 to MidnightJD
extern long double SiderealTime0h;     // Greenwich mean sidereal time at MidnightJD, hours 0..24
extern long double HourAngleHours;     // local hour angle of ObjectRA, hours 0..24
extern long double HourAngle;          // the same in radians (with PiConst)
extern long double ZenithDistance;     // radians, after Button8Click
extern long double Refraction;         // degrees added to the altitude by the last call

// "WysAzy" of a catalogue place (hours, degrees) at the instant and site of a frame, as a
// pure function: the altitude with refraction and the azimuth that Button8Click gives, and
// the hour angle (radians 0..2pi) it found them from. Searches that run over many instants
// build one frame per instant and call this, on any thread.
struct TObjectAltAz {
    double Altitude = 0;    // degrees, refraction included
    double Azimuth = 0;     // degrees from the south, west positive, -180..180
    double Geometric = 0;   // degrees, without refraction
    double Refraction = 0;  // degrees
    double HourAngle = 0;   // radians 0..2pi
};
TObjectAltAz ObjectAltAz(const sky::TSkyFrame& frame, long double raHours, long double decDegrees);
// "WysAzy" (Button8Click) of ObjectRA, ObjectDec at the instant and site of a frame instead of
// the displayed ones: the same globals left, the midnight's sidereal time of the frame's date.
void PlaceObjectIn(const sky::TSkyFrame& frame);
// MidnightJD, MidnightCenturies and SiderealTime0h of the date of a Julian day (UT), as
// Button7Click leaves them for CurrentJD.
void SetMidnightSiderealTime(long double jdUT);
// The same for a body (sky::BodySunNumber, 1..9, sky::BodyMoonNumber) seen from the site of a
// context: its place as a catalogue right ascension and declination, then ObjectAltAz, the
// steps that Button83Click (the Sun) and Button84Click (the Moon, topocentric) take.
TObjectAltAz BodyAltAz(const sky::TSkyContext& sky, int body);
// The same with the body's place from the positions of a source.
TObjectAltAz BodyAltAz(const sky::TSkyContext& sky, int body, const sky::TPositionSource& source);

// The context of the displayed instant and site: CurrentJD (UT), ObserverLatitude and
// ObserverLongitude. Made again when one of them changes (GUI thread); a redraw takes it
// once and hands it to its layers.
const sky::TSkyContext& DisplayedSkyContext();
// Its frame and its Earth.
const sky::TSkyFrame& DisplayedSkyFrame();
// How many times the displayed sky has been read (DisplayedSkyFrame and every accessor
// below, which go through it): what draws for a context of its own reads it not at all.
uint64_t DisplayedSkyReads();
// The displayed site as the frame takes it: ObserverLatitude, ObserverLongitude and the
// height 0 (sea level). Nothing the user sets gives a height: the site files hold a title,
// longitude, latitude, zone, home azimuth, short name and two links, and neither the settings
// panel nor the settings file has a height field; so every scan, finder and prediction made
// for the displayed site takes 0.
sky::TSite DisplayedSite();

// The place of a body (the body dispatcher's numbers, sky::BodySunNumber, sky::BodyMoonNumber)
// seen from the displayed site at the displayed instant (core/apparent_places.h).
sky::TApparentPlace DisplayedPlaceOf(int body);
// The positions the displayed instant's places take: fitted ones while the displayed instant
// moves in small steps, else the series themselves (within 1e-7" of each other).
const sky::TPositionSource& DisplayedSkyPositions();
// The Earth's state at the displayed instant (terrestrial time), computed once per instant.
const sky::TEarthState& DisplayedEarthState();
// Where the minor bodies are seen from at the displayed instant: the displayed site.
sky::TObserverState DisplayedObserver();

// The catalogue (J2000) place that the displayed frame puts at an apparent altitude and
// azimuth (degrees, azimuth from the south, west positive): the map centre's place.
sky::TVec3 CataloguePlaceAt(long double altitude, long double azimuth);
