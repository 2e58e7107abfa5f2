// The rules of the star layer that need no canvas: the magnitude bands and disc sizes by
// scale, the choice of declination zones, the star colours by spectral class, the label
// texts and where they go, and the information lines of a star.
//
// Stars come from two sources: the bright-star catalogue (drawn at every scale, labelled
// with Bayer letters, Flamsteed numbers and proper names) and the thirty declination-zone
// files, scanned from scale 5000 on around the centre declination (the "_mod_99" set, or
// from scale 12000 on, when asked, the fainter "_mod_12" set).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The band of the current pass: the faintest magnitude that gets a disc and the divisor of
// the size formula. The size range is kept in StarSizeMax and StarSizeMin
// (shell/model/shell_globals.h), which every pass overwrites with its band's values.
struct TStarBandLimits {
    double Limit = 3.5;
    double Divisor = 3.7;
};
extern TStarBandLimits StarBandLimits;

namespace skymap {

// The bands of the three passes, by MapScale.
void SetBrightStarBand(long double scale);
void SetZoneStarBand(long double scale);
void SetFaintZoneBand();

// Radius of a star's disc in pixels for the current band (zero or negative for stars at
// or brighter than the limit; a negative radius draws the disc of diameter 2|R|).
int32_t StarSymbolRadius(double magnitude);

// Whether a catalogue star is taken at all: the magnitude pre-filter of the bright pass
// (everything from scale 3000 on) and of the in-memory zone pass (from 9000 on).
inline bool BrightStarTaken(double m, long double scale) { return m <= StarBandLimits.Limit || scale >= 3000; }
inline bool ZoneStarTaken(double m, long double scale) { return m <= StarBandLimits.Limit || scale >= 9000; }

// Zones first..last (1 northernmost, 30 southernmost) to scan around a centre declination.
struct TZoneRange {
    int First = 0;
    int Last = -1;
    friend bool operator==(const TZoneRange&, const TZoneRange&) = default;
};
TZoneRange ZoneRange(long double centreDec);       // the in-memory "_mod_99" set
TZoneRange FaintZoneRange(long double centreDec);  // the "_mod_12" set

// Colour 0x00BBGGRR of a star of spectral class `letter` on the day sky; other letters
// are white.
int32_t SpectralColour(char letter);
// The colour a star is drawn in: the theme's text colour, or by spectral class in day
// mode unless the printer colours are in force.
int32_t StarColour(char letter, int32_t themeTextColour, int32_t displayMode, int32_t printerColoursActive);

// A label: whether it is drawn and where, relative to the star's pixel.
struct TLabelSpot {
    bool Drawn = false;
    int32_t Dx = 0;
    int32_t Dy = 0;
};

// Bayer letter: the Symbol-font character of the three-letter abbreviation (columns 89-91)
// followed by the superscript digit (column 93); empty when the field is blank or unknown.
std::string BayerLabelText(std::string_view abbreviation, char superscript);
TLabelSpot BayerLabelSpot(double m, long double scale, int32_t bayerMode);
int BayerFontSize(long double scale);  // 10, or 8 below scale 700

// Flamsteed number (columns 85-87).
TLabelSpot FlamsteedLabelSpot(double m, long double scale);

// The proper names are a layer of their own: skymap/model/star_names.h.

// The magnitude label of a zone star: one decimal with the decimal comma ("7,3", "8").
std::string MagnitudeLabel(double m);

// The information text of a star: the catalogue line with its magnitude written as a
// decimal number ("... magn = 00,03..." from the thousandths in columns 27-31).
std::string StarInfoText(std::string_view line);
// The captions that mark a star's information line.
const char* StarCaption(const std::string& language);      // " Gwiazda: " / " Star   : "
const char* ZoneStarCaption2(const std::string& language); // " Gwiazda: " / " Star:    "

}  // namespace skymap
