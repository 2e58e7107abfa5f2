// Jupiter's four large moons and the tilt of Saturn's ring plane, both for CurrentJD (UT,
// without delta T), by the low-accuracy published formulas.
#pragma once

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
