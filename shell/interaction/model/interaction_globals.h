// State of the main window's mouse, keyboard, timer and menu handling that the other parts
// do not already keep: the last press and pointer positions, the saved map centre of the
// chart generator's openers. Plain data,
// readable without a window. (The view, the scale and the information pick are the sky
// map's; the wheel counters, the display switches and the redraw gating flags
// SuspendPeriodicRedraw and KeepTimer8 are in shell/model/shell_globals.h.)
#pragma once
#include <cstdint>
#include <string>


extern int32_t LastClickX;    // window position of the last press on the map, any button
extern int32_t LastClickY;
extern int32_t MouseX;        // last pointer position seen by the hot edges
extern int32_t MouseY;

// The next redraw leaves the distance line out (and clears the flag): the skip flag of the
// distance tool.
extern int32_t& DistanceLineHidden;

// SavedCentre, the map centre the chart generator's openers keep, is in state/tracking.h.

