/*
 * Works out which of the Sun, Moon and planets fall on the page, and how large and where each is
 * to be marked, without drawing anything. BodyLayer turns the distances of the Sun and Moon into
 * apparent diameters and then disc sizes, walks a fixed table of bodies, projects each position
 * and keeps those inside the page. The table's order is the drawing order, so a later mark covers
 * an earlier one. Planet positions come from global arrays that must be filled beforehand.
 */
#include "chart/model/body_layers.h"

#include <cmath>

#include "core/moon_sun_altitude.h"
#include "vcl/runtime/numtext.h"

namespace chart {

namespace {

int32_t RoundBody(long double x) { return static_cast<int32_t>(vcl::Round(x)); }

constexpr long double SunDiameterKm = 1392000.0L;
constexpr long double MoonDiameterKm = 3470.0L;
constexpr long double AstronomicalUnitKm = 149597870.691L;

// One row of the body table. The slot selects both the source of the position and the sizing rule;
// the other numbers are pixel adjustments for that body.
struct TBodyKind {
    int slot;  // PlanetRA slot 1..8; 0 the Moon, 9 the Sun
    int32_t entry;
    int32_t halfExtra;  // h = P + halfExtra for the planets
    int32_t offsetX;
    int32_t offsetYExtra;  // LabelOffsetY = P (planets) or R (Sun, Moon) + offsetYExtra
    const char* name;
};
// Named because both appear twice in the table, once before the Sun and once after it.
constexpr TBodyKind Mercury{1, 136, 1, 15, 7, "Merkury"}, Venus{2, 137, 2, 5, 8, "Wenus"};
constexpr TBodyKind Bodies[] = {Mercury,
                                Venus,
                                {3, 138, 1, 10, 7, "Mars"},
                                {4, 139, 5, 15, 11, "Jowisz"},
                                {5, 140, 5, 15, 11, "Saturn"},
                                {6, 141, 1, 10, 7, "Uran"},
                                {7, 142, -1, 15, 6, "Neptun"},
                                {8, 143, -1, 15, 6, "Pluton"},
                                {9, 134, 0, 20, 10, "Słońce"},
                                Mercury,
                                Venus,
                                {0, 135, 0, 20, 10, "Księżyc"}};

}  // namespace

// The ring widens with the planet but keeps its height: P = 10 gives 24 pixels to either side and
// 4 above and below.
TRingBox SaturnRing(TChartPoint p, int32_t P) { return {p.X - P - 14, p.Y - 4, p.X + P + 14, p.Y + 4}; }

// The range must be above zero, as it divides. A diameter of 0.53 degrees on a 1-hour chart gives
// 74.5, rounded to 75, and so a half-size of 38; on a 3-hour chart it gives 25, whose half is
// raised to 20.
int32_t SunMoonHalfSize(long double diameter, long double range) {
    const int32_t s = RoundBody(90 / range * (diameter / 0.64L));
    return std::max(RoundBody(s / 2.0L), 20);
}

std::vector<TBodyMark> BodyLayer(const TChartParams& chart, const TPageRect& page, int32_t P,
                                 const TBodyPlaces& places, long double pi) {
    std::vector<TBodyMark> out;
    const long double degrees = 180 / pi;
    // The arctangent of diameter over distance is the apparent angle: at 1 AU the Sun comes to
    // about 0.53 degrees.
    const int32_t sunHalf =
        SunMoonHalfSize(std::atan(SunDiameterKm / (places.SunDistanceAU * AstronomicalUnitKm)) * degrees, chart.Range);
    const int32_t moonHalf =
        SunMoonHalfSize(std::atan(MoonDiameterKm / places.MoonDistanceKm) * degrees, chart.Range);
    for (const TBodyKind& b : Bodies) {
        // The test meets both table rows of the planet, so a near one yields two equal marks and a
        // far one none.
        if ((b.slot == 1 || b.slot == 2) && PlanetDistance[b.slot] >= 1.0L) continue;
        long double ra = 0, dec = 0;
        if (b.slot == 9) {
            ra = places.SunRA;
            dec = places.SunDec;
        } else if (b.slot == 0) {
            ra = places.MoonRA;
            dec = places.MoonDec;
        } else {
            ra = PlanetRA[b.slot];
            dec = PlanetDec[b.slot];
        }
        const TChartPoint p = ProjectChartPoint(chart, ra, dec);
        // The centre alone decides: a disc that would reach into the page from outside is dropped.
        if (!InsidePage(p, page)) continue;
        TBodyMark m;
        m.Entry = b.entry;
        m.P = p;
        m.Ring = b.slot == 5;
        m.Name = b.name;
        m.LabelOffsetX = b.offsetX;
        const int32_t base = b.slot == 9 ? sunHalf : b.slot == 0 ? moonHalf : P;
        // With P = 6, Jupiter gets a half-size of 11 and a label offset of 17. The label offset
        // counts from P, not from the enlarged half-size.
        m.Half = b.slot == 9 || b.slot == 0 ? base : P + b.halfExtra;
        m.LabelOffsetY = base + b.offsetYExtra;
        out.push_back(m);
    }
    return out;
}

// The middle 15 pixels stay free so that the object remains visible. The left and upper strokes
// run towards the point, the right and lower ones away from it.
std::vector<TChartSegment> ObjectCross(TChartPoint p) {
    return {{{p.X - 30, p.Y}, {p.X - 15, p.Y}},
            {{p.X + 15, p.Y}, {p.X + 30, p.Y}},
            {{p.X, p.Y - 30}, {p.X, p.Y - 15}},
            {{p.X, p.Y + 15}, {p.X, p.Y + 30}}};
}

}  // namespace chart
