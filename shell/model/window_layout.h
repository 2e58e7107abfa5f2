// The main window has no layout manager: its floating panels, memos, lists and pictures are
// placed by code from the client size, once in groups between the start-up loader's steps
// and again whenever the window's size changes. Both are tables of rules keyed by control
// name, run over Controls(): a control that no window carries yet keeps its place in the
// plain store, and is placed by the same rules once its window creates it.
//
// Rules (W, H: the control's own width and height; CW, CH: the client size; halves round
// to even):
//   start-up   Centre A   left (CW - W) / 2, top (CH - H) / 2
//              Centre B   left (CW - W) / 2, top (CH - H - 24) / 2 + 32
//   on resize  centred    left (CW - W) / 2, top (CH - H - 34) / 2 + 34
//              right      left CW - W, top 34
//              vertical   left (CW - W) / 2, top (CH - H) / 2
//              list       left (CW - W) / 2, top (CH - H - 26) / 2 + 34
// A panel placed by one of these never starts left of the client area: where the rule
// gives a negative left it gets 0 (or its own minimum, 2 for a few), so its fields and
// commands stay reachable in a window narrower than the panel.
#pragma once

class TControls;

namespace layout {

struct TClientArea {
    int Width = 0, Height = 0;            // the client area
    int OuterWidth = 0, OuterHeight = 0;  // the window with its frame
};

// One of the thirteen start-up groups (1 .. 13); other numbers place nothing.
void PlaceStartupGroup(TControls& controls, const TClientArea& area, int group);
// The single placements the loader makes inside its steps 4, 7, 23, 28, 33, 40 and 47.
void PlaceAtStartupStep(TControls& controls, const TClientArea& area, int step);

// The layout after a change of the window's size, for the new client size. Also sets
// MapClipRect to the client area and KeepTimer8 := 1. Returns whether the one-shot redraw
// timer is to be started: only while the information panel Panel126 is hidden (with it
// open the map is not redrawn).
bool LayOutOnResize(TControls& controls, const TClientArea& area);

// The top bar's chain alone (its buttons, the pictures that have room, the read-outs and the
// hint line), as the resize layout places it: after a change of the display mode, which
// shows or hides pictures of its own.
void PlaceTopBar(TControls& controls, const TClientArea& area);

// The information panel alone, as the resize layout places it: at the height the settings
// panel's "Wys. info" holds, which a typed height changes at once.
void PlaceInformationPanel(TControls& controls, const TClientArea& area);

// The film panel alone, as the resize layout places it: at the window's top-left corner,
// or right of the navigation panel where that shows (it opens the film panel).
void PlaceFilmPanel(TControls& controls, const TClientArea& area);

}  // namespace layout
