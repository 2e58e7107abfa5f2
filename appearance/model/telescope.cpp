/*
 * Turns eight typed texts into the telescope's worded results and the true fields of its three
 * eyepieces. ParseTelescopeInputs must succeed first, since ComputeTelescope divides by its inputs
 * without checking them; when it fails, TelescopeInputsFault supplies the message. Nothing here
 * touches a control or keeps state between calls.
 */
#include "appearance/model/telescope.h"

#include <algorithm>
#include <cmath>

#include "vcl/runtime/numtext.h"

namespace appearance {

const char* const TelescopeFile = "./teleskop.txt";
const char* const TelescopeGuideFile = "sami_budujemy_teleskop_zwierciadlany.pdf";
const char* const TelescopeGuideEnglishFile = "sami_budujemy_teleskop_zwierciadlany_eng.pdf";

// Scales, adds a half and floors: 2.25 to one decimal is 22.5, then 23, so 2.3. Halves go upwards
// for negative numbers too, so -2.25 gives -2.2.
long double RoundHalfUp(long double x, int decimals) {
    const long double scale = std::pow(10.0L, decimals);
    return std::floor(x * scale + 0.5L) / scale;
}

// All or nothing: one text that isn't a finite number above 0 yields no inputs at all.
std::optional<TTelescopeInputs> ParseTelescopeInputs(const TTelescopeTexts& texts) {
    long double v[TelescopeInputCount];
    for (int i = 0; i < TelescopeInputCount; ++i)
        if (!vcl::TryStrToFloat(texts[static_cast<size_t>(i)], v[i]) || !std::isfinite(v[i]) || !(v[i] > 0))
            return std::nullopt;
    TTelescopeInputs in;
    in.Diameter = v[0];
    in.Focal = v[1];
    for (int k = 0; k < 3; ++k) {
        // The eyepiece pairs start at index 2, so eyepiece 1 reads v[4] and v[5].
        in.EyepieceFocal[k] = v[2 + 2 * k];
        in.EyepieceField[k] = v[3 + 2 * k];
    }
    return in;
}

const char* const TelescopeDigitsHint[2] = {
    "Wstawiaj tylko cyfry.    Separatorem dziesiętnym jest przecinek lub kropka.",
    "Digits only.    The decimal separator is a full stop or a comma."};
const char* const TelescopePositiveHint[2] = {
    "Średnica, ogniskowe i pola widzenia muszą być większe od 0.",
    "Diameter, focal lengths and fields of view must be greater than 0."};

// Applies the same tests as ParseTelescopeInputs, so an empty answer means that parsing succeeds;
// change both together. A text that isn't a number returns at once and outranks a value of 0 or
// less, wherever that one stands.
std::string TelescopeInputsFault(const TTelescopeTexts& texts, bool english) {
    bool positive = true;
    for (const std::string& text : texts) {
        long double v = 0;
        if (!vcl::TryStrToFloat(text, v) || !std::isfinite(v)) return TelescopeDigitsHint[english];
        if (!(v > 0)) positive = false;
    }
    return positive ? std::string() : TelescopePositiveHint[english];
}

// For D = 150 and F = 1200 the focal ratio is 1/8, the magnifications run from 25x to 300x, the
// resolution is 0.92 and the mirror depth is 1.17 mm.
TTelescopeResults ComputeTelescope(const TTelescopeInputs& in, bool english) {
    const long double D = in.Diameter, F = in.Focal;
    auto text = [english](long double x) {
        return vcl::DecimalsInLanguage(vcl::FloatToStr(x), english);
    };
    // Capped at 1e18 before rounding, so a huge quotient still fits a 64-bit integer.
    auto whole = [](long double x) { return vcl::IntToStr(vcl::Round(std::min(x, 1e18L))); };
    auto say = [english](const char* polish, const char* inEnglish) { return std::string(english ? inEnglish : polish); };
    TTelescopeResults r;
    r.FocalRatio = say("Światłosiła = 1/", "Focal ratio = 1/") + text(RoundHalfUp(F / D, 1));
    r.MinMagnification = say("Minimalne powiększenie = ", "Minimum magnification = ") + whole(D / 6) + "x";
    r.LimitingMagnitude = say("Zasięg gwiazdowy = ", "Limiting magnitude = ") +
                          text(RoundHalfUp(5 * std::log10(D / 6) + 5.75L, 1)) + " mag";
    r.MaxMagnification = say("Maksymalne powiększenie = ", "Maximum magnification = ") + whole(2 * D) + "x";
    r.Resolution = say("Rozdzielczość = ", "Resolution = ") + text(RoundHalfUp(138 / D, 2)) + "\"";
    r.MirrorDepth = say("Wgłębienie zwierciadła = ", "Mirror depth = ") + text(RoundHalfUp(D * D / (16 * F), 2)) + " mm";
    const long double a = 1.137L * F * F * F / (D * D * D * D);
    const std::string sphere = say("Dokładność dla sfery = ", "Accuracy for a sphere = ");
    // With D = 150 and F = 1200, a is about 3.88 and shows as 1/3.9. At 1 or below the fraction is
    // replaced by dashes.
    r.SphereAccuracy = a > 1 ? sphere + "1/" + text(RoundHalfUp(a, 1)) + " lambda" : sphere + "---------------";
    for (int k = 0; k < 3; ++k) {
        // With F = 1200, an eyepiece of 25 gives 48x, and its field of 52 degrees becomes 60 * 52
        // / 48 = 65 arcminutes.
        const long double m = F / in.EyepieceFocal[k];
        // A field beyond any circle the map can draw is held to a whole number it can store.
        const int64_t field = vcl::Round(std::min(60 * in.EyepieceField[k] / m, 1000000000.0L));
        r.EyepieceMagnification[k] = say("Powiększenie = ", "Magnification = ") + whole(m) + "x";
        r.EyepieceField[k] = say("Pole widzenia = ", "Field of view = ") + vcl::IntToStr(field) + "`";
        // The cap of 1000000000 is below the int32_t limit, so this cast keeps the value.
        r.TrueFieldArcmin[k] = static_cast<int32_t>(field);
    }
    return r;
}

}  // namespace appearance
