// The limits panel "OGRANICZENIA": the limiting magnitude of each object class with its
// arrows, the deep-sky type switches, the double-star filter values and the variable-type
// filter. Each limit's caption label is its working copy: an arrow counts from the label's
// text, not from the stored limit.
#pragma once
#include <cstdint>
#include <string>

#include "state/display_switches.h"

namespace skymap {

// One row of the panel: its caption label, its arrows, the limit it sets and the layer it
// switches on.
struct TLimitRow {
    const char* Label;
    const char* DecreaseImage;
    const char* IncreaseImage;
    double TLimitMagnitudes::*Limit;
    int32_t* Flag;
    int32_t FlagValue;  // the value either arrow gives the flag
    int32_t Lowest;
    int32_t Highest;
};
constexpr int LimitRowCount = 12;
const TLimitRow& LimitRow(int row);  // 0..11
// The row an arrow image belongs to (-1 for another name) and whether it increases.
int LimitRowOfImage(const std::string& image, bool& increase);

// An arrow click: switches the row's layer on, then moves the caption's whole number one
// step within the row's range and stores it as the limit. A caption that is not a whole
// number raises the conversion error with the layer already switched on and nothing else
// changed.
void StepLimit(int row, bool increase);

// A deep-sky type switch (Panel25 .. Panel32): flips the type and shows "TAK"/"NIE" or
// "YES"/"NO" as the panel's caption. Returns false for another panel name.
bool FlipDsoType(const std::string& panel);
int32_t* DsoTypeFlag(const std::string& panel);

// "ZAPISZ USTAWIENIA": hides the panel and the menu and takes the double-star values from
// their edits (a text that is not a number raises the conversion error; the values taken
// before it stay).
void TakeDoubleStarFilter();

// "POKAŻ TE ZMIENNE": the variable-type filter from Edit20 (blanks only count as empty),
// variable stars shown with their names.
void ShowTheseVariables();

}  // namespace skymap
