// Constellation boundaries, stick figures, names and the asterisms on the sky map, without
// the canvas.
//
//   "./konst_linie2.txt"  figures: a line starting with "K" begins a figure, every other
//                         line is a point (right ascension in columns 2-9, the tens digit
//                         in column 2; declination in 16-24, its sign in column 16 when it
//                         has a tens digit in column 17, else in column 17)
//   "./konst_opisy.txt"   label points: abbreviation 1-3, right ascension 6-10, "-" in 12
//                         for the south, declination 13-17
//   "./asterisms_big_pol.txt", "./asterisms_big_eng.txt"  large asterisms: "----" + name
//                         starts a figure, points are right ascension 1-12 and declination
//                         14-25, "====" ends the data
//   "./asteryzmy_pol.txt", "./asteryzmy_eng.txt"  small asterisms, one a line
//
// The files do not change while the program runs; each is parsed once and kept, and read
// again only when it changes on disk.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/columns.h"
#include "skymap/model/grids.h"
#include "skymap/model/planets.h"

namespace skymap {

// A point line of the figure file.
struct TFigurePoint {
    long double RaHours = 0;
    long double DecDegrees = 0;
};
// Decodes a point line; a field that is not a number raises EConvertError.
TFigurePoint ParseFigurePoint(std::string_view line);
bool IsFigureStart(std::string_view line);

// The boundaries of ConstellationBoundaries: segments between points whose altitudes, rounded
// to whole degrees, are both above 0. Sets LineMargin to 2000.
std::vector<TSegment> ComputeBoundaries();
std::vector<TSegment> ComputeBoundaries(const sky::TSkyFrame& frame);  // through a frame
// The stick figures from "./konst_linie2.txt". Sets LineMargin to 1000.
std::vector<TSegment> ComputeFigures();
std::vector<TSegment> ComputeFigures(const sky::TSkyFrame& frame);  // through a frame

// A name label of "./konst_opisy.txt": the abbreviation, or in name mode 1 the name of the
// names file (an abbreviation missing there stays an abbreviation).
std::vector<TLabel> ComputeConstellationNames(int32_t nameMode, const std::string& namesFile);
std::vector<TLabel> ComputeConstellationNames(const sky::TSkyFrame& frame, int32_t nameMode,
                                              const std::string& namesFile);  // through a frame
using shell::ConstellationNameText;
// Size of the name font: 14, or 10 below scale 900.
int ConstellationNameFontSize(long double scale);

// The large asterisms of the interface language.
struct TBigAsterisms {
    std::vector<TSegment> Segments;  // width 2
    std::vector<TLabel> Labels;
};
TBigAsterisms ComputeBigAsterisms(const std::string& language);
TBigAsterisms ComputeBigAsterisms(const sky::TSkyFrame& frame, const std::string& language);  // through a frame

// The small asterisms of the interface language ("polski" or "english"; none otherwise).
struct TSmallAsterism {
    TMapPoint P;
    int32_t R = 10;
    TLabel Caption;
};
// The caption of a small-asterism line: the row of the language's table that matches the
// line (the last match wins), otherwise the name from column 24 as it stands, trimmed.
std::string SmallAsterismCaption(std::string_view line, const std::string& language);
std::vector<TSmallAsterism> ComputeSmallAsterisms(const std::string& language, const TPickPoint& pick);
std::vector<TSmallAsterism> ComputeSmallAsterisms(const sky::TSkyFrame& frame, const std::string& language,
                                                  const TPickPoint& pick);  // through a frame

}  // namespace skymap
