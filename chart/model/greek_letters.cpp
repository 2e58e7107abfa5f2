/*
 * Finds a three-character abbreviation by a linear search and returns the letter at the same index
 * of a second table, so the two arrays must keep the same order.
 */
#include "chart/model/greek_letters.h"

namespace chart {

namespace {

constexpr std::array<std::string_view, 24> Abbreviations = {
    "Alp", "Bet", "Gam", "Del", "Eps", "Zet", "Eta", "The", "Iot", "Kap", "Lam", "Mu ",
    "Nu ", "Xi ", "Omi", "Pi ", "Rho", "Sig", "Tau", "Ups", "Phi", "Chi", "Psi", "Ome"};
constexpr std::array<char, 24> Glyphs = {'a', 'b', 'g', 'd', 'e', 'z', 'h', 'q', 'i', 'k', 'l', 'm',
                                         'n', 'x', 'o', 'p', 'r', 's', 't', 'u', 'f', 'c', 'y', 'w'};

}  // namespace

// The comparison is exact, blanks included: "Mu " is found, "Mu" is not.
std::optional<char> GreekGlyph(std::string_view abbreviation) {
    for (size_t k = 0; k < Abbreviations.size(); ++k)
        if (Abbreviations[k] == abbreviation) return Glyphs[k];
    return std::nullopt;
}

const std::array<std::string_view, 24>& GreekAbbreviations() { return Abbreviations; }

}  // namespace chart
