// Pluto's heliocentric rectangular position, ecliptic and equinox J2000, in AU.
#pragma once

// X, Y, Z of Pluto for the Julian day JD (taken as it comes; the callers pass the
// universal-time day, without delta T). The previous contents of X, Y, Z are not used.
// The series is laid out for 1700 to 2100; outside that interval the same formula is
// evaluated unchanged.
void PlutoHeliocentric(long double& X, long double& Y, long double& Z, long double JD);
