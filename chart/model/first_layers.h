// The chart's first layers as plain values the canvas paints in order: the ecliptic, the
// large and small asterisms, the equatorial grid with its labels, the constellation
// boundaries, the satellite-event markers and the constellation names.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/layer_files.h"
#include "chart/model/projection.h"

struct TSatelliteEvent;

namespace chart {

struct TChartSegment {
    TChartPoint A, B;
    int32_t Width = 1;
    friend bool operator==(const TChartSegment&, const TChartSegment&) = default;
};
struct TChartLabel {
    TChartPoint At;  // the text's top-left corner
    std::string Text;
    friend bool operator==(const TChartLabel&, const TChartLabel&) = default;
};

// Ecliptic: 1081 points, every third of a degree of longitude. A step draws a line from the
// previous point when both lie within `margin` and the step is below 800 pixels, then at
// longitudes 90, 180, 270 and 360 a circle of radius 3 when both points lie within it.
struct TEclipticStep {
    TChartPoint P;
    bool Line = false;
    bool Mark = false;
};
// The margin the ecliptic uses in every drawing (the grid's).
constexpr int32_t EclipticMargin = 500;
// Runs the conversion step Button12Click for each point (its globals are left as the last
// point set them).
std::vector<TEclipticStep> EclipticLayer(const TChartParams& chart, int32_t margin);

// Large asterisms: each figure's lines (points joined when the step is below 4000 pixels),
// then its name by one of its points inside the page: the one nearest the middle of those
// points (so a figure that ends on a star it points at, as the Pointers end on Mimosa, is
// named by its own stars), when at least two of its points lie inside the page.
struct TBigAsterismFigure {
    std::vector<TChartSegment> Segments;
    std::optional<TChartLabel> Name;
};
std::vector<TBigAsterismFigure> BigAsterismLayer(const TChartParams& chart, const TPageRect& page,
                                                 const std::vector<TBigAsterism>& figures);

// Small asterisms inside the page: a circle of half-size `R` and the name below it.
struct TSmallAsterismMark {
    TChartPoint P;
    int32_t R = 5;
    TChartLabel Name;
};
// `shift` moves the names left by three times its value.
std::vector<TSmallAsterismMark> SmallAsterismLayer(const TChartParams& chart, const TPageRect& page,
                                                   const std::vector<TSmallAsterism>& asterisms, int32_t shift);

// Equatorial grid: the declination labels, the hour labels (both only strictly inside the
// page), then the declination circles and the hour circles (the equator and the 0 h circle
// 3 pixels wide), segments joined within the margin 500 and below a step of 500 pixels.
struct TGridLayer {
    std::vector<TChartLabel> DeclinationLabels;
    std::vector<TChartLabel> HourLabels;
    std::vector<TChartSegment> Lines;
};
constexpr int32_t GridMargin = 500;
TGridLayer GridLayer(const TChartParams& chart, const TPageRect& page, bool labels, int32_t fontSize);

// Constellation boundaries of ConstellationBoundaries, every point projected first; segments
// within the margin 2000 and below a step of 1300 pixels.
constexpr int32_t BoundaryMargin = 2000;
std::vector<TChartSegment> BoundaryLayer(const TChartParams& chart);

// A satellite event's marker when `jd` is within a minute of the instant the sky map was
// turned onto it: a disc of radius 12 at its place and its text above it (no page test).
struct TSatelliteMarker {
    TChartPoint P;
    TChartLabel Text;
};
std::optional<TSatelliteMarker> SatelliteMarker(const TChartParams& chart, const TSatelliteEvent& event,
                                                long double jd);

// Constellation names inside the page: the abbreviation, or with `fullNames` the name the
// names file gives for it (the abbreviation when it gives none). The names are read through
// `names` only when a label needs them.
std::vector<TChartLabel> ConstellationNameLayer(const TChartParams& chart, const TPageRect& page,
                                                const std::vector<TConstellationLabelPoint>& points, bool fullNames,
                                                const std::function<std::map<std::string, std::string>()>& names);

}  // namespace chart
