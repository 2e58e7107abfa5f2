// The lunar solution ELP/MPP02 (Chapront and Francou, 2003) with its constants fitted to
// the JPL ephemeris DE405, truncated to 4,862 terms. The tables are generated into
// core/elpmpp02_terms.cpp by tools/elpmpp02/generate.py.
//
// With T in Julian centuries of terrestrial time from J2000.0, each series is
//   S(T) = sum over k of T^k * sum over the terms of power k of A * sin(phi(T)),
//   phi(T) = phi0 + phi1*T + phi2*T^2 + phi3*T^3 + phi4*T^4 (radians).
// Longitude = W1(T) + S_L(T)" and latitude = S_B(T)", both on the mean ecliptic and
// equinox of J2000.0; distance = S_R(T) km.
#pragma once
#include <cstdint>

struct TElpTerm {
    double Amplitude;  // arc seconds (longitude, latitude) or kilometres (distance)
    double Phase[5];   // phi0 .. phi4, radians
};

// The terms of one power of T in one series.
struct TElpBlock {
    const TElpTerm* Terms;
    int32_t Count;
};

constexpr int ElpPowerCount = 4;  // powers 0 to 3 of T

extern const double ElpMeanLongitude[5];  // W1: c0 .. c4, radians
extern const TElpBlock ElpLongitudeSeries[ElpPowerCount];
extern const TElpBlock ElpLatitudeSeries[ElpPowerCount];
extern const TElpBlock ElpDistanceSeries[ElpPowerCount];
