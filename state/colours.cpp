#include "state/colours.h"
#include "state/display_mode.h"

int32_t ColourTable[ColourTableSize + 1] = {};
int32_t ColourSet = 1;
int32_t PrinterColoursActive = 0;
int32_t EditedColourSlot = 1;
int32_t DisplayMode = 1;
