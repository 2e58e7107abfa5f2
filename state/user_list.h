// The user's object list "./user_list.txt", which the list panel edits and the map's
// user-object layer draws: the kinds of its lines, where each kind keeps its object, and the
// one place the list is saved.
//
// A line is an information line of a map layer, which the layer's row of the table of map
// layers reads (state/map_layers.h, state/user_list_kind.h), or a line of the list's own kinds:
// a catalogue star's information line (" Gwiazda: " / " Star   : ", right ascension in
// columns 11-22, the declination in 24-35) or a line typed by the user (" Obiekt:  " /
// " Object:  ", the same columns), their numbers decimal with the comma.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/user_list_kind.h"

namespace userlist {

// A kind of the list's lines: a layer of the table of map layers whose lines the list reads,
// or one of the list's own kinds. It points into the table: use it before the table changes.
struct TKind {
    std::string_view Name;              // the layer's name, or "Stars", "Typed objects"
    const TListedKind* Reading = nullptr;
    int32_t* Switch = nullptr;          // the layer's display switch (nullptr: the list's own kinds)
    friend bool operator==(const TKind& a, const TKind& b) { return a.Reading == b.Reading; }
};

// The kinds in the order a double click tries them: the table's layers, then the list's own.
std::vector<TKind> ListedKinds();
// The kind a double click centres: the first that matches, or none.
std::optional<TKind> GoToKind(std::string_view line);
// Every kind the map's layer marks the line as: each kind tested on its own (the layer knows
// no carbon stars).
std::vector<TKind> LayerKinds(std::string_view line);

// The position of a line read as `kind`. A field that is not a number raises
// vcl::EConvertError.
TPosition PositionOf(const TKind& kind, std::string_view line);

// The name a double click gives the centred object (TargetTitle).
std::string TargetTitleOf(const TKind& kind, std::string_view line);
// The label the map writes beside the line's diamond.
std::string LayerLabelOf(const TKind& kind, std::string_view line);
// The display switch a double click turns on and its value (nullptr: none).
struct TLayerSwitch {
    int32_t* Flag = nullptr;
    int32_t Value = 1;
};
TLayerSwitch LayerSwitchOf(const TKind& kind);

// Saves the list to "./user_list.txt" through the safe rewrite and remembers it as written.
void SaveUserList(const std::vector<std::string>& lines);
// Saves only when the lines differ from those written last (by either function) and the file
// on disk, if any, was read in this run; true when it wrote.
bool SaveUserListIfChanged(const std::vector<std::string>& lines);
// The lines the file holds as the program found it (so they are not written again).
void NoteUserListOnDisk(const std::vector<std::string>& lines);
// Forgets what was written (a new program folder in the tests).
void ForgetSavedUserList();

// A line as the list shows it: in English a decimal point for each decimal comma of the
// stored line (vcl::DecimalsInLanguage); the file keeps its commas.
std::string ShownLine(std::string_view line, bool english);
// A line added while English shows the decimals, in the form the file keeps: each point
// English would show for a comma becomes that comma again, so that the Polish list shows
// commas and ShownLine gives back the line as added. A Polish line is kept as it is.
std::string StoredLine(std::string_view line, bool english);

// Puts the lines in the list box's order (ascending, case-insensitive: vcl::CompareText) and
// the new line at its place, after the lines equal to it.
void InsertSorted(std::vector<std::string>& lines, const std::string& line);

}  // namespace userlist
