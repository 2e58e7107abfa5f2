// The telescope calculator of a reflector: from the mirror's diameter and focal length the
// focal ratio, the useful magnifications, the limiting magnitude, the resolving power, the
// depth of the mirror's curve and how far a sphere of that shape departs from the paraboloid;
// for three eyepieces the magnification and the true field. Pure arithmetic on the typed
// texts; the panel only shows the results.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace appearance {

// The eight inputs in the order of "./teleskop.txt": D, F, then focal length and apparent
// field of eyepieces 1, 2 and 3.
constexpr int TelescopeInputCount = 8;
using TTelescopeTexts = std::array<std::string, TelescopeInputCount>;
extern const char* const TelescopeFile;  // "./teleskop.txt"
// The guide to making a reflecting telescope, a PDF of the program folder in each interface
// language (tools/telescope_document writes both).
extern const char* const TelescopeGuideFile;         // Polish
extern const char* const TelescopeGuideEnglishFile;  // English

struct TTelescopeInputs {
    long double Diameter = 0, Focal = 0;   // mm
    long double EyepieceFocal[3] = {};     // mm
    long double EyepieceField[3] = {};     // apparent field, degrees
};
// Every text converted (decimal comma); each must be a finite number above 0. Nothing when
// any one is not.
std::optional<TTelescopeInputs> ParseTelescopeInputs(const TTelescopeTexts& texts);
// What the panel's red line says: how the inputs are typed (either decimal sign reads), and
// that every input must be above 0.
extern const char* const TelescopeDigitsHint[2];    // Polish, English
extern const char* const TelescopePositiveHint[2];  // Polish, English
// The red line's text for the typed inputs, in the language: empty when they are all good,
// the positive hint when each is a number but one is 0 or below, else the digits hint.
std::string TelescopeInputsFault(const TTelescopeTexts& texts, bool english);

struct TTelescopeResults {
    std::string FocalRatio;     // "Światłosiła = 1/8"
    std::string MinMagnification, MaxMagnification, LimitingMagnitude;
    std::string Resolution, MirrorDepth, SphereAccuracy;
    std::string EyepieceMagnification[3], EyepieceField[3];
    int32_t TrueFieldArcmin[3] = {};  // the three field-of-view circles
};
// The results worded in Polish (decimal comma) or in English (decimal point).
TTelescopeResults ComputeTelescope(const TTelescopeInputs& in, bool english = false);

// x rounded to k decimals with halves up: the whole part of x * 10^k + 0.5, divided back.
long double RoundHalfUp(long double x, int decimals);

}  // namespace appearance
