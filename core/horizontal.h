// Altitude and azimuth of a right ascension and declination for the observing site at
// the displayed instant. The procedures are TCelvoAstro::Button7Click (sidereal time at
// 0h UT), Button9Click (hour angle) and Button8Click ("WysAzy"), in core/horizontal.cpp.
//
// Calling order: ObjectRA := hours, ObjectDec := degrees, Astro()->Button8Click(), read
// ObjectAltitude and ObjectAzimuth. The call leaves ObjectDec in radians, so store the
// declination in degrees again before every call.
#pragma once

extern long double ObjectRA;        // in: hours
extern long double ObjectDec;       // in: degrees; out: radians
extern long double ObjectAltitude;  // out: degrees, refraction included
extern long double ObjectAzimuth;   // out: degrees from the south, west positive, -180..180

extern long double MidnightJD;         // Julian day of 0h UT of the date of CurrentJD
extern long double MidnightCenturies;  // Julian centuries from J2000.0 to MidnightJD
extern long double SiderealTime0h;     // Greenwich mean sidereal time at MidnightJD, hours 0..24
extern long double HourAngleHours;     // local hour angle of ObjectRA, hours 0..24
extern long double HourAngle;          // the same in radians (with PiConst)
extern long double ZenithDistance;     // radians, after Button8Click
extern long double Refraction;         // degrees added to the altitude by the last call

// Rate of sidereal to solar time used by the hour angle and the view keeping.
constexpr long double SiderealRate = 1.00273148L;
