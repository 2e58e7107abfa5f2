// Pluto's heliocentric rectangular position, ecliptic and equinox J2000, in AU.
#pragma once

// X, Y, Z of Pluto for the Julian day JD (terrestrial time). The previous contents of X, Y, Z
// are not used. The series is laid out for 1700 to 2100; from 2100 on the place comes from a
// table fitted to a numerical theory (core/pluto_table.h), which takes over smoothly during the
// series' last five years.
void PlutoHeliocentric(long double& X, long double& Y, long double& Z, long double JD);

// The same place referred to the mean equator and equinox of J2000.
void PlutoEquatorial(long double& X, long double& Y, long double& Z, long double JD);

// The end of the series' interval and the start of the hand-over to the table.
constexpr long double PlutoSeriesEndJD = 2488092.5L;
constexpr long double PlutoBlendStartJD = PlutoSeriesEndJD - 1826.25L;
