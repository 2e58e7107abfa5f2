// The object information table: what the information memo Memo3 shows for one information
// line (the column header of the line's kind above it), the object of the continuous mode
// (the listed object nearest to the pointer) and the height steps of the panel. Pure
// functions on lines; the object list of a later part builds on the same lines.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace objects {

// A rule line under a header: 127 hyphens.
std::string InformationRule();

// The memo for one information line in the language: every header of the line's kind
// (the kind word compared from column 2, in the language's table only), each followed by
// the rule, then the line without its trailing blanks (leading blanks kept). A line of a
// kind without headers (asteroid, comet, planet, user object ...) stands alone; an empty
// line gives one empty line.
std::vector<std::string> InformationTable(std::string_view line, std::string_view language);

// The continuous mode lists every drawn object in Memo26 as "xxxx  yyyy  line" (screen
// position zero-filled to four digits). The line of the listed object nearest to (x, y),
// the first of equally near ones; empty when nothing is listed or no line has a position.
std::string NearestListedLine(const std::vector<std::string>& listed, int32_t x, int32_t y);

// The information panel's height after one press of the taller (+15) or lower (-15) icon,
// within 100 .. 600.
int32_t SteppedPanelHeight(int32_t height, bool taller);

}  // namespace objects
