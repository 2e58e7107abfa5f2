#include "vcl/runtime/night_palette.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// The linear light of each channel value, worked out once (pictures are judged by the pixel).
struct TLinearTable {
    double Value[256];
    TLinearTable() {
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            Value[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
    }
};
double Linear(uint32_t channel) {
    static const TLinearTable table;
    return table.Value[channel & 0xFF];
}

// On the scale of pure red: green and blue each no more than 15 % of the red plus 10 (of 255).
// An orange or a brown such as #BB4400 or #663300 is a colour of its own beside the night red
// and tires the dark-adapted eye as a light of that colour does; the 10 lets in the greys of
// near-black that no eye takes for a colour.
bool Reddish(uint32_t colour) {
    const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return (colour >> 24) == 0 && 20 * g <= 3 * r + 200 && 20 * b <= 3 * r + 200;
}

uint32_t Brightest(uint32_t colour) {
    return std::max({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
}

}  // namespace

double RelativeLuminance(uint32_t c) {
    return 0.2126 * Linear(c & 0xFF) + 0.7152 * Linear((c >> 8) & 0xFF) + 0.0722 * Linear((c >> 16) & 0xFF);
}

double ColourContrast(uint32_t a, uint32_t b) {
    const double la = RelativeLuminance(a & 0xFFFFFF), lb = RelativeLuminance(b & 0xFFFFFF);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool InNightPalette(uint32_t colour) {
    return Reddish(colour) && RelativeLuminance(colour) <= RelativeLuminance(kNightTextColour) + 1e-9;
}

bool IsNightText(uint32_t colour) { return InNightPalette(colour) && ColourContrast(colour, 0) >= 4.5; }

bool IsNightGround(uint32_t colour) {
    return Reddish(colour) && RelativeLuminance(colour) <= RelativeLuminance(kNightTileColour) + 1e-9;
}

uint32_t NightTextFor(uint32_t colour) { return IsNightText(colour) ? colour : kNightTextColour; }

uint32_t NightGroundFor(uint32_t colour) {
    if (IsNightGround(colour)) return colour;
    const uint32_t v = Brightest(colour);
    return v <= (kNightTileColour & 0xFF) ? v : kNightPanelColour;
}

uint32_t NightShadeFor(uint32_t colour) {
    if (InNightPalette(colour)) return colour;
    return Brightest(colour) * (kNightTextColour & 0xFF) / 255;
}

uint32_t NightSurfaceFor(uint32_t colour) {
    if (InNightPalette(colour)) return colour;
    return Brightest(colour) * (kNightTileColour & 0xFF) / 255;
}

}  // namespace vcl
