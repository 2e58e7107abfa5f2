// Coordinate conversions shared by the whole program: rectangular to spherical (Wsp),
// ecliptic to equatorial at J2000 (ElEq2000), angular distance (Dis), equatorial to
// ecliptic and back with EclipticObliquity (Button54Click, Button3Click) and the
// sexagesimal text of an angle (Button6Click), all members of TCelvoAstro in
// core/transforms.cpp. Angles in radians unless said otherwise.
#pragma once
#include <string>

#include "core/sky_frame.h"

// Results the callers of Wsp and ElEq2000 pass as their reference parameters.
extern long double WspLongitude;   // radians, -pi..pi
extern long double WspLatitude;    // radians
extern long double WspDistance;    // AU
extern long double ElEqRA;         // radians, 0..2pi
extern long double ElEqDec;        // radians

extern long double EclipticLongitude;    // out of Button54Click: degrees 0..360
extern long double EclipticLatitude;     // out of Button54Click: degrees
extern long double EclipticLongitudeIn;  // in of Button3Click: degrees
extern long double EclipticLatitudeIn;   // in of Button3Click: degrees

extern long double AngleToFormat;  // in of Button6Click: degrees or hours
extern std::string AngleText;      // out of Button6Click: "  12 30 56,25"

// Obliquity of J2000 used by ElEq2000 for the planets and the Sun (radians).
constexpr long double J2000Obliquity = 0.409092804L;

// What the start-up loader sets at every activation of the main window: EclipticObliquity
// to 23 deg 26 min with PiConst (which is fixed; the name keeps the step's old name).
void SetPiConstAndObliquity();

// Button54Click for the ecliptic of date of a frame's instant instead of the displayed one.
void EclipticOfObjectIn(const sky::TSkyFrame& frame);
