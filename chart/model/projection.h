// The geometry every layer of a printed chart shares: the chart parameters read from the
// generator's settings at the start of a drawing, the projection of a right ascension and
// declination onto the 2000 x 2000 chart (conic or cylindrical, northern or southern), the
// ecliptic-to-equatorial conversion of the ecliptic layer, and the visibility tests.
//
// The chart is drawn with east (growing right ascension) to the left and north up. The conic
// form is polar and distance-true: its pole lies above the chart (north) or below it (south)
// and the centre falls within a pixel of the chart's middle. The cylindrical form has one
// scale, 2000 / (15 * range) pixels per degree, in both directions.
#pragma once
#include <cstdint>
#include <string>

#include "chart/model/map_settings.h"

namespace chart {

constexpr int32_t ChartWidth = 2000;
constexpr int32_t ChartHeight = 2000;

// The parameters of one drawing and the values derived from them.
struct TChartParams {
    long double CentreRA = 0;    // hours
    long double CentreDec = 0;   // degrees, never negative
    bool North = true;           // the hemisphere of the centre ("N"/"S")
    long double Range = 3;       // hours of right ascension across the chart
    bool Conic = false;          // "stożkowe", else "walcowe"
    long double PixelsPerHour = 0;   // cylindrical scale
    long double ConeScale = 0;       // K: the range in degrees of great circle at the centre
    long double PoleDistance = 0;    // P: pixels from the pole to the centre (conic)
    long double SizeScale = 0;       // pixels of symbol half-size per arc second of size
};

// The parameters from the centre, hemisphere, range and projection controls.
TChartParams ChartParameters(const TMapSettings& settings);
// The drawing's start: the parameters, with the centre and range also written to the main
// window's CentreRA, CentreDec and CrossFieldHours, and the range kept as LastChartRange.
TChartParams StartChartParameters(const TMapSettings& settings);

struct TChartPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TChartPoint&, const TChartPoint&) = default;
};

// A right ascension (hours) and declination (degrees, negative south) on the chart; the
// pixel may lie far outside it.
TChartPoint ProjectChartPoint(const TChartParams& chart, long double raHours, long double decDegrees);

// Ecliptic longitude and latitude (degrees) to right ascension (hours, 0 <= ra < 24) and
// declination (degrees) with the obliquity `obliquity` (radians) and `pi` for the degree
// conversions. Longitudes 90, 180, 270 and 360 give 6, 12, 18 and 0 hours exactly.
struct TEquatorial {
    long double RaHours = 0;
    long double DecDegrees = 0;
};
TEquatorial EclipticToEquatorial(long double longitude, long double latitude, long double obliquity, long double pi);
// The generator's conversion step: EclipticLongitudeIn, EclipticLatitudeIn, EclipticObliquity
// and PiConst in, ObjectRA (hours) and ObjectDec (degrees) out.
void Button12Click();

// The visibility tests of the layers.
bool InsidePage(TChartPoint p, const TPageRect& page);          // bounds included
bool StrictlyInsidePage(TChartPoint p, const TPageRect& page);  // bounds excluded
// Strictly inside the chart widened by `margin` on every side.
bool WithinMargin(TChartPoint p, int32_t margin);
// Both coordinates of the step from a to b smaller than `limit`.
bool WithinJump(TChartPoint a, TChartPoint b, int32_t limit);

}  // namespace chart
