// The tracked target and the chosen body, and the map centre the chart generator keeps.
#pragma once
#include <cstdint>
#include <string>

extern int32_t SelectedBody;

// The tracking state: while TrackTarget is 1 every redraw re-centres on the body named by
// TrackTargetName; TargetTitle is the display name of the last GoTo target (a press on the
// map clears it); SelectedBody is the body last chosen (0 Sun, 1 Mercury .. 9 Pluto, 10 Moon).
extern int32_t TrackTarget;

extern std::string TrackTargetName;
extern std::string TargetTitle;

// The map centre and the centre cross's field that the chart generator's openers keep while
// the generator is open (each chart sets them to its own); the generator centres on it.
struct TSavedCentre {
    long double RA = 0;   // hours
    long double Dec = 0;  // degrees
    long double CrossFieldHours = 0;
};

extern TSavedCentre SavedCentre;
