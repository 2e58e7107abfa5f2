// What one redraw of the sky map leaves for the rest of the program, the requests it
// consumes, and the rules of its frame that need no canvas: the sky colour by the Sun's
// altitude, the weekday caption, the film frame names and the object-information pick.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/moon_sun_altitude.h"  // SunEqRA, SunEqDec

// Requests consumed by the next redraw.
extern int32_t SaveMapBmp;        // 1: the finished map goes to "./mapa.bmp"
extern int32_t EndOfRedrawReset;  // 1: the film recording ends after this frame
extern int32_t FilmPreviewRequest;  // 1: the film captions painted on the map, no frame written
// The file the map is saved to on request, and opened from.
constexpr const char* MapPictureFile = "./mapa.bmp";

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

// The name of film frame n: "./" + folder + name + "_" + n with leading zeros to three
// digits + ".bmp".
std::string FilmFrameName(const std::string& folder, const std::string& name, int32_t n);
// The number of the frame after `lastFrame` (the number field's text). A text that is not a
// whole number from 0 up to one below the largest raises the conversion error.
int32_t NextFilmFrame(const std::string& lastFrame);
// Makes the folder of the frame file `name` (with its parents) when it is missing. A name
// that would leave the program folder, or a folder that cannot be made, raises the
// input/output error.
void MakeFilmFolder(const std::string& name);

}  // namespace skymap
