// Jupiter's four large moons and the tilt of Saturn's ring plane, both for CurrentJD (UT,
// without delta T), by the low-accuracy published formulas; the moons also by the theory of
// their phenomena lists, which the Jupiter picture draws.
#pragma once
#include "core/sky_context.h"

// Io, Europa, Ganymede, Callisto at [1..4] ([0] unused): apparent offsets from Jupiter's
// centre in Jupiter equatorial radii, X along the planet's equator as seen from the Earth,
// Y perpendicular to it.
extern long double GalileanMoonX[5];
extern long double GalileanMoonY[5];
// Jupiter's apparent equatorial radius in arc seconds (98.575 / Earth-Jupiter distance, AU).
extern long double JupiterDiscRadius;

// Saturn's geocentric ecliptic longitude and latitude in degrees (J2000, geometric),
// stored by the sky map redraw for the ring tilt of the next redraw.
struct TSaturnRingInput {
    long double Longitude = 0;
    long double Latitude = 0;
};
extern TSaturnRingInput SaturnRingInput;
// Tilt of Saturn's ring plane towards the Earth, degrees, signed, -90 to 90.
extern long double SaturnRingTilt;

// The same as values for a context's instant (its universal time, as the formulas take it).
struct TGalileanMoons {
    long double X[5] = {}, Y[5] = {};  // [1..4]
    long double JupiterRadius = 0;     // arc seconds
};
TGalileanMoons GalileanMoonsAt(const sky::TSkyContext& sky);
// The same by the theory the phenomena lists come from (core/galilean_phenomena.h: L1.2,
// delta T and the light time applied) for a Julian day in UT: what the Jupiter picture draws.
TGalileanMoons GalileanMoonsOfThePhenomena(double jdUT);
long double SaturnRingTiltAt(const sky::TSkyContext& sky, const TSaturnRingInput& saturn);
