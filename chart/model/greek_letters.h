// The Bayer letters of the star label file: the three-character abbreviations ("Alp", "Mu ")
// and the Latin letter whose glyph in the "Symbol" font is the Greek letter.
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace chart {

// The Symbol-font letter of an abbreviation; nothing for one the table does not know.
std::optional<char> GreekGlyph(std::string_view abbreviation);
// The 24 abbreviations from alpha to omega, each three characters wide.
const std::array<std::string_view, 24>& GreekAbbreviations();

}  // namespace chart
