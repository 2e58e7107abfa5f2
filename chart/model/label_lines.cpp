/*
 * Formats, cuts and pads fixed-column text, counting characters instead of bytes so that columns
 * stay aligned when a line holds multi-byte letters.
 */
#include "chart/model/label_lines.h"

#include <cstdlib>
#include <limits>

#include "chart/model/dso_labels.h"
#include "state/columns.h"

namespace chart {

std::string LabelOffsetText(int offset) {
    const int magnitude = std::abs(offset);
    // The magnitude is padded apart from the sign: -5 gives "-05".
    return std::string(offset < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

int ReadLabelOffset(std::string_view field) { return LabelOffsetOf(field); }

std::string LineHead(std::string_view line, size_t count) { return PadField(line, count); }

std::string_view LineTail(std::string_view line, size_t column) {
    return shell::Cols(line, column, std::numeric_limits<size_t>::max() / 2);
}

std::string PadField(std::string_view text, size_t count) {
    std::string out(shell::Cols(text, 1, count));
    size_t chars = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted. The padding below relies on the cut
    // leaving at most `count` characters, since an unsigned difference would wrap.
    for (char c : out)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    out.append(count - chars, ' ');
    return out;
}

std::string TrimRight(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace chart
