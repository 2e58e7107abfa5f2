// The theme's assignment table: for nearly every control of the main window (and the close
// panel of the Saturn window, "Saturn.Panel138") the font colour, colour, shape brush or
// visibility it takes by night and by day. The table is written once as data, with control
// ranges such as "Label5-17"; the code expands them, so a control of a panel built later is
// themed as soon as it exists under its name.
//
// Values are colours 0x00BBGGRR, colour-table entries as they stand when the theme runs
// ("entry n + k" is plain 32-bit arithmetic: a channel that overflows carries into the
// next), "unchanged" (the property is assigned only in the other mode), shown and hidden.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vcl/runtime/night_palette.h"

namespace appearance {

// The night palette: red on black. Text is one red, bright enough to read on the night
// grounds (at least 4.5:1 against them); nothing by night is brighter than that red or has
// more than a trace of green or blue.
inline constexpr uint32_t kNightText = vcl::kNightTextColour;
inline constexpr uint32_t kNightPanel = vcl::kNightPanelColour;
// The tab buttons and title tiles by night: a dark red the night text still reads on.
inline constexpr uint32_t kNightTile = vcl::kNightTileColour;
// The palette's rules (vcl/runtime/night_palette.h): whether a colour belongs to it, is a
// night text or a night ground, and its place in the palette.
using vcl::ColourContrast;
using vcl::InNightPalette;
using vcl::IsNightGround;
using vcl::IsNightText;
using vcl::NightGroundFor;
using vcl::NightShadeFor;
using vcl::NightTextFor;

enum class TThemeProperty { FontColour, Colour, Brush, Visible };

struct TThemeValue {
    enum TKind { Fixed, Entry, EntryAtLeast, ColourOf, Unchanged, Shown, Hidden };
    TKind Kind = Unchanged;
    int32_t Value = 0;            // Fixed: the colour; Entry, EntryAtLeast: the entry number
    int32_t Offset = 0;           // Entry, ColourOf: added; EntryAtLeast: the least value
    const char* Control = nullptr;  // ColourOf: the control whose colour this pass gives
};

// One row as written: the controls (ranges allowed, ", " between), the property and the
// values by night and by day.
struct TThemeRow {
    TThemeProperty Property;
    TThemeValue Night, Day;
    const char* Controls;
};

// When in the pass an assignment is made. The Greek-letter, constellation and
// variable-type lists (ListBox1..ListBox7) are coloured and filled between the first two
// groups; the day pictures are shown or hidden after the rest.
enum class TThemeStage { Texts, Lists, Panels, DayPictures };

// One assignment of one control, ranges expanded.
struct TThemeAssignment {
    std::string Control;
    TThemeProperty Property;
    TThemeValue Night, Day;
    TThemeStage Stage;
};

// The rows as written, and every assignment in the order of the pass.
const std::vector<TThemeRow>& ThemeRows();
const std::vector<TThemeAssignment>& ThemeAssignments();

// "Label5-17, Edit3" -> Label5, Label6, ..., Label17, Edit3. A malformed item (no digits, a
// range running backwards) throws std::invalid_argument.
std::vector<std::string> ExpandControlNames(const char* list);

// The value an assignment takes in `displayMode` (2 day, anything else night) with the
// colour table as it stands; false when the property is left as it is.
bool ThemeValue(const TThemeAssignment& a, int32_t displayMode, uint32_t& value);

// The list files of the theme and the lists they fill, in load order.
struct TThemeList {
    const char* File;
    const char* ListBox;
};
extern const TThemeList ThemeLists[7];

// The navigation picture of the mode.
const char* NavigationPicture(int32_t displayMode);

// The lines of the night-mode note Memo25, in Polish and in English.
extern const char* const NightModeNoteLines[11];
extern const char* const NightModeNoteLinesEnglish[11];

}  // namespace appearance
