// Altitude and azimuth of the Sun and of the Moon for the displayed instant:
// TCelvoAstro::Button83Click (the Sun) and Button84Click (the Moon), in
// core/moon_sun_altitude.cpp. The rise, transit and set steppers call them after every
// step of CurrentJD. Both overwrite ObjectRA, ObjectDec and everything "WysAzy" writes.
#pragma once

extern double SunAltitude;   // degrees, refraction included
extern double SunAzimuth;    // degrees from the south, west positive
extern double MoonAltitude;  // degrees, topocentric, refraction included
extern double MoonAzimuth;   // degrees from the south, west positive

// Per-redraw results of the Sun and the planets, slots 1 to 9 (index 0 unused; slot 9 is
// the Sun): right ascension in hours, declination in degrees, distance in AU. The sky map
// redraw fills slots 1 to 8; Button83Click writes slot 9.
constexpr int PlanetSlotCount = 9;
constexpr int SunSlot = 9;
extern long double PlanetRA[PlanetSlotCount + 1];
extern long double PlanetDec[PlanetSlotCount + 1];
extern long double PlanetDistance[PlanetSlotCount + 1];

// The redraw's copy of the position it is placing (hours, degrees), kept while ObjectRA
// and ObjectDec go through "WysAzy"; Button83Click writes the Sun's.
extern long double DrawnObjectRA;
extern long double DrawnObjectDec;

// The Sun at the start of the redraw (hours, degrees), and its declination as the Sun's
// layer and the tables that step the Sun leave it (degrees).
extern long double SunEqRA;
extern long double SunEqDec;
extern double SunDec;
