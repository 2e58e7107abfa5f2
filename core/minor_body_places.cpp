#include "core/minor_body_places.h"

#include <cmath>
#include <limits>

#include "core/apparent_places.h"
#include "core/orbits.h"
#include "core/orbit_files.h"

namespace sky {
namespace {

// The J2000 ecliptic of the element files (obliquity 84381.448").
constexpr double OrbitObliquity = 84381.448 / 206264.80624709636;
// The Earth's greatest distance from the Sun with room for the site (AU).
constexpr double EarthFarthest = 1.02;
// The sidereal year of the comets' mean motion (days).
constexpr long double SiderealYear = 365.25636L;

TVec3 Difference(const TVec3& a, const TVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// Observer to body at the light-time instant: one pass, the observer kept.
template <typename Heliocentric>
TMinorBodyPlace Place(const TObserverState& observer, Heliocentric at) {
    TMinorBodyPlace p;
    TVec3 ecl;
    if (!at(observer.TT, ecl)) return p;
    const double firstDistance = Length(Difference(EquatorialFromOrbitEcliptic(ecl), observer.Position));
    if (!at(observer.TT - firstDistance / LightAUPerDay, ecl)) return p;
    const TVec3 geo = Difference(EquatorialFromOrbitEcliptic(ecl), observer.Position);
    p.Distance = Length(geo);
    p.SunDistance = Length(ecl);
    if (!(p.Distance > 0) || !std::isfinite(p.Distance)) return p;
    p.Astrometric = Normalised(geo);
    const TRaDec radec = RaDecFromVector(p.Astrometric);
    p.RaHours = radec.RaHours;
    p.DecDegrees = radec.DecDegrees;
    p.HeliocentricEcliptic = ecl;
    p.Positioned = true;
    return p;
}

}  // namespace

TVec3 EquatorialFromOrbitEcliptic(const TVec3& v) {
    static const double c = std::cos(OrbitObliquity), s = std::sin(OrbitObliquity);
    return {v[0], c * v[1] - s * v[2], s * v[1] + c * v[2]};
}

TVec3 OrbitEclipticFromEquatorial(const TVec3& v) {
    static const double c = std::cos(OrbitObliquity), s = std::sin(OrbitObliquity);
    return {v[0], c * v[1] + s * v[2], -s * v[1] + c * v[2]};
}

TObserverState ObserverOf(const TSkyFrame& frame, const TVec3& earthPosition) {
    const TVec3 site = frame.ObserverJ2000Km();
    return {frame.Instant().TT,
            {earthPosition[0] + site[0] / KmPerAU, earthPosition[1] + site[1] / KmPerAU,
             earthPosition[2] + site[2] / KmPerAU}};
}

TObserverState GeocentreOf(double tt, const TVec3& earthPosition) { return {tt, earthPosition}; }

bool AsteroidHeliocentric(const TMinorBodyElements& a, double tt, TVec3& ecl) {
    // The mean anomaly from the epoch (terrestrial time), not reduced to one turn.
    const long double M = a.MeanAnomaly + static_cast<long double>(a.MeanMotion) * (tt - 2400000.5L - a.EpochMJD);
    long double x, y, z;
    if (!EllipticPosition(x, y, z, M, a.SemiMajorAxis, a.Eccentricity, a.Inclination, a.ArgPerihelion, a.Node))
        return false;
    ecl = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
    return true;
}

TCometOrbit CometOrbitOf(const TCometElements& c) {
    if (c.Errors != 0 || !(c.Eccentricity > 0)) return TCometOrbit::None;
    return c.Eccentricity < 0.99 ? TCometOrbit::Elliptic : TCometOrbit::NearParabolic;
}

bool CometHeliocentric(const TCometElements& c, double tt, TVec3& ecl) {
    const TCometOrbit orbit = CometOrbitOf(c);
    if (orbit == TCometOrbit::None) return false;
    const long double e = c.Eccentricity, q = c.PerihelionDistance;
    const long double sincePerihelion = tt - c.PerihelionJD;
    // The ellipse by the mean motion of a period of a^1.5 sidereal years.
    auto ellipse = [&](long double& x, long double& y, long double& z) {
        const long double a = q / (1.0L - e);
        const long double period = a * std::sqrt(a);  // a^1.5 years
        const long double M = 2.0L * 3.14159265358979323846L * sincePerihelion / period / SiderealYear;
        return EllipticPosition(x, y, z, M, a, e, c.Inclination, c.ArgPerihelion, c.Node);
    };
    long double x, y, z;
    bool ok;
    if (orbit == TCometOrbit::Elliptic) {
        ok = ellipse(x, y, z);
    } else {
        ok = NearParabolicPosition(x, y, z, q, e, sincePerihelion, c.ArgPerihelion, c.Node, c.Inclination);
        // Far from perihelion the near-parabolic series does not settle: the conic's own
        // Kepler equation places the comet there.
        if (!ok && e < 1) ok = ellipse(x, y, z);
        if (!ok && e > 1) ok = HyperbolicPosition(x, y, z, q, e, sincePerihelion, c.ArgPerihelion, c.Node, c.Inclination);
    }
    if (!ok) return false;
    ecl = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
    return true;
}

TMinorBodyPlace AsteroidPlace(const TMinorBodyElements& a, const TObserverState& observer) {
    TMinorBodyPlace p =
        Place(observer, [&a](double tt, TVec3& ecl) { return AsteroidHeliocentric(a, tt, ecl); });
    if (p.Positioned)
        p.Magnitude = static_cast<double>(
            AsteroidMagnitudeHG(Length(observer.Position), p.SunDistance, p.Distance, a.H, a.G));
    return p;
}

TMinorBodyPlace CometPlace(const TCometElements& c, const TObserverState& observer) {
    TMinorBodyPlace p = Place(observer, [&c](double tt, TVec3& ecl) { return CometHeliocentric(c, tt, ecl); });
    if (p.Positioned) p.Magnitude = c.H + 5.0 * std::log10(p.Distance) + 2.5 * c.K * std::log10(p.SunDistance);
    return p;
}

double AsteroidBrightestMagnitude(const TMinorBodyElements& a) {
    const double q = a.SemiMajorAxis * (1.0 - a.Eccentricity);
    if (!(q > EarthFarthest) || !(a.G >= 0 && a.G <= 1)) return -std::numeric_limits<double>::infinity();
    // r >= q and Delta >= r - R; r (r - R) grows with r, and the phase term is never
    // brighter than at opposition.
    return a.H + 5.0 * std::log10(q * (q - EarthFarthest));
}

}  // namespace sky
