// The chart's Sun, Moon and planets and its object cross as plain values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chart/model/first_layers.h"
#include "chart/model/projection.h"

namespace chart {

// A body inside the page: its disc of half-size `Half` in colour table entry `Entry`
// (Saturn also its ring), and its name's offsets (written at x - X, y + Y).
struct TBodyMark {
    int32_t Entry = 0;
    TChartPoint P;
    int32_t Half = 0;
    bool Ring = false;
    int32_t LabelOffsetX = 0;
    int32_t LabelOffsetY = 0;
    const char* Name = "";
};
// Saturn's ring about `p` for the planet size P.
struct TRingBox {
    int32_t X1, Y1, X2, Y2;
};
TRingBox SaturnRing(TChartPoint p, int32_t planetSize);

// The half-size of the Sun's or the Moon's disc from its apparent diameter (degrees) on a
// chart `rangeHours` wide: never below 20.
int32_t SunMoonHalfSize(long double diameterDegrees, long double rangeHours);

// Where the bodies stand (hours, degrees) and the two distances that size the Sun and the
// Moon. Mercury and Venus are left out while PlanetDistance puts them 1 AU or farther.
struct TBodyPlaces {
    long double SunRA = 0, SunDec = 0;
    long double MoonRA = 0, MoonDec = 0;
    long double SunDistanceAU = 1;
    long double MoonDistanceKm = 384400;
};
// The bodies in drawing order (Mercury .. Pluto, the Sun, Mercury and Venus again over the
// Sun's disc, the Moon), those inside the page only, with the planet size P; the planets
// from PlanetRA, PlanetDec and PlanetDistance.
std::vector<TBodyMark> BodyLayer(const TChartParams& chart, const TPageRect& page, int32_t planetSize,
                                 const TBodyPlaces& places, long double pi);

// The object cross: four strokes from 30 to 15 pixels off the point, each drawn from its outer end.
std::vector<TChartSegment> ObjectCross(TChartPoint p);

}  // namespace chart
