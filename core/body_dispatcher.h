// The body dispatcher: the heliocentric position of a major body by its number.
// Positions are rectangular X, Y, Z in AU, referred to the dynamical ecliptic and
// equinox J2000; the origin is the Sun.
#pragma once
#include <cstdint>

// A heliocentric rectangular position, AU.
struct TXYZ {
    long double X = 0.0L;
    long double Y = 0.0L;
    long double Z = 0.0L;
};

// The callers' results: the Earth (body 3) is computed into EarthXYZ, any other body
// into BodyXYZ, both for the same instant, the Earth first.
extern TXYZ EarthXYZ;
extern TXYZ BodyXYZ;

// Body numbers of VsopHeliocentric.
enum : int32_t {
    BodyMercury = 1,
    BodyVenus = 2,
    BodyEarth = 3,
    BodyMars = 4,
    BodyJupiter = 5,
    BodySaturn = 6,
    BodyUranus = 7,
    BodyNeptune = 8,
    BodyPluto = 9,
};

// X, Y, Z of body 1 (Mercury) to 8 (Neptune) from the VSOP87 version A series, of body
// 9 from the Pluto series, for the Julian day JD as given (callers pass CurrentJD, UT,
// without delta T). Any other body number gives the zero vector, the Sun's own place.
// X, Y and Z are always written; nothing else is touched and nothing is kept.
void VsopHeliocentric(int32_t Body, long double JD, long double& X, long double& Y, long double& Z);

// The planet wrappers: T = (JD - 2451545) / 365250 in Julian millennia, then the planet's
// X, Y and Z routines in that order with the same T.
void VsopMercury(long double& X, long double& Y, long double& Z, long double JD);
void VsopVenus(long double& X, long double& Y, long double& Z, long double JD);
void VsopEarth(long double& X, long double& Y, long double& Z, long double JD);
void VsopMars(long double& X, long double& Y, long double& Z, long double JD);
void VsopJupiter(long double& X, long double& Y, long double& Z, long double JD);
void VsopSaturn(long double& X, long double& Y, long double& Z, long double JD);
void VsopUranus(long double& X, long double& Y, long double& Z, long double JD);
void VsopNeptune(long double& X, long double& Y, long double& Z, long double JD);
