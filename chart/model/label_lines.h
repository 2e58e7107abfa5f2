// What the two label files have in common: label offsets written as a sign and two digits
// ("+05", "-12", "+00") and read back as signed integers, and lines cut or padded to a
// column before new offsets are put after it. Columns are characters (lines are UTF-8 in
// memory, one byte a column on disk).
#pragma once
#include <string>
#include <string_view>

namespace chart {

// "+05", "-12", "+00": the sign, then two digits with a leading zero below 10. The editors
// keep offsets within -99..+99, so the text is always three characters.
std::string LabelOffsetText(int offset);
// A three-column offset field read back; anything but a signed number raises the conversion
// error.
int ReadLabelOffset(std::string_view field);
// The first `count` characters of a line, blank-padded to exactly `count`.
std::string LineHead(std::string_view line, size_t count);
// The characters of a line from column `column` on (empty when it is shorter).
std::string_view LineTail(std::string_view line, size_t column);
// A field padded with blanks or cut to `count` characters.
std::string PadField(std::string_view text, size_t count);
// A text without its trailing blanks.
std::string TrimRight(std::string_view text);

}  // namespace chart
