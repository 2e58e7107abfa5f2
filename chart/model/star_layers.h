// The chart's star layers as plain values: the constellation figures, the stars of the
// declination zones, the star labels with the marks of labelled double stars, the double
// stars and the variable stars.
//
//   "./konst_linie2.txt"  constellation figures: a line beginning "K" starts a figure; any
//       other line is a point: right ascension hours 3-9 with the tens in column 2 (blank
//       for none), declination degrees 18-24 with the tens ("1" to "8") in column 17 and
//       the sign "-" in column 17 (without tens) or column 16 (with them)
//   "./gw_podw_struve.txt"  double stars: right ascension hours 17-18 and minutes 20-23,
//       declination sign 26, degrees 27-28, minutes 30-31; separation 55-59, replaced by
//       62-66 when those are not blank; magnitudes of the primary 74-79 and the companion
//       88-92 (blank: unknown)
//   "./gw_zmienne_ssw.txt"  variable stars: name 1-10; right ascension hours, minutes,
//       seconds 12-13, 14-15, 16-17; declination sign 21, degrees, minutes, seconds 22-23,
//       24-25, 26-27; type from column 30; magnitude 49-52, perhaps ending in ":" or blanks
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/first_layers.h"
#include "chart/model/projection.h"
#include "chart/model/star_labels.h"

namespace chart {

// Figure lines: a point is near within 1000 pixels of the bitmap (bounds included), and two
// points of a figure are joined when the later one is near and the step is below 1600
// pixels in both directions. Every point line sets ChartClipMargin to 1000.
constexpr int32_t FigureNearMargin = 1000;
constexpr int32_t FigureJumpLimit = 1600;
std::vector<TChartSegment> FigureLayer(const TChartParams& chart, const std::string& file);
// A point line's place (hours, degrees).
TSkyPoint FigurePoint(std::string_view line);

// The stars of the declination zones for a star range (tenths of a magnitude): below 100
// the set to 10 magnitudes (stars fainter than 9.99999 left out), from 100 on the set to 12;
// stars fainter than the range are left out, the rest placed on the whole bitmap (bounds
// included), each with its radius by `radius`. A record the start-up loader could not
// read raises the conversion error naming its zone file and line.
struct TStarDisc {
    TChartPoint P;
    int32_t R = 0;
    long double M = 0;  // the star's magnitude
};
std::vector<TStarDisc> StarLayer(const TChartParams& chart, int32_t rangeTenths,
                                 const std::function<int32_t(long double)>& radius);

// The star labels' switches and limits (the limits in magnitudes).
struct TStarLabelOptions {
    bool Names = true;      // proper names
    bool Pleiades = false;  // the Pleiades' own names and numbers
    bool Bayer = true;
    bool Flamsteed = false;
    long double NameLimit = 4;
    long double BayerLimit = 10;
    long double FlamsteedLimit = 5.5;
    std::string Language = "polski";  // of the cluster's name
};
// What one label line draws, step by step: each step sets its font when the line has the
// field (and the switch is on, for the Bayer letter and the Flamsteed number), and writes
// the texts that passed their tests.
struct TStarLabelDraw {
    bool NameStep = false;
    std::vector<TChartLabel> Names;  // the proper name and/or the cluster's name
    bool BayerStep = false;          // the Bayer switch is on
    std::vector<TChartLabel> Bayer;  // the letter (Symbol font) and the index
    bool FlamsteedStep = false;      // the Flamsteed switch is on
    std::vector<TChartLabel> Flamsteed;
    TChartSegment Stroke;            // the double-star stroke through the star
    int32_t Strokes = 0;             // drawn this many times
    TChartPoint Star;                // the labelled star, its magnitude and its disc's radius
    std::string Constellation;       // its constellation's abbreviation
    long double Magnitude = 0;
    int32_t Radius = 0;
};
// The cluster's name written beside Taygeta while the Pleiades' names are off.
std::string PleiadesName(const std::string& language);
// `doubles` tells how many lines of the double-star list carry a key; it is asked only
// when there are label lines.
std::vector<TStarLabelDraw> StarLabelLayer(const TChartParams& chart, const TPageRect& page,
                                           const std::vector<TStarLabelLine>& lines, const TStarLabelOptions& options,
                                           const std::function<int32_t(long double)>& radius,
                                           const std::function<int32_t(const std::string&)>& doubles);

// Double stars: the primary no fainter than `limit`, inside the page, the separation within
// [SeparationMin, SeparationMax] and the magnitude difference at most `MaxDelta`.
struct TDoubleStarFilter {
    long double Limit = 10;
    long double SeparationMin = 0;
    long double SeparationMax = 1000;
    long double MaxDelta = 100;
};
struct TDoubleStarLine {
    TSkyPoint Place;
    long double Separation = 0;
    long double Primary = 0;    // 120 when unknown
    long double Secondary = 0;  // 220 when unknown
    std::string Label;          // separation, magnitudes: 2,5" 3,50m 5,20m
};
TDoubleStarLine ParseDoubleStarLine(std::string_view line);
struct TCatalogueMark {
    TChartPoint P;
    std::string Label;  // written at (x + 8, y - 6) with two blanks before it
    long double Magnitude = 0;  // the star's (the primary's of a double)
};
std::vector<TCatalogueMark> DoubleStarLayer(const TChartParams& chart, const TPageRect& page, const std::string& file,
                                            const TDoubleStarFilter& filter);

// Variable stars no fainter than `limit` (whole magnitudes) inside the page, of the type
// `typeFilter` when it is not empty (the line's text from column 30 on).
struct TVariableStarLine {
    std::string Name;
    TSkyPoint Place;
    long double Magnitude = 0;
};
TVariableStarLine ParseVariableStarLine(std::string_view line);
// The magnitude field with a trailing colon or blanks left off.
std::string VariableMagnitudeText(std::string_view field);
std::vector<TCatalogueMark> VariableStarLayer(const TChartParams& chart, const TPageRect& page,
                                              const std::string& file, int32_t limit, const std::string& typeFilter);

}  // namespace chart
