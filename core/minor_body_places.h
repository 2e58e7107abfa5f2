// Places of asteroids and comets from their orbital elements, on the program's one path of
// positions: the heliocentric position on the orbit (core/orbits.h) at terrestrial time,
// one light-time pass with the observer kept where it is, and the astrometric direction in
// J2000 equatorial axes, which the sky frame (core/sky_frame.h) turns into the apparent
// altitude and azimuth as it does for the stars and the planets.
//
// Pure functions of small values: one observer position serves every body of an instant,
// so a redraw or a search computes the Earth once and may place bodies on several threads.
#pragma once
#include "core/orbit_files.h"
#include "core/sky_frame.h"

namespace sky {

// Where the bodies are seen from at one instant: the terrestrial time and the observer's
// heliocentric position (AU, J2000 equator): the Earth's centre, or the Earth's centre plus
// the site.
struct TObserverState {
    double TT = J2000JD;
    TVec3 Position{};
};

struct TMinorBodyPlace {
    bool Positioned = false;      // false: no position (the orbit could not be solved)
    TVec3 Astrometric{1, 0, 0};   // unit vector, J2000 equator, light time applied
    double RaHours = 0;           // the same as right ascension 0..24 and declination
    double DecDegrees = 0;
    double Distance = 0;          // from the observer, AU
    double SunDistance = 0;       // r, AU
    double Magnitude = 0;
    TVec3 HeliocentricEcliptic{}; // AU, ecliptic and equinox J2000, at the light-time instant
};

// The ecliptic of the element files to the J2000 equator and back.
TVec3 EquatorialFromOrbitEcliptic(const TVec3& ecliptic);
TVec3 OrbitEclipticFromEquatorial(const TVec3& equatorial);

// The observer's state for a frame (the site included) and for the Earth's centre.
TObserverState ObserverOf(const TSkyFrame& frame, const TVec3& earthPosition);
TObserverState GeocentreOf(double tt, const TVec3& earthPosition);

// How a comet is placed: its eccentricity below 0.99 on the ellipse, from 0.99 on by the
// near-parabolic series (hyperbolic orbits included; where the series does not settle, far
// from perihelion, by Kepler's equation of the ellipse or hyperbola); a line that does not
// convert or an eccentricity of 0 or less not at all.
enum class TCometOrbit { None, Elliptic, NearParabolic };
TCometOrbit CometOrbitOf(const TCometElements& c);

// Heliocentric position (AU, ecliptic J2000) of an asteroid or a comet at a terrestrial time;
// false when the orbit cannot be solved there.
bool AsteroidHeliocentric(const TMinorBodyElements& a, double tt, TVec3& ecliptic);
bool CometHeliocentric(const TCometElements& c, double tt, TVec3& ecliptic);

// The place of an asteroid (magnitude in the H, G system; 99.9 beyond a phase angle of
// 2.1 rad) and of a comet (H + 5 log Delta + 2.5 K log r). A comet line with conversion
// errors, an eccentricity of 0 or less, or an orbit no method solves (a perihelion distance
// of 0 or less, say) gives Positioned = false.
TMinorBodyPlace AsteroidPlace(const TMinorBodyElements& a, const TObserverState& observer);
TMinorBodyPlace CometPlace(const TCometElements& c, const TObserverState& observer);

// The brightest magnitude an asteroid can ever reach seen from within the Earth's orbit: a
// lower bound of every magnitude AsteroidPlace gives. -infinity when no bound holds (a
// perihelion near or inside the Earth's orbit, a slope outside 0..1).
double AsteroidBrightestMagnitude(const TMinorBodyElements& a);

}  // namespace sky
