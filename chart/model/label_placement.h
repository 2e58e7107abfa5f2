// Where the labels of a printed chart stand: each label is tried first where its layer puts
// it, then on the other sides of its object (right, left, above, below and the four
// diagonals); the first place inside the page that covers no label placed before it and no
// star disc is taken. Where every place covers a star, the places are tried again with the
// discs of the stars fainter than the label's own magnitude given up to it (its text is then
// written on a white ground); a label with no place either way is left out. The labels are
// placed in the order of their priority (the constellation names first, then the objects
// from the brightest), so that a fainter object's label gives way to a brighter one's, and
// of the labels that carry the same key only the first placed is shown.
//
// The boxes are the texts' cells as the canvas measures them; the caller measures them and
// draws the texts where the placement puts them.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "chart/model/map_settings.h"
#include "chart/model/projection.h"
#include "chart/model/star_layers.h"

namespace chart {

// A rectangle of pixels, Left <= x < Right, Top <= y < Bottom.
struct TLabelBox {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TLabelBox&, const TLabelBox&) = default;
};
bool BoxesMeet(const TLabelBox& a, const TLabelBox& b);
// Whether the box covers a pixel of the disc of radius r about c (a disc of radius 0 is
// the one pixel at c).
bool BoxCoversDisc(const TLabelBox& box, TChartPoint c, int32_t r);
// Whether the box lies inside the page, its frame left free.
bool BoxInsidePage(const TLabelBox& box, const TPageRect& page);

// The priorities of the names: the constellations', then the asterisms', before every
// object's magnitude.
constexpr long double ConstellationNamePriority = -100;
constexpr long double AsterismNamePriority = -99;

struct TLabelRequest {
    TChartPoint At;             // the top-left corner the layer gives
    int32_t Width = 0;          // the text's cell
    int32_t Height = 0;
    TChartPoint Object;         // the labelled object's centre (for a name without an object,
    int32_t Clearance = 0;      // the text's own middle and 0); the other places keep this
                                // many pixels from the object's centre, plus LabelGap
    long double Priority = 0;   // smaller first: the object's magnitude
    // A name of a region (a constellation, a large asterism) rather than of a point: when
    // the sides of its middle are taken it is also tried further off, up to four times its
    // width across and sixteen times its height up and down, the nearest place first (in a
    // dense star field that is where a free place may be found).
    bool Region = false;
    // The star discs fainter than this yield to the label when no place clears every disc.
    long double Yield = std::numeric_limits<long double>::infinity();  // none
    // Labels with the same non-empty key name the same thing: one of them is shown.
    std::string Key;
};
constexpr int32_t LabelGap = 3;

struct TLabelPlace {
    bool Shown = false;
    TChartPoint At;  // the top-left corner of the text
    TLabelBox Box;
    bool OverStars = false;  // it covers the discs of fainter stars
};

// The places tried for a label, in order: where its layer puts it, then right, left, above,
// below, and the diagonals right-above, right-below, left-above, left-below; for a region's
// name then the shifts of its layer's place by half its height in steps, nearest first.
std::vector<TChartPoint> LabelCandidates(const TLabelRequest& label);

// A place for every label, in the order given. Only the stars with a disc (R > 0) are kept
// clear; a one-pixel star is not.
std::vector<TLabelPlace> PlaceLabels(const std::vector<TLabelRequest>& labels, const std::vector<TStarDisc>& stars,
                                     const TPageRect& page);

}  // namespace chart
