/*
 * Turns each fixed-column line of the deep-sky label file into a record with angles in hours and
 * degrees and sizes in arc seconds. ReadDsoLabels passes the lines one by one to ReadDsoLabelLine,
 * which leaves the label offsets as text; LabelOffsetOf converts them later.
 */
#include "chart/model/dso_labels.h"

#include "state/columns.h"

namespace chart {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::IsBlank;
using shell::NumField;

namespace {

// Digit columns: each present digit weighted by its place, blank columns left out.
int32_t DigitColumns(std::string_view line, size_t first) {
    // A digit keeps the weight of its column whatever surrounds it: "  31" gives 31 and "5 70"
    // gives 5070. Four blank columns give 0, the value for no number.
    int32_t n = 0, weight = 1000;
    for (size_t c = first; c < first + 4; ++c, weight /= 10) {
        const char ch = Col(line, c);
        if (ch == ' ' || ch == '\0') continue;
        n += weight * IntField(std::string_view(&ch, 1));
    }
    return n;
}

// A size in arc seconds: value columns and the unit column two to the right of them.
std::optional<int64_t> SizeOf(std::string_view line, size_t first) {
    // A line that ends inside the five value columns counts as having no size.
    const std::string_view value = Cols(line, first, first + 4);
    if (IsBlank(value) || value.size() < 5) return std::nullopt;
    const char unit = Col(line, first + 6);
    if (unit == 'm') return vcl::Round(NumField(value) * 60);
    if (unit == 's') return vcl::Round(NumField(value));
    return std::nullopt;
}

}  // namespace

// The full twelve columns are needed, so a line of 106 columns has no Caldwell text.
bool TDsoLabelRecord::HasCaldwell() const { return Caldwell.size() == 12 && !IsBlank(Caldwell); }

TDsoLabelRecord ReadDsoLabelLine(std::string_view line) {
    TDsoLabelRecord r;
    r.Ngc = DigitColumns(line, 5);
    r.Type = std::string(Cols(line, 11, 15));
    r.RaHours = IntField(Cols(line, 18, 19)) + NumField(Cols(line, 21, 24)) / 60.0L;
    // Minutes can carry the sum past 24: 24 h 30 min becomes 0.5. Exactly 24 is kept.
    if (r.RaHours > 24) r.RaHours -= 24;
    r.DecDegrees = IntField(Cols(line, 27, 28)) + IntField(Cols(line, 30, 31)) / 60.0L;
    // The sign has its own column and is applied after the minutes are added, so -00 30 gives -0.5
    // and not +0.5.
    if (Col(line, 26) == '-') r.DecDegrees = -r.DecDegrees;
    r.Magnitude = NumField(Cols(line, 34, 37));
    r.Major = SizeOf(line, 44);
    r.Minor = SizeOf(line, 52);
    const std::string_view angle = Cols(line, 62, 64);
    if (!IsBlank(angle) && angle.size() == 3) r.PositionAngle = NumField(angle);
    const std::string_view messier = Cols(line, 71, 73);
    if (!IsBlank(messier) && messier.size() == 3) r.Messier = IntField(messier);
    r.Ic = DigitColumns(line, 79);
    r.Name = std::string(Cols(line, 83, 100));
    while (!r.Name.empty() && r.Name.back() == ' ') r.Name.pop_back();
    r.OffsetY = std::string(Cols(line, 101, 103));
    r.OffsetX = std::string(Cols(line, 104, 106));
    r.Caldwell = std::string(Cols(line, 108, 119));
    return r;
}

std::vector<TDsoLabelRecord> ReadDsoLabels(const std::string& file) {
    std::vector<TDsoLabelRecord> out;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        out.push_back(ReadDsoLabelLine(line));
        return true;
    });
    return out;
}

int32_t LabelOffsetOf(std::string_view field) { return IntField(field); }

}  // namespace chart
