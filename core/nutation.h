// Almanac routines of the Moon computation: angle helpers, the mean obliquity of the
// ecliptic, precession to J2000.0, the IAU 1980 nutation and the tables of sines and
// cosines of multiple angles that the nutation builds its terms from.
//
// Arithmetic runs in 80-bit extended precision; named intermediate values and results
// are stored as doubles. T is Julian centuries from J2000.0, (JD - 2451545) / 36525.
#pragma once
#include <cstdint>

// pi and its two conversion factors, in extended precision.
constexpr long double AlmanacPi = 3.141592653589793238462643383279502884L;
constexpr long double RadiansPerDegree = AlmanacPi / 180.0L;
constexpr long double RadiansPerArcsecond = AlmanacPi / 648000.0L;

// Rows 0..4, columns 1..8 (column 0 unused): sin(j*a) and cos(j*a) of the angle a last
// given to the row by SinCosMultiples. Scratch shared by the nutation.
constexpr int MultipleRows = 5;
constexpr int MultipleColumns = 8;
extern double SinMultiples[MultipleRows][MultipleColumns + 1];
extern double CosMultiples[MultipleRows][MultipleColumns + 1];

// Sine and cosine of the mean obliquity of the instant last computed (NutateVector and
// the Moon report write them; the Moon's ecliptic-to-equator rotation reads them).
extern double SinMeanObliquity;
extern double CosMeanObliquity;

// IAU 1980 nutation without its first term (argument Omega), terms 2..106 in published
// order: multipliers of l, l', F, D, Omega; sine coefficient of the longitude
// (0.0001") and its rate (0.00001"/century); cosine coefficient of the obliquity
// (0.0001") and its rate (0.00001"/century).
constexpr int NutationTermCount = 105;
extern const int32_t NutationSeries[NutationTermCount][9];

// The angle in degrees less whole turns: in [0, 360), except that an exact negative
// multiple of 360 gives 360.
double NormalizeDegrees(double x);
double DegToRad(double x);
double RadToDeg(double x);
// Arc sine in [-pi/2, pi/2]; arguments at or beyond +-1 give +-pi/2.
double AsinClamped(double x);
// Direction angle of the point (X, Y) in [0, 2 pi); note the abscissa comes first.
double Atan2Positive(double X, double Y);

// Mean obliquity of the ecliptic in degrees: IAU 1976 within two centuries of J2000.0,
// the long-term polynomial beyond.
double Obliquity(double JD);

// Rotates (X, Y, Z), referred to the mean equator and equinox of JD, to J2000.0.
void Precess(double& X, double& Y, double& Z, double JD);

// Fills row Row with the sines and cosines of the multiples 1 .. max(N, 2) of A.
void SinCosMultiples(int32_t Row, int32_t N, double A);

// Nutation in longitude and obliquity in radians (IAU 1980, 106 terms).
void Nutation(double& DeltaPsi, double& DeltaEpsilon, double JD);

// The same nutation on tables of its own: safe to call from several threads at once.
void NutationAngles(double JD, double& DeltaPsi, double& DeltaEpsilon);

// Rotates (X, Y, Z) from the mean to the true equator and equinox of JD; sets
// SinMeanObliquity and CosMeanObliquity for JD.
void NutateVector(double& X, double& Y, double& Z, double JD);
