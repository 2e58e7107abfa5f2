// What one redraw of the sky map leaves for the rest of the program and the rules of its
// frame that need no canvas: the sky colour by the Sun's altitude, the weekday caption and
// the object-information pick. The requests it consumes and the film frames' names are in
// state/film_frames.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/moon_sun_altitude.h"  // SunEqRA, SunEqDec
#include "state/film_frames.h"

// Per-redraw results.
extern long double DrawnSunAltitude;  // degrees
extern long double DrawnSunAzimuth;   // degrees from the south, west positive (Sun layer)
extern long double DrawnMoonAltitude; // degrees (Moon layer and altitude gauge)
extern long double ElongationWork;    // the Moon's elongation from the Sun, degrees (Moon layer)
extern long double CrossPixelsPerHour;  // MapWidth / CrossFieldHours
extern int32_t FilmFrameCounter;      // number of the last film frame written
extern std::string SkyStatusText;     // the twilight message

// The object-information pick: the radius, position and pick size of the last click in
// the several-objects mode (radius 0: no pick pending). The map click sets it.
struct TInfoClick {
    int32_t Radius = 0;  // the value SpinEdit18 showed at the click
    int32_t X = 0;
    int32_t Y = 0;
    bool Shown = false;  // the click's list is in Memo3, its redraw done (the click sets it)
};
extern TInfoClick InfoClick;

// The lines the layers of one redraw list for the object information: every drawn object
// (InfoMode 1, shown in Memo26) or those near the pick point (InfoMode 2, Memo3).
extern std::vector<std::string> InfoLines26;
extern std::vector<std::string> InfoLines3;

namespace skymap {

// The pick point of this redraw: the map centre, or the information click while one is
// pending and SpinEdit18 still shows the radius stored with it.
struct TPickPoint {
    int32_t X = 0;
    int32_t Y = 0;
};
TPickPoint InfoPickPoint(int32_t spinEdit18Value);
// Whether a redraw leaves Memo3 as it is: while the open information panel shows what the
// last several-objects click listed (or the notes a command put in its place), a redraw that
// no click starts (MENU opening, say) would list the map centre's objects over it. A closed
// panel ends that: its next redraws list again.
bool InfoListStays(bool panelOpen);
// A pixel coordinate of an information line: leading zeros to four digits.
std::string InfoCoordinate(int32_t v);

// ColourTable entries of the day sky's background and text for the Sun's altitude (a Sun
// exactly at -3, -6 or -9 degrees takes the darker band), the moonlit night, and the
// always-night and night-visibility modes.
struct TSkyColourEntries {
    int Back;
    int Text;
};
TSkyColourEntries SkyColourEntries(long double sunAltitude);

// The weekday (1 Monday .. 7 Sunday) of the local date of CurrentJD.
int32_t RedrawWeekday();

}  // namespace skymap
