/*
 * Works out which stars get a disc, how large and in what colour, which zones to scan, and what
 * labels and information lines a star carries. A pass first sets its band, which is shared state
 * in StarBandLimits, StarSizeMax and StarSizeMin; StarSymbolRadius then reads it, so a radius is
 * right only for the band set last. The zone, colour, label and text functions depend on their
 * arguments alone.
 */
#include "skymap/model/stars.h"

#include "state/columns.h"
#include "state/display_switches.h"
#include "vcl/runtime/numtext.h"

TStarBandLimits StarBandLimits;

namespace skymap {

namespace {

// Writes all four values together, because the size formula combines them and a mix of two bands
// would give wrong radii.
void SetBand(double limit, double divisor, long double sizeMax, long double sizeMin) {
    StarBandLimits.Limit = limit;
    StarBandLimits.Divisor = divisor;
    StarSizeMax = sizeMax;
    StarSizeMin = sizeMin;
}

}  // namespace

void SetBrightStarBand(long double S) {
    // The rows are tried in order; a later matching row wins, so from 5000 on the default
    // row holds (the zone pass draws the discs there).
    SetBand(3.5, 3.7, 8, 1);
    if (S < 400) SetBand(4.5, 4.6, 6, 2);
    if (S >= 400 && S < 800) SetBand(5.3, 5.4, 7, 2);
    if (S >= 800 && S < 1300) SetBand(5.8, 5.9, 8, 2);
    if (S >= 1300 && S < 2300) SetBand(6.2, 6.3, 8, 2);
    if (S >= 2300 && S < 5000) SetBand(6.5, 6.6, 9, 2);
}

// Below 5000 no row matches and the band of the previous pass stays in force.
void SetZoneStarBand(long double S) {
    if (S >= 5000 && S < 7000) SetBand(8.0, 8.1, 10, 2);
    if (S >= 7000 && S < 8200) SetBand(9.1, 9.2, 11, 2);
    if (S >= 8200) SetBand(9.99999, 10.09999, 11, 2);
}

void SetFaintZoneBand() { SetBand(13.3, 13.5, 10, 1); }

// Brighter stars give more negative values. In the band for scale 300 (4.5, 4.6, 6, 2), magnitude
// 0 gives -4.5 / 4.6 * 4 - 2 + 1, about -4.9, so -5; a star at the limit gives -1.
int32_t StarSymbolRadius(double m) {
    return static_cast<int32_t>(vcl::Round((m - StarBandLimits.Limit) / StarBandLimits.Divisor *
                                               (StarSizeMax - StarSizeMin) -
                                           StarSizeMin + 1));
}

TZoneRange ZoneRange(long double d) {
    if (d > 70) return {1, 2};
    if (d > 65) return {1, 4};
    if (d > 60) return {1, 5};
    // From 60 degrees south, five zones from the one that holds the band, one zone further
    // south for every five degrees.
    for (int k = 0; k < 22; ++k) {
        // Each step excludes its lower edge and includes its upper one, so a declination fits one
        // k only: 52 lies in 50 to 55, k = 1, and gives zones 3 to 7. The last step ends just
        // above -50.
        const int upper = 60 - 5 * k;
        if (d > upper - 5 && d <= upper) return {2 + k, 6 + k};
    }
    return {23, 30};
}

TZoneRange FaintZoneRange(long double d) {
    if (d > 73) return {1, 2};
    if (d > 65) return {1, 3};
    for (int k = 0; k < 23; ++k) {
        // The same steps starting from 65, with three zones instead of five: 52 gives k = 2 and
        // zones 4 to 6.
        const int upper = 65 - 5 * k;
        if (d > upper - 5 && d <= upper) return {2 + k, 4 + k};
    }
    return {25, 30};
}

int32_t SpectralColour(char letter) {
    switch (letter) {
    case 'O': return 0xFF908B;
    case 'B': return 0xFFA044;
    case 'A': return 0xFFD7CA;
    case 'F': return 0xFFF7F8;
    case 'G': return 0xAAF4FF;
    case 'K': return 0x71A2FF;
    case 'M': return 0x2747FF;
    case 'R':
    case 'C':
    case 'S':
    case 'N': return 0x1111FF;
    default: return 0xFFFFFF;
    }
}

int32_t StarColour(char letter, int32_t themeTextColour, int32_t displayMode, int32_t printerColoursActive) {
    // Class colours need both conditions; otherwise the letter is not looked at.
    if (displayMode == 2 && printerColoursActive == 0) return SpectralColour(letter);
    return themeTextColour;
}

// The abbreviation must match in full, including the blank that fills up "Mu ", "Nu ", "Xi " and
// "Pi ", so the field must not be trimmed. "Alp" with '2' gives "a2".
std::string BayerLabelText(std::string_view abbreviation, char superscript) {
    // The letters the Symbol font shows as the Greek alphabet.
    static const struct {
        const char* abbreviation;
        char symbol;
    } greek[] = {{"Alp", 'a'}, {"Bet", 'b'}, {"Gam", 'g'}, {"Del", 'd'}, {"Eps", 'e'}, {"Zet", 'z'},
                 {"Eta", 'h'}, {"The", 'q'}, {"Iot", 'i'}, {"Kap", 'k'}, {"Lam", 'l'}, {"Mu ", 'm'},
                 {"Nu ", 'n'}, {"Xi ", 'x'}, {"Omi", 'o'}, {"Pi ", 'p'}, {"Rho", 'r'}, {"Sig", 's'},
                 {"Tau", 't'}, {"Ups", 'u'}, {"Phi", 'f'}, {"Chi", 'c'}, {"Psi", 'y'}, {"Ome", 'w'}};
    std::string text;
    for (const auto& g : greek)
        if (abbreviation == g.abbreviation) text += g.symbol;
    // Only '\0' stands for no superscript; another character is appended as it is.
    if (superscript != '\0') text += superscript;
    return text;
}

TLabelSpot BayerLabelSpot(double m, long double S, int32_t bayerMode) {
    if (!(m < 7.5)) return {};
    // Small scales have a fixed limit and ignore bayerMode; from 500 on a mode other than 1 or 2
    // gives no label.
    if (S < 500) {
        if (m < 2.4) return {true, -8, -14};
        return {};
    }
    if ((bayerMode == 1 && m < 3.5) || (bayerMode == 2 && m < 7)) return {true, -12, -21};
    return {};
}

int BayerFontSize(long double S) { return S < 700 ? 8 : 10; }

// The first matching scale row decides. The limit grows with the scale, from 2.5 to 5.5, until at
// 12000 every star is labelled.
TLabelSpot FlamsteedLabelSpot(double m, long double S) {
    if (S < 500) return {m < 2.5, -10, 4};
    if (S < 900) return {m < 3.8, -10, 4};
    if (S < 5000) return {m < 4.7, -10, 7};
    if (S < 12000) return {m < 5.5, -10, 10};
    return {true, -10, 12};
}

std::string MagnitudeLabel(double m) {
    // Rounding happens on tenths before the division: 7.26 becomes 73 and then 7.3, while 7.96
    // becomes 80 and then 8.
    return vcl::FloatToStr(static_cast<long double>(vcl::Round(m * 10.0)) / 10.0L);
}

std::string StarInfoText(std::string_view line) {
    std::string text(shell::Cols(line, 1, 26));
    text += " magn = ";
    text += shell::Cols(line, 27, 28);
    text += ",";
    text += shell::Cols(line, 29, line.size());
    return text;
}

const char* StarCaption(const std::string& language) {
    return language == "english" ? " Star   : " : " Gwiazda: ";
}

const char* ZoneStarCaption2(const std::string& language) {
    // The captions of both functions are ten characters long, so the text after them starts in the
    // same column.
    return language == "english" ? " Star:    " : " Gwiazda: ";
}

}  // namespace skymap
