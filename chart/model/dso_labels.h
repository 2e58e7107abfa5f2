// The deep-sky label file "./NGC_Messier_IC_tot.txt": the deep-sky objects the printed chart
// draws, one a line, each with the offsets of its label. Fixed columns from 1, decimal comma:
//
//    5-8   NGC number, one digit a column (blank columns count as absent)
//   11-15  type: GALXY GLOCL GX+GC OPNCL SMCOC LMCOC BRTNB CL+NB G+C+N PLNNB SNREM DRKNB,
//          GRGAL (galaxy cluster), OBGWI (star-like object of the user's)
//   18-19  right ascension hours, 21-24 minutes; 26 sign, 27-28 degrees, 30-31 arc minutes
//   34-37  magnitude
//   44-48  major size, unit in 50 ("m" arc minutes, "s" arc seconds); 52-56 minor size, 58
//   62-64  position angle in degrees, blank for none
//   66-70  "Mess ", 71-73 Messier number; 75-78 "IC  ", 79-82 IC number (digit columns)
//   83-100 name of an object without a catalogue number
//  101-103 vertical label offset, 104-106 horizontal (sign and two digits)
//  108-119 Caldwell text ("Caldwell  41"), blank when none
//
// The star-like records the user-object entry appends are 106 columns long.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

inline constexpr const char* DsoLabelFile = "./NGC_Messier_IC_tot.txt";

struct TDsoLabelRecord {
    int32_t Ngc = 0;
    std::string Type;
    long double RaHours = 0;
    long double DecDegrees = 0;
    long double Magnitude = 0;
    // Sizes in whole arc seconds; none when the field is blank or its unit is neither "m"
    // nor "s".
    std::optional<int64_t> Major, Minor;
    long double PositionAngle = 0;
    int32_t Messier = 0;
    int32_t Ic = 0;
    std::string Name;       // trailing blanks removed
    std::string OffsetY;    // columns 101-103 as they stand, read when a label needs them
    std::string OffsetX;    // columns 104-106
    std::string Caldwell;   // columns 108-119 as they stand (blank or short: none)

    bool HasCaldwell() const;
};

// One line of the file. A field that must be a number and is not raises vcl::EConvertError.
TDsoLabelRecord ReadDsoLabelLine(std::string_view line);
// Every line of a file (a missing file raises EInOutError; a bad field the conversion error
// naming the file and the line).
std::vector<TDsoLabelRecord> ReadDsoLabels(const std::string& file);
// A label offset field ("-03", "+00"): a conversion error when it is not a whole number.
int32_t LabelOffsetOf(std::string_view field);

}  // namespace chart
