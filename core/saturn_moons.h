// Saturn's eight classical moons (Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Hyperion,
// Iapetus) by Dourneau's theory in the form Meeus gives it (Astronomical Algorithms, 2nd ed.,
// chapter 46): the apparent rectangular offsets of each moon from Saturn's centre, in Saturn
// equatorial radii, as seen from the Earth.
//
// Axes: X positive to the west (to the right in a normal view of the sky with north up),
// Y positive to the north along the projection of Saturn's pole, Z positive when the moon
// is farther from the Earth than Saturn.
//
// The theory's mean elements are referred to the mean ecliptic and equinox of B1950; Saturn's
// geocentric place comes from the core's VSOP87 (version A) Earth and Saturn with light time,
// carried from J2000 to B1950 with the core's precession. Everything here is a pure function
// of its arguments.
#pragma once
#include <array>
#include <vector>

namespace saturn {

constexpr int MoonCount = 8;

struct TMoonXYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
};
using TMoonPositions = std::array<TMoonXYZ, MoonCount>;  // [0] Mimas .. [7] Iapetus

// Saturn as seen from the Earth at an instant: geocentric ecliptic longitude and latitude
// (radians, mean ecliptic and equinox B1950, light time applied) and distance in AU.
struct TSaturnGeometry {
    double Longitude = 0;
    double Latitude = 0;
    double Distance = 0;
};

// The geometry at a Julian day in terrestrial (dynamical) time.
TSaturnGeometry SaturnGeometryAt(double jde);

// The moons at a Julian day in terrestrial time, for a given geometry of that instant.
TMoonPositions SaturnMoonsAt(double jde, const TSaturnGeometry& geometry);
// The same with the geometry computed for the instant.
TMoonPositions SaturnMoonsAt(double jde);

// The moons at `count` instants in universal time, firstJdUT + k * stepDays (k = 0 ..
// count - 1), each evaluated at its terrestrial time (the core's delta T added). Saturn's
// geometry changes slowly, so it is computed at nodes four days apart and interpolated (cubic)
// between them; the moons' own terms are evaluated at every instant.
std::vector<TMoonPositions> SaturnMoonSeries(double firstJdUT, int count, double stepDays);

}  // namespace saturn
