// The page of a printed chart as plain values: the title, footer and centre texts, the
// legend's entries and symbols, the magnitude scale with the star-size rule, and the name of
// the chart file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chart/model/first_layers.h"
#include "chart/model/map_settings.h"

namespace chart {

// The radius of a star disc of magnitude `m` for the star range G, the size factor of the
// brightest stars A and of the faintest B (the three in tenths, as the spins hold them).
int32_t StarSizeRadius(long double m, int32_t rangeTenths, int32_t brightest, int32_t faintest);
// The same with the spins of `settings`.
int32_t StarSizeRadius(long double m, const TMapSettings& settings);
// The disc's width in pixels: twice the radius before it is rounded, so that between two
// whole radii a star gets the odd width (with a deep star range a whole radius takes in
// several magnitudes). 1 and below: one pixel.
int32_t StarSizeDiameter(long double m, const TMapSettings& settings);
// The disc of that width about c: the corners of its ellipse (x1, y1, x2, y2).
struct TDiscCorners {
    int32_t X1, Y1, X2, Y2;
};
TDiscCorners StarDiscCorners(int32_t x, int32_t y, int32_t diameter);

// The title's left edge: 7 pixels a character left of the chart's middle.
int32_t TitleLeft(const std::string& title);
extern const char* const FooterText;  // the program's name line
// The centre's right ascension and (signed) declination lines.
// The chart's centre, with the decimal sign of the language.
std::string CentreRaText(long double raHours, bool english = false);  // "alfa" in Polish, "alpha" in English
std::string CentreDecText(long double decDegrees, bool north, bool english = false);
extern const char* const EpochText;
extern const char* const EpochTextEnglish;

// The block of texts above the page: the title at top - 40, the site and date from top - 65
// and the centre's coordinates from top - 80, each when it is written. It fits when its top
// lies on the bitmap and the title starts on it.
struct TTitleBlock {
    int32_t Top = 0;
    bool Fits = true;
};
TTitleBlock TitleBlock(const TPageRect& page, const std::string& title, bool site, bool centre);

// Legend symbols.
enum class TLegendSymbol {
    GalaxyRing,       // a tilted dotted ellipse of single pixels
    GlobularCluster,  // a circle of radius 7 crossed by a vertical and a horizontal line
    Circle,           // a circle of the entry's radius
    Square,           // a square outline of half-side 12
    VariableStar,     // the variable stars' triangle
    DoubleStar,       // the double stars' open X
    StarGroup,        // a small open X and a plus
    GalaxyCluster,    // an octagon
};
struct TLegendEntry {
    TLegendSymbol Symbol;
    TChartPoint At;
    int32_t Pen = 0;          // colour table entry of the pen
    int32_t Brush = 0;        // colour table entry of a fillable brush; 0 none
    bool Clear = false;       // brush clear before the symbol (else as left, or fillable)
    int32_t Radius = 0;       // circles
    const char* Text = "";
    int32_t TextColour = 0;   // colour table entry of the text; 0 black
    const char* EnglishText = "";
};
// The legend rows under the page, in drawing order.
std::vector<TLegendEntry> LegendEntries(const TPageRect& page);
TChartPoint LegendTextAt(const TLegendEntry& e);

// Symbol geometry, shared with the layers that draw these objects.
// The dotted ellipse of a galaxy: half-axes a and b, tilted by `tilt` radians.
std::vector<TChartPoint> GalaxyRingPixels(TChartPoint centre, int32_t a, int32_t b, long double tilt, long double pi);
// The variable stars' triangle, point up: a closed line of four points.
std::vector<TChartPoint> VariableStarTriangle(TChartPoint p);
// An X of four strokes from `outer` to `inner` pixels off the centre, which stays open.
std::vector<TChartSegment> OpenCross(TChartPoint p, int32_t outer, int32_t inner);
// A plus of four strokes from 10 to 6 pixels off the centre.
std::vector<TChartSegment> OpenPlus(TChartPoint p);
// The galaxy clusters' octagon: a closed line of nine points.
std::vector<TChartPoint> Octagon(TChartPoint p);

// The magnitude scale: a black disc for each whole magnitude from 0 to the star range (at
// most 12) and its caption above it.
struct TMagnitudeStep {
    TChartPoint Centre;
    int32_t R = 0;
    int32_t Magnitude = 0;
    TChartLabel Caption;
};
std::vector<TMagnitudeStep> MagnitudeScale(const TPageRect& page, int32_t starLimitTenths,
                                           const TMapSettings& settings);

// The chart file: "./" + folder + name + ".bmp", the texts as they stand. The same name
// serves the test for an existing chart, the save and the opener.
std::string ChartFileName(const std::string& folder, const std::string& name);
// The chart file of the settings after its checks: a blank name, or a name that would leave
// the program folder, raises the input/output error.
std::string CheckedChartFileName(const TMapSettings& settings);

}  // namespace chart
