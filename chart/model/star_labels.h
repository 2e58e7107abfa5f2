// The star label file "./opisy_gwiazd_tot.txt": one star a line, fixed columns counted from 1,
// numbers with the decimal comma.
//
//    1-12  right ascension, hours (J2000)
//    14    "-" for a southern declination     15-25  declination, degrees without sign
//    28    whole magnitude (a blank or "-": the star counts as magnitude 0)
//    29-30 hundredths of the magnitude
//    78-83 star key (the SAO number, right-aligned; blank when the star has none)
//    85-87 Flamsteed number, right-aligned   89-91  Bayer letter ("Alp", "Mu ")
//    93    index of the Bayer letter (the 2 of alpha-2)   95-97  constellation
//    99-120  proper name, blank-padded
//    121-123, 124-126  Bayer label offsets y, x      131-133, 134-136  name label offsets y, x
//    141-143, 144-146  Flamsteed label offsets y, x  (each a sign and two digits, "+05")
//
// And the keys of the double-star list "./gw_podwojne.txt" (columns 17-22 of each line),
// which mark the labelled stars that are double.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chart {

struct TLabelOffset {
    int32_t Y = 0;
    int32_t X = 0;
    friend bool operator==(const TLabelOffset&, const TLabelOffset&) = default;
};

struct TStarLabelLine {
    long double RaHours = 0;
    long double DecDegrees = 0;
    std::string Name;           // columns 99-119 as they stand
    std::string Constellation;  // 95-97
    std::string Bayer;          // 89-91
    char BayerIndex = ' ';      // 93
    std::string Flamsteed;      // 85-87 as they stand
    std::string Key;            // 78-83
    int32_t WholeMagnitude = 0;
    long double Magnitude = 0;
    TLabelOffset NameOffset, BayerOffset, FlamsteedOffset;
};

// One line; a field that must be a number and is not (also one cut off by a short line)
// raises the conversion error.
TStarLabelLine ParseStarLabelLine(std::string_view line);
// The whole file; a missing file raises the input/output error, a bad line the conversion
// error naming the file and the line.
std::vector<TStarLabelLine> ReadStarLabels(const std::string& file);

extern const char* const StarLabelFileName;   // "./opisy_gwiazd_tot.txt"
extern const char* const DoubleStarKeyFileName;  // "./gw_podwojne.txt"

// How many lines of the double-star list carry each key (columns 17-22 as text).
using TDoubleStarKeys = std::unordered_map<std::string, int32_t>;
TDoubleStarKeys ReadDoubleStarKeys(const std::string& file);

}  // namespace chart
