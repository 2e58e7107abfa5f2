// The files the chart's first layers read, parsed into records. A missing file raises the
// input/output error; a field that must be a number and is not raises the conversion error
// naming the file and the line.
//
//   "./asterisms_big_pol.txt", "./asterisms_big_eng.txt"  large asterisms: a line beginning
//       "----" starts a figure named by the rest of the line from column 6, and the line
//       after it is always its first point; other lines are points (right ascension in hours
//       1-12, declination in degrees 14-25); a line beginning "====" ends the list
//   "./asteryzmy_pol.txt"  small asterisms, one a line: right ascension hours 10-11, minutes
//       13-14 and tenths of a minute 15, declination degrees 17-18 and minutes 20-21 with
//       "-" in 16 for the south, name 24-48, size 51-53, magnitude 56-59
//   "./konst_opisy.txt"  constellation name points: abbreviation 1-3, right ascension 6-10,
//       "-" in 12 for the south, declination 13-17
//   "./konstelacje_" + language + ".txt"  full names: name 18-37, abbreviation 39-41
#pragma once
#include <map>
#include <string>
#include <vector>

namespace chart {

struct TSkyPoint {
    long double RaHours = 0;
    long double DecDegrees = 0;
};

struct TBigAsterism {
    std::string Name;
    std::vector<TSkyPoint> Points;
    // A figure is named when the list goes on after it (a next figure or the end mark); the
    // last figure of a list without its end mark stays unnamed, and so do points before the
    // first figure.
    bool Named = false;
};
std::vector<TBigAsterism> ReadBigAsterisms(const std::string& file);
// The large-asterism file of a language: English for "english", otherwise Polish.
std::string BigAsterismFile(const std::string& language);

struct TSmallAsterism {
    std::string Name;  // 25 columns as they stand
    TSkyPoint Place;
    long double Size = 0;  // as the file gives it
};
std::vector<TSmallAsterism> ReadSmallAsterisms(const std::string& file);

struct TConstellationLabelPoint {
    std::string Abbreviation;
    TSkyPoint Place;
};
std::vector<TConstellationLabelPoint> ReadConstellationLabelPoints(const std::string& file);

// Full names by abbreviation from a names file; when an abbreviation stands on several lines
// the last one counts. Blanks inside a name are made single and trailing blanks go.
std::map<std::string, std::string> ReadConstellationFullNames(const std::string& file);

}  // namespace chart
