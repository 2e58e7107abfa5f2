// Globals of the main window that the core procedures read or write although the
// window's own subsystems (view, language, film frames) own their meaning. They sit
// here, Qt-free, so that the core and its tests reach them without a window.
#pragma once
#include <cstdint>
#include <string>

// Interface language of the main window: "polski" or "english". Other words leave
// the language-dependent captions as they were.
extern std::string UiLanguage;
// The display names of the bodies, 1 Mercury .. 9 Pluto, 10 the Sun, 11 the Moon (entry 3 is
// the Earth), and the word of the planet information lines before the distance. The language
// switch fills them; until it first runs they hold the Polish names of the window's layout.
extern std::string BodyNames[12];
// Body n (1..11) in one language ("" outside); the English entry 1 is "Mercury".
const char* BodyNameIn(int n, bool english);
// The body (1..11, never the Earth's 3) that a name of either language names; 0 for none.
int BodyEntryOfName(const std::string& name);
extern std::string DistanceText;
// The file the map takes the constellation names from ("./konstelacje.txt" is Polish).
extern std::string ConstellationNamesFile;

// The main window's shared text line: file lines pass through it, and the
// date procedures leave their texts in it (the Julian-day text, the event date).
extern std::string LineBuffer;

// 1 while film frames are recorded: the handlers then skip their redraw calls.
extern int32_t FilmRecording;

// The view: altitude of the map centre and its azimuth plus 90 degrees (degrees),
// and the centre's right ascension (hours) and declination (degrees).
extern long double ViewAltitude;
extern long double ViewAzimuth;
extern long double CentreRA;
extern long double CentreDec;
// Scratch: the view centre's declination in radians. The view-keeping code computes
// it afresh before each use; the equatorial-to-ecliptic conversion overwrites it.
extern long double CentreDecRad;
// The centre's hour angle (radians) as last computed by the centre recomputation.
extern long double CentreHourAngle;
