// Minor-body orbit helpers: asteroids and comets placed from their orbital elements.
//
// Pure routines: each reads only its parameters and writes only its results. Angles are
// radians, distances AU, times days, all in 80-bit extended precision. A position is
// referred to the plane and origin direction of the elements (the element files used by
// the program are ecliptic and equinox J2000), heliocentric, in AU.
//
// Element sets come from outside files, so the solvers end for every input: a set they
// cannot solve (e >= 1 for the ellipse, a value that is not finite, a series that does
// not settle) gives a result the caller can recognise (`false`), never a hang.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Julian day of a calendar date and time. Dates before 1582 October 15 are taken as
// Julian-calendar dates (so 1582 October 5 to 14 fall back on the Julian calendar).
long double CalendarToJD(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute,
                         int32_t Second);

// Modified Julian day at 0h of a Minor Planet Center packed date such as "K24AH"
// (2024 October 17). Century letter I, J or K = 1800, 1900, 2000 plus two digits; any
// other letter leaves the year 0. Month "1".."9", "A".."C"; day "1".."9", "A".."V"; any
// other month or day character gives 0 (the linear day count then reaches back into the
// previous month or year). A century letter followed by a non-digit, or a text shorter
// than five characters, raises vcl::EConvertError.
int32_t PackedEpochToMJD(std::string_view Packed);

// Kepler's equation M = E - e sin E by Newton's method from E = M, to 1e-12 rad.
// E keeps the revolutions of M; Nu (the true anomaly) lies between -pi and pi.
// Returns false, with E and Nu NaN, when there is no elliptic solution: e outside
// [0, 1) or M or e not finite.
bool SolveKepler(long double& E, long double& Nu, long double M, long double e);

// Heliocentric position on an elliptic orbit: mean anomaly M, semi-major axis a,
// eccentricity e, inclination i, argument of perihelion w, longitude of the node node.
// Returns false, with X = Y = Z = 0, when Kepler's equation has no solution.
bool EllipticPosition(long double& X, long double& Y, long double& Z, long double M, long double a,
                      long double e, long double i, long double w, long double node);

// Heliocentric position on a near-parabolic orbit (e >= 0.99, hyperbolic included) by a
// series in (1 - e) / (1 + e): perihelion distance q, eccentricity e, time since
// perihelion dt in days (negative before it), argument of perihelion w, node, inclination i.
// Returns false, with X = Y = Z = 0, when the series or its refinement does not settle
// (far from perihelion on a clearly elliptic orbit) or an input is not usable.
bool NearParabolicPosition(long double& X, long double& Y, long double& Z, long double q,
                           long double e, long double dt, long double w, long double node,
                           long double i);

// Heliocentric position on a hyperbolic orbit (e > 1) by Kepler's equation of the hyperbola,
// e sinh H - H = M with M = k (t - T) / a^1.5, a = q / (e - 1); the arguments as for
// NearParabolicPosition. For comets far from perihelion on clearly hyperbolic orbits, where
// the near-parabolic series does not settle. Returns false, with X = Y = Z = 0, for e <= 1,
// q <= 0 or an input that is not finite.
bool HyperbolicPosition(long double& X, long double& Y, long double& Z, long double q, long double e,
                        long double dt, long double w, long double node, long double i);

// Apparent magnitude in the IAU H, G system from the Sun-Earth distance R, the Sun-body
// distance r and the Earth-body distance Delta. A phase angle over 2.1 rad gives 99.9.
long double AsteroidMagnitudeHG(long double R, long double r, long double Delta, float H, float G);

// Fixed-column cleaners of element files.
std::string StripBlanksAndParens(std::string_view Text);  // without every " ", "(" and ")"
std::string TrimLeadingBlanks(std::string_view Text);     // without the leading blanks
