// The deep-sky catalogue layers of the sky map, without the canvas: NGC and IC (SAC-format
// lines), the Palomar globular clusters, the Collinder and Melotte open clusters, the
// Herschel 400 and the dark nebulae. Each object that is bright enough and of a wanted kind
// is placed, tested against the horizon, the scale and the map, and given a symbol of its
// class sized from its apparent size at the current zoom, a label and its information lines.
//
// The NGC and IC objects come from the lines the start-up loaded (NgcLines, IcLines), the
// cluster positions from the tables filled at start; the other files are read when first
// needed and kept while they do not change on disk. Parsing happens once per line: a
// redraw only places and draws.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/file_lines.h"
#include "skymap/model/grids.h"
#include "skymap/model/planets.h"
#include "skymap/model/star_cull.h"

// Classes of deep-sky objects.
enum TDsoClass : int32_t {
    DsoGalaxy = 1,
    DsoGlobularCluster = 2,
    DsoOpenCluster = 3,
    DsoBrightNebula = 4,
    DsoPlanetaryNebula = 5,
    DsoDarkNebula = 6,
    DsoSupernovaRemnant = 7,
    DsoOther = 8,
};

namespace skymap {

// The cached lines of a data file (state/file_lines.h).
using state::TFileLines;
using state::CachedFileLines;

// The class of a five-letter type code; `ic` selects the IC rule for "STAR"/"STER" in the
// last four letters (dark nebula there, "other" elsewhere). Unknown codes are bright nebulae.
int32_t DsoClassOfCode(std::string_view code, bool ic);
// Whether the type switches show a class.
bool DsoClassShown(int32_t dsoClass);

// A size field in arc seconds: the value of the field times 60 for unit "m", as it stands
// for "s", rounded; 0 for a blank field or another unit.
long double SizeArcsec(std::string_view field, char unit);
// Half-size of a symbol in pixels: Round(size" x PixelsPerArcmin / 120), at least 4.
int32_t SymbolHalfSize(long double sizeArcsec);

// One decoded catalogue object. `Error` holds the conversion error of a line that does not
// decode; the layer raises it when it comes to that line.
struct TDsoRecord {
    long double RaHours = 0;
    long double DecDegrees = 0;
    long double Magnitude = 0;
    int32_t Class = DsoBrightNebula;
    long double Major = 0;  // arc seconds
    long double Minor = 0;
    long double PositionAngle = 0;
    sky::TVec3 Unit{1, 0, 0};  // the place as a unit vector
    std::string Label;
    std::string Error;
};
// A SAC line (NGC: blank magnitude 19, "STAR" other; IC: blank magnitude 14, "STAR" dark).
TDsoRecord DecodeSacLine(std::string_view line, bool ic);

// The galaxy ellipse of half-axes w, h at (x, y) for a position angle, turned by the
// direction of the pole on the map (PoleScreenPoint): the 629 pixels of the outline.
std::vector<TMapPoint> GalaxyEllipsePixels(int32_t x, int32_t y, int32_t w, int32_t h, long double positionAngle,
                                           long double threshold);

// What the canvas paints for one object. Class 1 is `Pixels`; 2 a circle with a cross, 3
// and 7 a circle, 4 and 6 a square, 5 a circle with four ticks, 8 a circle of radius 4.
struct TDsoItem {
    TMapPoint P;
    int32_t Class = DsoBrightNebula;
    int32_t R = 4;
    std::vector<TMapPoint> Pixels;
    bool Symbol = true;  // false: labels only
    std::vector<TLabel> Labels;
};
// Primitive shapes of a symbol (circle and square rectangles in Ellipse/Rectangle terms,
// lines), for the canvas and the tests.
struct TSymbolShapes {
    std::vector<TSegment> Lines;
    std::vector<TSegment> Ellipses;    // A, B: the bounding rectangle
    std::vector<TSegment> Rectangles;  // A, B: the rectangle
};
TSymbolShapes SymbolShapes(const TDsoItem& item);

// The layers, in their drawing order. Each returns what to paint and adds its lines; each is
// placed through the frame of the instant and site the map is drawn for (without a frame,
// the displayed sky's).
std::vector<TDsoItem> ComputeNgcLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeNgcLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);
std::vector<TDsoItem> ComputePalomarLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputePalomarLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);
std::vector<TDsoItem> ComputeCollinderLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeCollinderLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);
std::vector<TDsoItem> ComputeMelotteLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeMelotteLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);
std::vector<TDsoItem> ComputeHerschelLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeHerschelLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);
std::vector<TDsoItem> ComputeDarkNebulaLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeDarkNebulaLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);
std::vector<TDsoItem> ComputeIcLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeIcLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);

// Label texts of the cluster catalogues.
std::string CollinderLabel(std::string_view line);  // "Cr " + columns 11-13 without leading zeros
std::string MelotteLabel(std::string_view line);    // "Mel " + columns 1-3 without leading blanks or zeros

// The zoom indicator after the IC layer: pixels per degree in 7 characters, and the width
// of its bar (at most 200).
std::string ZoomIndicatorText(long double scale);
int32_t ZoomIndicatorWidth(long double scale);

// Before an object is placed: true when it cannot be drawn at all, because the scale shows
// no catalogue objects, because it is certainly below the horizon, or because it lies too
// far from the view centre to reach the map. Skipping those changes nothing that is drawn.
class TCataloguePreTest {
public:
    TCataloguePreTest();  // for the displayed instant and site
    explicit TCataloguePreTest(const sky::TSkyFrame& frame);
    bool Skip(long double raHours, long double decDegrees) const;
    // The same for the J2000 unit vector of the place, worked out once with the catalogue.
    bool Skip(const sky::TVec3& unit) const;

private:
    THorizonPreTest below_;
    TStarCull cull_;
};

// Shared by the Messier and Caldwell layers: places an object (the turn included) and tells
// whether it lies on the map at a scale that shows catalogue objects.
// Through the frame of the instant and site the map is drawn for ...
TMapPoint PlaceCatalogueObject(const sky::TSkyFrame& frame, long double raHours, long double decDegrees);
TMapPoint PlaceCatalogueObject(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                               const sky::TVec3& unit);
// ... or through the displayed sky's.
TMapPoint PlaceCatalogueObject(long double raHours, long double decDegrees);
TMapPoint PlaceCatalogueObject(long double raHours, long double decDegrees, const sky::TVec3& unit);
bool CatalogueScaleShown();

}  // namespace skymap
