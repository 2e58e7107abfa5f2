// The chart generator's commands that set many fields at once, as plain values: the line
// layouts of the three parameter sets and of the constellation presets (other orderings of
// the fields of "./konf_kwadrat.txt"), the constellation default file, and the centring
// arithmetic (the automatic range for the main view, the box round the stored ephemeris
// tracks). The handlers that apply them are TMapaCommands' (generator.h).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace chart {

// "./parametry_N.txt", N = 1..3.
std::string ParameterSetFileName(int n);
// "./gwiazdozbiory/gw_" + abbreviation + "_new.txt": the stored preset of a constellation.
std::string PresetFileName(const std::string& abbreviation);
// "./gwiazdozbiory\gw_" + abbreviation + "_ob.txt": its default centring (read only).
std::string DefaultCentringFileName(const std::string& abbreviation);

// A parameter set, 114 lines: the range, konf lines 1-59, konf lines 64-95, the fifteen
// limits, konf lines 96-101. Lines 87-89 (hemisphere, projection, orientation) and 93
// (folder) are written but not read back: a set never moves the chart's centre or page
// orientation.
const std::vector<const char*>& ParameterSetLayout();
extern const std::initializer_list<int> ParameterSetLinesNotRead;
constexpr int ParameterSetLineCount = 114;

// A constellation preset, 121 lines. Two lines hold no field: line 2 (the abbreviation) and
// line 13 (the hemisphere as "N" or "S"); they are nullptr here. Line 99 (folder) is written
// but not read back.
const std::vector<const char*>& PresetLayout();
extern const std::initializer_list<int> PresetLinesNotRead;
constexpr int PresetLineCount = 121;
constexpr int PresetAbbreviationLine = 2;
constexpr int PresetHemisphereLine = 13;

// The layout a file is read with: the listed lines (1-based) become nullptr, read and ignored.
std::vector<const char*> ReadingLayout(const std::vector<const char*>& layout, std::initializer_list<int> notRead);

// Whether the three letters name one of the 88 constellations.
bool IsConstellationAbbreviation(const std::string& abbreviation);
// Characters 39 to 41 of a constellation list line when they name a constellation, "" otherwise.
std::string AbbreviationOfListLine(const std::string& line);
// "gwiazdozbior_" + the abbreviation in lower case: the chart file of a constellation.
std::string ConstellationChartName(const std::string& abbreviation);

// The constellation default file, 6 lines: title (the Polish name), the Latin name, hemisphere "N"/"S" (other text:
// none), declination of the centre in degrees, right ascension in hours, range in hours.
// The whole file is read and checked first: a missing file raises vcl::EInOutError, a number
// line that is not a number in its range vcl::EConvertError naming the file and line.
struct TDefaultCentring {
    std::string Title;
    std::string Latin;
    char Hemisphere = 0;  // 'N', 'S', or 0 when line 3 is neither
    long double Dec = 0;  // degrees, as the file gives it (a sign is allowed)
    long double RA = 0;   // hours
    long double Range = 0;
};
TDefaultCentring ReadDefaultCentring(const std::string& file);

// The chart title of a constellation in the language in force: Polish keeps the default file's
// title; English names it as the map does, from the names file `namesFile` (the constellation
// names' own language), or by the file's Latin name when that file lacks it.
std::string CentringTitle(const TDefaultCentring& d, const std::string& abbreviation, bool english,
                          const std::string& namesFile);

// The main view's automatic choice for |declination| `dec` and `pixelsPerDegree` (MapScale /
// 90): conic above 55 degrees, the range from the table of the three bands, at most 24 h.
struct TAutomaticRange {
    bool Conic = false;
    long double Hours = 0;  // R
};
TAutomaticRange AutomaticRange(long double dec, long double pixelsPerDegree);
// The range spins from R: whole hours and the minutes cut down to a multiple of 10.
struct TRangeSpins {
    int32_t Hours = 0, Minutes = 0;
};
TRangeSpins RangeSpinsCutToTens(long double hours);

// The chart round the stored ephemeris tracks' points: the box of their right ascensions
// (across 0 h when they span 12 h or more) and declinations, its middle, and the range (the
// right-ascension span, or a tenth of the declination span when that is wider, plus 1.2 h).
// With no point: 12 h, +90 degrees, range 1.2 h.
struct TTrackPoint {
    long double RA = 0;   // hours
    long double Dec = 0;  // degrees
};
struct TTrackCentring {
    long double CentreRA = 0;   // hours, 0 <= RA < 24
    long double CentreDec = 0;  // degrees, signed
    long double Range = 0;      // hours
};
TTrackCentring TrackCentring(const std::vector<TTrackPoint>& points);
// The range spins of the tracks: whole hours, and the minutes cut to tens plus 10 (60 is left
// for the range rules to carry into the hours).
TRangeSpins TrackRangeSpins(long double hours);

}  // namespace chart
