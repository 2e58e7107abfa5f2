// The chart's deep-sky layer as plain values the canvas paints in order: for every object of
// the deep-sky label file inside the page, the symbol of its kind and its labels, then the
// star-like objects and the galaxy clusters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chart/model/dso_labels.h"
#include "chart/model/first_layers.h"
#include "chart/model/projection.h"

namespace chart {

// The generator's controls the layer reads.
struct TDeepSkyOptions {
    bool Objects = false;         // CheckBox7 "Mess NGC IC"
    bool NgcIc = false;           // CheckBox5 "NGC, IC"
    bool StarLike = false;        // CheckBox16 "Obiekty gwiazdowe"
    bool GalaxyClusters = false;  // CheckBox45 "Gromady galaktyk"
    bool Labels = false;          // CheckBox18 "Opisy obiektów NGC, IC i Messiera"
    bool CaldwellOnly = false;    // CheckBox51 "Opisy tylko obiektów Caldwella"
    bool Fills = false;           // CheckBox39 "Kolorowe wypełnienia"
    int32_t GalaxyLimit = 0, GlobularLimit = 0, OpenLimit = 0, NebulaLimit = 0, RemnantLimit = 0;
    int32_t GalaxyMin = 0, GlobularMin = 0, OpenMin = 0, PlanetaryMin = 0;
    std::string Language = "polski";  // of the Hyades' Caldwell label
    static TDeepSkyOptions FromSettings(const TMapSettings& settings);
    // The file is read at all only with one of these on.
    bool ReadsFile() const { return Objects || StarLike; }
};

enum class TDsoSymbol {
    Galaxy,          // single pixels of the turned ellipse
    CrossedCircle,   // globular cluster
    Circle,          // open cluster, planetary nebula, supernova remnant
    Square,          // bright and dark nebulae
    StarMark,        // eight rays of a star-like object
    Octagon,         // galaxy cluster
};

struct TDsoLabel {
    int32_t Colour = 0;  // colour table entry
    TChartLabel Text;
};

struct TDsoMark {
    TChartPoint P;
    TDsoSymbol Symbol = TDsoSymbol::Circle;
    bool Drawn = false;    // the symbol is drawn (labels may stand without it)
    int32_t Pen = 0;       // outline entry
    int32_t Fill = 0;      // fill entry, 0 for a clear brush
    int32_t R = 0;         // radius of the round and square symbols, half-size of the octagon
    std::vector<TChartPoint> Pixels;  // the galaxy's outline, or the octagon's corners
    bool SmallFont = false;           // labels in the small-asterism font size
    long double Magnitude = 0;        // the record's
    std::vector<TDsoLabel> Labels;
};

// The layer for the records of the label file. Every object is labelled with its own
// offsets; a label offset that is not a number raises the conversion error.
std::vector<TDsoMark> DeepSkyLayer(const TChartParams& chart, const TPageRect& page,
                                   const std::vector<TDsoLabelRecord>& records, const TDeepSkyOptions& options,
                                   long double pi);

// The pixels of a galaxy's outline: half-axes w (across) and h, the major axis turned by the
// position angle (0 upright, 90 level), one pixel every 0.01 radian of the walk.
std::vector<TChartPoint> GalaxyOutline(TChartPoint centre, int32_t w, int32_t h, long double positionAngle,
                                       long double pi);

}  // namespace chart
