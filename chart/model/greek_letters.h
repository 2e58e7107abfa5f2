// The Bayer letters of the star label file: each three-character abbreviation and the
// letter that shows its Greek glyph in the Symbol font.
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace chart {

// The glyph letter for a Bayer abbreviation ("Alp" -> 'a', "Mu " -> 'm'); nullopt for an
// abbreviation that is not one of the 24.
std::optional<char> GreekGlyph(std::string_view abbreviation);
// The 24 abbreviations in the order of the Greek alphabet.
const std::array<std::string_view, 24>& GreekAbbreviations();

}  // namespace chart
