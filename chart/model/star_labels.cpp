/*
 * Turns the fixed columns of the star label file into records and counts the keys of the
 * double-star list. ReadStarLabels passes each line to ParseStarLabelLine and keeps file order.
 */
#include "chart/model/star_labels.h"

#include "state/columns.h"

namespace chart {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::NumField;

const char* const StarLabelFileName = "./opisy_gwiazd_tot.txt";
const char* const DoubleStarKeyFileName = "./gw_podwojne.txt";

namespace {

TLabelOffset Offset(std::string_view line, size_t first) {
    return {IntField(Cols(line, first, first + 2)), IntField(Cols(line, first + 3, first + 5))};
}

}  // namespace

TStarLabelLine ParseStarLabelLine(std::string_view line) {
    TStarLabelLine s;
    s.RaHours = NumField(Cols(line, 1, 12));
    s.DecDegrees = NumField(Cols(line, 15, 25));
    // The sign stands in a column of its own, so it is applied after the number is read.
    if (Col(line, 14) == '-') s.DecDegrees = -s.DecDegrees;
    s.Name = std::string(Cols(line, 99, 119));
    s.Constellation = std::string(Cols(line, 95, 97));
    s.Bayer = std::string(Cols(line, 89, 91));
    // A line that ends before column 93 counts as having no index.
    s.BayerIndex = Col(line, 93) ? Col(line, 93) : ' ';
    s.Flamsteed = std::string(Cols(line, 85, 87));
    s.Key = std::string(Cols(line, 78, 83));
    const char whole = Col(line, 28);
    // Tested before any conversion, since neither character is a number; the hundredths are then
    // ignored.
    if (whole == ' ' || whole == '-') {
        s.WholeMagnitude = 0;
        s.Magnitude = 0;
    } else {
        s.WholeMagnitude = IntField(Cols(line, 28, 28));
        // "2" and "35" give 2 + 35 / 100 = 2.35.
        s.Magnitude = s.WholeMagnitude + NumField(Cols(line, 29, 30)) / 100;
    }
    s.NameOffset = Offset(line, 131);
    s.BayerOffset = Offset(line, 121);
    s.FlamsteedOffset = Offset(line, 141);
    return s;
}

std::vector<TStarLabelLine> ReadStarLabels(const std::string& file) {
    std::vector<TStarLabelLine> out;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        out.push_back(ParseStarLabelLine(line));
        return true;
    });
    return out;
}

TDoubleStarKeys ReadDoubleStarKeys(const std::string& file) {
    TDoubleStarKeys keys;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        // A new key starts at zero, so its first line makes it 1.
        ++keys[std::string(Cols(line, 17, 22))];
        return true;
    });
    return keys;
}

}  // namespace chart
