// The table of display colours every layer and panel draws with, and the switches that say
// which set it holds (the display mode is in state/display_mode.h). The colour files are read and written by
// state/colour_files.h, for the appearance part's colour commands and the chart generator.
#pragma once
#include <cstdint>

constexpr int ColourTableSize = 200;
constexpr int ColourShortSetSize = 100;  // "./colours2.txt" and "./colours_default.txt"

extern int32_t ColourTable[ColourTableSize + 1];  // entries 1..200; [0] unused
extern int32_t ColourSet;             // 1: "./colours.txt", 2: "./colours2.txt"
extern int32_t PrinterColoursActive;  // 1 while the table holds "./colours_to_print.txt"
extern int32_t EditedColourSlot;      // the entry the colour editor works on (1 at start)
