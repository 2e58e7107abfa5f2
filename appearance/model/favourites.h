// The three favourite views "./favour_1.cfg" .. "./favour_3.cfg": 79 lines, one value per
// line in a fixed order, no keys. The writer and the reader share one table of lines, so the
// two always agree on the order. The values are the map's set-up: language, scale, layers,
// label modes, limiting magnitudes, fonts and a few search fields.
#pragma once
#include <string>
#include <vector>

#include "state/site_files.h"

namespace appearance {

constexpr int FavouriteLineCount = 79;
constexpr int FavouriteCount = 3;

// "./favour_N.cfg" for N = 1 .. 3.
std::string FavouriteFile(int number);

// The 79 lines of the set-up as it stands, from the globals and the controls.
std::vector<std::string> FavouriteLines();

// Applies a favourite's lines (line 1 first). Every line is checked before the first is
// applied: a text that is not a number where one is expected, a value its line cannot hold,
// a language that is neither "polski" nor "english", or too few lines raise the conversion
// error naming `file` and the line, and nothing changes. Does not run the language apply
// step nor redraw.
void ApplyFavouriteLines(const std::vector<std::string>& lines, const std::string& file);

// The settings panel's edits a favourite's save takes first, converted; nothing is applied.
struct TFavouriteEdits {
    int32_t FovCircles[4] = {};         // [1..3] from Edit2, Edit1, Edit83
    double SeparationMin = 0, SeparationMax = 0;  // Edit18, Edit19
    std::string AsteroidFilePath;       // Edit54
    TObserver Observer;                 // Edit9, Edit8, Edit7/Panel91, Edit6/Panel90 (0 made 0.01)
    long double StarSizeMax = 0, StarSizeMin = 0;  // Edit10, Edit11
    int32_t InfoBoxSize = 15;           // Edit17, at least 15
    int32_t ClockFontSize = 0;          // Edit26
};
// Converts every edit; the first that is not a number raises the conversion error naming
// its field, and nothing has changed.
TFavouriteEdits ReadFavouriteEdits();
// The converted edits into their globals, InfoBoxSize written back into Edit17.
void ApplyFavouriteEdits(const TFavouriteEdits& edits);

}  // namespace appearance
