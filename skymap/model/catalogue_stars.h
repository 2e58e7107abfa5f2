// The star-like catalogue layers of the sky map, without the canvas: galaxy clusters,
// variable stars (with the texts of the Mira list), double stars, pulsars and carbon stars.
//
// Each file is decoded once when first needed and again only when it changes on disk
// (skymap::CachedFileLines); the variable stars and pulsars are read with the catalogue
// readers the searches use (state/catalogue_files.h). Positions are J2000 and go
// through the displayed sky frame like the stars. While the scale is below PulsarMinScale
// the layers compute nothing; otherwise objects that cannot reach the map are passed over
// before they are placed. A line that does not decode raises its conversion error when the
// layer comes to it, so the layer stops there as it would when reading the file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/catalogue_lines.h"
#include "skymap/model/grids.h"
#include "skymap/model/redraw_state.h"

namespace skymap {

// What the canvas paints for one object: an outline drawn as one polyline, strokes, and
// labels (size 8, over a clear brush).
struct TMarkItem {
    TMapPoint P;
    std::vector<TMapPoint> Outline;
    std::vector<TSegment> Strokes;
    std::vector<TLabel> Labels;
};

// --- galaxy clusters ("./gromady_galaktyk.txt", "./gromady_galaktyk_eng.txt") ----------
struct TGalaxyCluster {
    long double RaHours = 0, DecDegrees = 0, SizeArcmin = 0;
    std::string Name;  // columns 24-49
    std::string Error;
};
TGalaxyCluster DecodeGalaxyClusterLine(std::string_view line);
// Round(size x 0.5 x PixelsPerArcmin), at least 10.
int32_t GalaxyClusterRadius(long double sizeArcmin);
// The octagon of radius r (corners at 0.7 r on the diagonals), closed.
std::vector<TMapPoint> Octagon(TMapPoint p, int32_t r);
std::vector<TMarkItem> ComputeGalaxyClusters(const TPickPoint& pick);
std::vector<TMarkItem> ComputeGalaxyClusters(const sky::TSkyFrame& frame, const TPickPoint& pick);  // through a frame

// --- variable stars ("./gw_zmienne_ssw.txt") ---------------------------------------------
// The magnitude field, columns 49-54, cut at its last blanks and colons. A field with nothing
// left raises EConvertError.
long double VariableMagnitude(std::string_view line);
// Whether the type text from column 30 begins with the filter (an empty filter shows all).
bool VariableTypeShown(std::string_view line, std::string_view filter);
// The text the Mira list adds to a Mira star (type "M "): columns 47-64 of the last list line
// whose name, columns 1-7, is the star's, or whose name with the blank before the
// constellation dropped (two blanks for a one-letter designation) begins like the star's
// first six characters. Empty for a star without such a line.
std::string MiraExtraText(std::string_view star, const TLineTable& miras, int32_t miraCount);
// The triangle of the symbol, closed.
std::vector<TMapPoint> VariableTriangle(TMapPoint p);
// The mark of the star a search by name found (FoundVariableStarKey), drawn round its triangle.
std::vector<TSegment> FoundStarRing(TMapPoint p);
std::vector<TMarkItem> ComputeVariableStars(const TPickPoint& pick);
std::vector<TMarkItem> ComputeVariableStars(const sky::TSkyFrame& frame, const TPickPoint& pick);  // through a frame

// --- double stars ("./gw_podw_struve.txt") -----------------------------------------------
struct TDoubleStar {
    long double RaHours = 0, DecDegrees = 0;
    long double Separation = 0;  // arc seconds: the second value when present
    long double MagA = 120, MagB = 220;
    std::string Label;           // separation, magnitudes
    std::string Error;
};
TDoubleStar DecodeDoubleStarLine(std::string_view line);
// The limits and filters of the limits panel (edges included).
bool DoubleStarShown(const TDoubleStar& star);
// Four strokes pointing at the star from the corners of a 20-pixel square.
std::vector<TSegment> DoubleStarStrokes(TMapPoint p);
std::vector<TMarkItem> ComputeDoubleStars(const TPickPoint& pick);
std::vector<TMarkItem> ComputeDoubleStars(const sky::TSkyFrame& frame, const TPickPoint& pick);  // through a frame

// --- pulsars ("./pulsary.txt") and carbon stars ("./carbon.txt") --------------------------
// Three spokes of 11 pixels, pen width 2.
std::vector<TSegment> PulsarSpokes(TMapPoint p);
// Pulsars are listed by their distance from the last information click, whatever the pick.
std::vector<TMarkItem> ComputePulsars();
std::vector<TMarkItem> ComputePulsars(const sky::TSkyFrame& frame);  // through a frame
struct TCarbonStar {
    long double RaHours = 0, DecDegrees = 0, Magnitude = 0;
    std::string Error;
};
TCarbonStar DecodeCarbonStarLine(std::string_view line);
// The pentagon of radius 8, vertex up, closed.
std::vector<TMapPoint> CarbonPentagon(TMapPoint p);
std::vector<TMarkItem> ComputeCarbonStars(const TPickPoint& pick);
std::vector<TMarkItem> ComputeCarbonStars(const sky::TSkyFrame& frame, const TPickPoint& pick);  // through a frame

}  // namespace skymap
