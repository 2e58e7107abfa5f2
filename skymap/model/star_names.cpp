/*
 * Decides whether a star's proper name is written, where, and with what text. StarNameCaption asks
 * StarNameSpot first and cuts the name from the catalogue line only when the spot is drawn.
 * StarNameText may still return an empty text for a drawn spot.
 */
#include "skymap/model/star_names.h"

#include "state/columns.h"

namespace skymap {

std::string StarNameText(std::string_view name, long double S, const std::string& language) {
    if (S < 12000) {
        // Sterope II, the fainter of the pair, is named in the star catalogue too.
        static const char* const members[] = {"Atlas", "Maia",   "Asterope", "Sterope", "Celaeno",
                                              "Electra", "Merope", "Alcyone", "Pleione"};
        // Prefixes are compared, so blanks or a suffix after the name do not matter: "Sterope II"
        // matches "Sterope".
        for (const char* member : members)
            if (name.starts_with(member)) return {};
        // In a language other than these two, Taygeta keeps its own name.
        if (name.starts_with("Taygeta")) {
            if (language == "polski") return "Plejady";
            if (language == "english") return "Pleiades";
        }
    }
    return std::string(name);
}

TLabelSpot StarNameSpot(double m, long double S, int32_t starNameMode, double starNamesLimit) {
    // Below 500 the mode is ignored and both limits must hold; from 500 on only the mode counts,
    // and a mode other than 1 or 2 draws nothing.
    if (S < 500) return {m < 2.0 && m < starNamesLimit, 5, -14};
    return {(starNameMode == 1 && m < 2.5) || (starNameMode == 2 && m < 7), 5, -16};
}

TStarNameCaption StarNameCaption(std::string_view line, double m, long double S, int32_t starNameMode,
                                 double starNamesLimit, const std::string& language) {
    TStarNameCaption caption;
    caption.Spot = StarNameSpot(m, S, starNameMode, starNamesLimit);
    if (caption.Spot.Drawn) caption.Text = StarNameText(shell::Cols(line, 99, 116), S, language);
    return caption;
}

}  // namespace skymap
