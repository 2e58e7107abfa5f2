// How the user's object list "./user_list.txt" reads a line of one kind of object: the words
// that tell the kind, where its object stands, the name a double click gives it, the label the
// map writes beside it and what the double click puts into its layer's switch. A layer of the
// table of map layers carries this for its own information lines (state/map_layers.h); the
// list's own kinds (catalogue stars, typed objects) are in state/user_list.cpp.
//
// Columns are 1-based characters of the line, as the information panel writes them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/columns.h"

namespace userlist {

// Where a line's object stands. A catalogue number outside its table, a minor-body number
// that cannot be read from the line, gives Source None: nothing is drawn or centred.
struct TPosition {
    enum class TSource { Sky, Asteroid, Comet, None };
    TSource Source = TSource::None;
    long double RaHours = 0;     // Sky: J2000, hours within 0 .. 24
    long double DecDegrees = 0;  // Sky: J2000, degrees
    int32_t Number = 0;          // Asteroid: record of MinorBodyElements; Comet: line of CometLines
};

// Characters First..Last of a line (inclusive); what lies beyond its end is left out.
struct TColumns {
    size_t First = 0, Last = 0;
};
constexpr size_t LineEnd = static_cast<size_t>(-1) / 2;  // Last: to the end of the line

// A word a line holds from its column on.
struct TWord {
    size_t Column = 2;
    const char* Text = "";
};

// A part of a label: its columns, after the text that joins it to the part before (nothing
// goes before the first part).
struct TLabelPart {
    TColumns Columns;
    const char* Joint = " ";
};

// A field of whole units and minutes, with an optional third field (seconds, tenths of a
// minute ...) worth 1/Divisor of a unit; Rest.First 0: none.
struct TSexagesimal {
    TColumns Whole{}, Minutes{}, Rest{};
    long double Divisor = 1;
};

struct TListedKind {
    // A line of the kind holds one of Words at its column (the double click tries the kinds
    // in turn); the map's user-object layer tests LayerWords (none: it does not draw the kind).
    std::vector<TWord> Words;
    std::vector<TWord> LayerWords;
    // Where the object stands; a field that is not a number raises vcl::EConvertError.
    TPosition (*Position)(std::string_view line) = nullptr;
    // The name a double click gives the centred object (TargetTitle); First 0: left as it was.
    TColumns Title;
    std::vector<TLabelPart> Label;
    // What the double click puts into the layer's switch (0: it leaves the switch).
    int32_t SwitchValue = 1;
};

// The column readers the kinds' positions are made of (a decimal comma or point). A field
// that is not a number raises vcl::EConvertError.
long double DecimalAt(std::string_view line, TColumns field);
long double SexagesimalAt(std::string_view line, const TSexagesimal& field);
// `value`, negative when the line holds '-' in the column.
long double SignedBy(std::string_view line, size_t signColumn, long double value);
TPosition SkyPosition(long double raHours, long double decDegrees);
// A right ascension and a signed declination in sexagesimal fields.
TPosition SkyAt(std::string_view line, const TSexagesimal& ra, size_t decSign, const TSexagesimal& dec);
// The entry of a catalogue table (entries 1..capacity, each with RaHours and DecDegrees) that
// the number in the columns names; nothing outside the table or for an entry no line filled.
template <typename Entry>
TPosition CatalogueEntryAt(std::string_view line, TColumns number, const Entry* table, int capacity) {
    const int32_t n = shell::IntField(shell::Cols(line, number.First, number.Last));
    if (n < 1 || n > capacity) return {};
    const Entry& e = table[n];
    if (e.RaHours == 0 && e.DecDegrees == 0) return {};
    return SkyPosition(e.RaHours, e.DecDegrees);
}
// The asteroid number of an asteroid line: the digits from column 15 up to the last ")" of
// columns 16-21, or nothing when there is no ")" there. Digits that are not a whole number
// raise vcl::EConvertError.
std::optional<int32_t> AsteroidNumberOf(std::string_view line);
// The asteroid of an asteroid line, or nothing outside the loaded elements.
TPosition AsteroidAt(std::string_view line);
// The comet whose line number of the comet list the columns hold, or, when they hold no
// number, the number after the line's last "nr " (as the comet layer writes it); nothing
// outside the list.
TPosition CometAt(std::string_view line, TColumns number);

// The texts a kind makes of a line.
std::string TitleText(const TListedKind& kind, std::string_view line, const std::string& kept);
std::string LabelText(const TListedKind& kind, std::string_view line);
bool HoldsWord(const std::vector<TWord>& words, std::string_view line);

}  // namespace userlist
