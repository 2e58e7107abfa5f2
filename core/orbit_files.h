// The lines of the two orbit files: the asteroid orbit file in the Minor Planet Center's
// orbit layout ("./MPCORBcr.dat") and the comet file in its one-line comet layout
// ("./Soft00Cmt.txt"). Each line becomes a small value record; nothing here reads a file
// or touches a global, so the loaders, the position steps and the tests share one reading.
//
// Lines are UTF-8 in memory; a column is one character, as it is one byte in the file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One asteroid: angles in radians, the mean motion in radians a day, the semi-major axis in
// AU, elements referred to the ecliptic and equinox J2000.
struct TMinorBodyElements {
    float H = 0;
    float G = 0;
    int32_t EpochMJD = 0;
    double MeanAnomaly = 0;
    double ArgPerihelion = 0;
    double Node = 0;
    double Inclination = 0;
    double Eccentricity = 0;
    double MeanMotion = 0;
    double SemiMajorAxis = 0;
    int32_t Number = 0;  // the asteroid's number from columns 1-7, 0 when it has none
    std::string Name;    // columns 167-193 without leading blanks, blank-padded to 27

    bool operator==(const TMinorBodyElements&) const = default;
};

// One comet line: H and K of the magnitude H + 5 log Delta + 2.5 K log r, the perihelion
// distance q (AU), the eccentricity, the angles in radians and the time of perihelion as a
// Julian day. `Errors` counts the fields that did not convert; the record is usable only
// when it is 0. `Name` is columns 103 to the end, blank-padded or cut to 50 characters.
struct TCometElements {
    double H = 0;
    double K = 0;
    double PerihelionDistance = 0;
    double Eccentricity = 0;
    double ArgPerihelion = 0;
    double Node = 0;
    double Inclination = 0;
    long double PerihelionJD = 0;
    std::string Name;
    int32_t Errors = 0;
};

namespace orbits {

// A number as the orbit files write it, whatever the program's decimal separator: leading
// blanks, an optional sign, digits, an optional point with digits, an optional exponent
// ("E" or "e", optional sign, digits). An empty text, a trailing blank, a comma or any
// other character is a failure (false, value untouched).
bool ReadPointNumber(std::string_view text, double& value);

// The number of a packed asteroid designation (columns 1-7): "00001" 1, "A0345" 100345,
// "a0001" 360001, "~0000" 620000; 0 for a provisional designation or anything else.
int32_t UnpackAsteroidNumber(std::string_view columns1to7);

// The number at the start of a name such as "(4) Vesta"; 0 when the text does not begin
// with a number in parentheses (blanks before it allowed).
int32_t AsteroidNumberInName(std::string_view name);

// One line of the asteroid orbit file into a record. False (the line is dropped) when the
// line has fewer than 194 characters, begins with a blank, when one of the nine number
// fields does not convert, or when the packed epoch is not a date.
bool ParseAsteroidLine(std::string_view line, TMinorBodyElements& record);

// One comet line. Fields that fail count in Errors; the name is set in any case.
TCometElements ParseCometLine(std::string_view line);

// The asteroids of a table by number, for finding the record that holds a given number
// (in a complete orbit file the record and the number are the same; in a shorter one not).
class TAsteroidNumberIndex {
public:
    TAsteroidNumberIndex() = default;
    // records[0 .. count-1] are records 1 .. count.
    void Build(const TMinorBodyElements* records, size_t count);
    // The record (1-based) holding that number, 0 when no record does.
    int32_t RecordOf(int32_t number) const;

private:
    std::vector<std::pair<int32_t, int32_t>> byNumber_;  // (number, record), sorted
};

}  // namespace orbits
