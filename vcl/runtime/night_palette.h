// The night palette's rules, shared by the windows' layer and the theme: red on black, nothing
// brighter than the night text, green and blue each at most 15 % of the red plus 10 (of 255).
// Colours are 0x00BBGGRR.
#pragma once
#include <cstdint>

namespace vcl {

// The night text: the brightest colour of the palette.
inline constexpr uint32_t kNightTextColour = 0x0000FF;
// The brightest night ground the night text still reads on (4.5:1).
inline constexpr uint32_t kNightTileColour = 0x000028;
// The ground a light ground takes by night.
inline constexpr uint32_t kNightPanelColour = 0x000014;

// Relative luminance (0 black .. 1 white) and the contrast of two colours (1 to 21).
double RelativeLuminance(uint32_t colour);
double ColourContrast(uint32_t a, uint32_t b);

// Red with green and blue each at most 0.15 of it plus 10, and no brighter than the night text.
bool InNightPalette(uint32_t colour);
// In the palette and readable on black (4.5:1).
bool IsNightText(uint32_t colour);
// Red as above and no brighter than the night tiles, so that the night text reads on it.
bool IsNightGround(uint32_t colour);
// The palette's place for a colour: a text becomes the night text; a ground a dark red of its
// own brightness when it is dark, else the night panel; a line, shape or fill the night text's
// red at the colour's brightness (its brightest channel), so that a bright mark stays bright
// and a dim one dim. Colours in the palette (grounds: dark enough) stay as they are.
uint32_t NightTextFor(uint32_t colour);
uint32_t NightGroundFor(uint32_t colour);
uint32_t NightShadeFor(uint32_t colour);
// A surface (a shape as large as a panel: a page, a board) by night: outside the palette it
// becomes a ground, a dark red no brighter than the night tiles in proportion to its
// brightness, so that a white page and a grey area on it stay apart and neither glares.
uint32_t NightSurfaceFor(uint32_t colour);
// The least area in pixels of a shape that is a surface rather than a mark.
inline constexpr int kNightSurfaceArea = 48 * 48;

}  // namespace vcl
