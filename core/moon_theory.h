// The Moon's geocentric position from the lunar solution ELP/MPP02 (fitted to DE405,
// core/elpmpp02_terms.h): ecliptic longitude of the mean equinox of date and latitude,
// horizontal parallax, and right ascension and declination of the true equator and
// equinox of date. One instant at a time; results in the globals below.
#pragma once

// Julian centuries of terrestrial time from J2000.0 of the last position.
extern double LunarCenturies;

// The three series sums of the last position: longitude (arc seconds, the periodic
// part added to the mean longitude W1), distance (km), latitude (arc seconds).
constexpr int LunarSumLongitude = 0;
constexpr int LunarSumDistance = 1;
constexpr int LunarSumLatitude = 2;
extern double LunarSums[3];

// Results of MoonPosition, radians.
extern double LunarLongitude;  // ecliptic longitude, mean equinox of date, light time applied
extern double LunarLatitude;   // ecliptic latitude
extern double LunarParallax;   // equatorial horizontal parallax, asin(6378.14 km / distance)
extern double LunarRA;         // right ascension, true equator and equinox of date, [0, 2 pi)
extern double LunarDec;        // declination, true equator and equinox of date

// Geometric place at jd (terrestrial time): longitude referred to the mean equinox of date
// and latitude in degrees, distance in km. Sets LunarCenturies and LunarSums.
void LunarGeometricPlace(double jd, double& longitude, double& latitude, double& distance);
// The same without touching the globals (safe on several threads); the three sums go to
// `sums` when it is given.
void LunarGeometricPlaceOf(double jd, double& longitude, double& latitude, double& distance,
                           double* sums = nullptr);

// Geometric place at jd (terrestrial time) on the theory's own reference, the mean ecliptic
// and equinox of J2000: longitude and latitude in degrees, distance in km. No globals.
// `quick`: the terms' sines from series/quick_trig.h instead of the C library's (within a
// few units in the last place of each, some 1e-12 km and 1e-10" in all), for the many
// evaluations of the fitted positions.
void LunarPlaceJ2000(double jd, double& longitude, double& latitude, double& distance, bool quick = false);
// LunarPlaceJ2000 with `quick` for several instants at once, each result the same to the bit
// as that instant's alone, in a fraction of the time of one call per instant.
constexpr int LunarLanes = 4;
void QuickLunarPlacesJ2000(const double (&jd)[LunarLanes], double (&longitude)[LunarLanes],
                           double (&latitude)[LunarLanes], double (&distance)[LunarLanes]);

// The Moon at jd (terrestrial time). Needs SinMeanObliquity and CosMeanObliquity of the
// same instant (core/nutation.h); rotates through NutateVector, which refreshes them.
void MoonPosition(double jd);
