// The colour editor's arithmetic and tables, without controls: a colour taken apart into
// red, green and blue and written as six hexadecimal digits, the digit steps, the
// sixteen-colour palette, the main window's table of swatches and store labels by entry,
// and the office-menu panels painted from the table. The editor's controls work through
// these (colour_editor_panel.h); the chart generator's print-colour editor shares them.
//
// Colours are 0x00BBGGRR values (red in the low byte); the digits are written in that
// order, blue first: "$" + the six digits is the colour's text in the "$hex" integer form.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace colours {

// The three components of a colour value, each 0..255.
struct TColourComponents {
    int32_t Red = 0, Green = 0, Blue = 0;
    friend bool operator==(const TColourComponents&, const TColourComponents&) = default;
};

// Takes a table value apart: red is the fractional part of v / 256 times 256 (rounded),
// green that of (v - red) / 65536 times 256, blue that of (v - red - 256 green) / 16777216
// times 256; only then is a negative component made 0. For 0..0xFFFFFF these are exactly
// the three bytes; a high byte is dropped; a negative value gives black.
TColourComponents DecomposeColour(int32_t value);

// The six digit characters "BBGGRR" of the components (upper case).
std::string ColourDigits(const TColourComponents& c);

// The digit steps of the up and down buttons: one of "0".."9", "A".."F" rises or falls by
// one; "F" stays "F" going up and "0" stays "0" going down; any other caption is kept.
std::string DigitUp(const std::string& caption);
std::string DigitDown(const std::string& caption);

// The palette entry that receives a palette colour (it colours nothing).
constexpr int PaletteEntry = 99;
// The sixteen palette panels, upper row first, with their colours. The first and the last
// of the upper row keep the form's white and black; the other fourteen are painted at start.
struct TPaletteSwatch {
    const char* Panel;
    uint32_t Colour;
    bool FromForm;
};
extern const std::array<TPaletteSwatch, 16> Palette;

// One store label of the main window's editor: the entry it stores into, the swatch it
// paints, and the further controls that take the new entry's colour. SwatchHidden and
// LabelHidden mark controls that stay invisible.
struct TColourStoreRow {
    int Entry;
    const char* Swatch;
    const char* Label;
    const char* Caption;
    bool SwatchHidden = false;
    bool LabelHidden = false;
    std::vector<const char*> AlsoPaints = {};
};
// The main window's table, in the order the panel lists it. A swatch may be painted by two
// labels (entry 59's hidden swatch Panel349 by Label535 and Label585).
const std::vector<TColourStoreRow>& MainColourRows();
// The row of a store label, nullptr when the name is none.
const TColourStoreRow* StoreRowOfLabel(const std::string& label);
// The entry a swatch shows, 0 when the name is no swatch.
int EntryOfSwatch(const std::string& swatch);
// The swatches that the back-to-screen-colours and print switch repaint (entries 1 to 45,
// 50, 52, 53 and 95); the others keep their colour until the editor is next opened.
bool IsMapSwatchEntry(int entry);

// The office menu's panels and the entry each takes; the three "less 101010" panels take
// entry 109 less hexadecimal 101010.
struct TColourTile {
    const char* Control;
    int Entry;
};
extern const std::array<TColourTile, 9> OfficeMenuTiles;
extern const std::array<const char*, 3> OfficeMenuShadedTiles;
// Entry 109 less hexadecimal 101010 (integer subtraction, wrapping in 32 bits).
uint32_t ShadedOfficeColour(int32_t entry109);

}  // namespace colours
