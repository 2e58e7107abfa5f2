// The VSOP87A series summed in double precision with a cosine of their own, for work that
// needs many evaluations and no more than 1e-12 AU: the nodes of the fitted positions
// (core/fitted_positions.h). It takes the same terms as the 80-bit routines of series/vsop.h
// and differs from them by the rounding of doubles only (at most a few 1e-13 AU, from the
// terms' arguments of up to some 2000 radians), several times faster. Thread-safe; the double
// tables are made on first use.
#pragma once
#include "series/quick_trig.h"

// Heliocentric X, Y, Z (AU, ecliptic and equinox J2000) of planet 1..8 (Mercury .. Neptune)
// at T Julian millennia from J2000.0. False and zeros for any other number.
bool VsopPlanetDouble(int planet, double T, double& X, double& Y, double& Z);
