// Apparent places of the Sun, the Moon, the planets and Pluto for an observer: the series
// evaluated at terrestrial time, light time, the annual aberration from the Earth's
// velocity, and the observer's place on the Earth taken by vectors. The results are
// directions in J2000 axes (the frame of core/sky_frame.h turns them to the sky of date).
// Pure functions: safe on several threads at once.
#pragma once
#include "core/moon_theory.h"
#include "core/sky_frame.h"

namespace sky {

// Body numbers: those of the body dispatcher (core/body_dispatcher.h, 1 Mercury .. 9 Pluto,
// the Earth excluded), and these two.
constexpr int BodySunNumber = 0;
constexpr int BodyMoonNumber = 10;

constexpr double KmPerAU = 149597870.7;
constexpr double LightAUPerDay = 173.1446326846693;

// Heliocentric position (AU, J2000 equator) of body 1..9 at jdTT; the Sun gives zero.
TVec3 HeliocentricJ2000(int body, double jdTT);

// The Earth's heliocentric position (AU) and velocity (AU per day), J2000 equator.
struct TEarthState {
    double TT = 0;
    TVec3 Position{};
    TVec3 Velocity{};
};
TEarthState EarthStateAt(double jdTT);

// The Moon's geocentric position, km, J2000 equator, at jdTT (geometric).
TVec3 MoonGeocentricJ2000Km(double jdTT);
// The same with the series' quick sines (core/moon_theory.h), not kept between calls: for the
// nodes of the fitted positions.
TVec3 QuickMoonGeocentricJ2000Km(double jdTT);
// The same at several instants at once, each place the same to the bit as that instant's alone.
void QuickMoonGeocentricJ2000Km(const double (&jdTT)[LunarLanes], TVec3 (&places)[LunarLanes]);

struct TApparentPlace {
    // Astrometric: light time and the observer's place, not the aberration (the frame adds
    // it); the place the rest of the program keeps and passes to the frame.
    TVec3 Astrometric{1, 0, 0};
    TVec3 Direction{1, 0, 0};     // unit vector, J2000 axes: apparent, topocentric
    double Distance = 0;          // AU (the Moon: km), from the observer
    TVec3 GeocentricDirection{1, 0, 0};  // the same from the Earth's centre
    double GeocentricDistance = 0;       // AU (the Moon: km)
};

// The apparent place of a body seen from the frame's site at the frame's instant. `earth`
// must be EarthStateAt(frame.Instant().TT) (it is shared by the bodies of one instant).
TApparentPlace ApparentPlace(int body, const TSkyFrame& frame, const TEarthState& earth);
TApparentPlace ApparentPlace(int body, const TSkyFrame& frame);

// The positions tables and searches take: the series themselves (FullSeries) or a fit of
// them (core/fitted_positions.h).
class TPositionSource {
public:
    virtual ~TPositionSource() = default;
    // HeliocentricJ2000 above.
    virtual TVec3 Heliocentric(int body, double jdTT) const;
    // MoonGeocentricJ2000Km above.
    virtual TVec3 MoonKm(double jdTT) const;
    // VsopHeliocentric of core/body_dispatcher.h: ecliptic and equinox J2000, the instant as given.
    virtual void Ecliptic(int body, long double jd, long double& x, long double& y, long double& z) const;
};
const TPositionSource& FullSeries();

// EarthStateAt and ApparentPlace with the positions of a source.
TEarthState EarthStateAt(double jdTT, const TPositionSource& source);
TApparentPlace ApparentPlace(int body, const TSkyFrame& frame, const TEarthState& earth, const TPositionSource& source);

// Ecliptic and equinox J2000 (of the series) to the J2000 equator.
TVec3 EquatorialFromEclipticJ2000(double x, double y, double z);

// The annual aberration of a unit direction for an observer moving at `velocity` (AU/day).
TVec3 Aberrated(const TVec3& direction, const TVec3& velocity);

}  // namespace sky
