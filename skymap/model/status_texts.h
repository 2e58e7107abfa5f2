// The texts and the small gauge a redraw writes about where the map looks and what the sky is
// doing: the centre readout of the navigation panel, the Sun and Moon altitude gauge, the
// daylight and twilight message, and the Moon data panel's numbers. Plain values here; the
// canvas and the controls only show them.
#pragma once
#include "core/sky_frame.h"
#include <cstdint>
#include <string>
#include <vector>

namespace skymap {

// x truncated to one decimal, then rounded with halves to even, as a whole number ("123").
std::string WholeDegreesText(long double x);

// The twilight message for the Sun at altitude a and azimuth z (degrees, from the south, west
// positive, so z > 0 is the evening), the observer's latitude phi and the Sun's declination:
// every rule of the language is tried in order and the last that holds gives the text
// (empty when none holds; English has no daytime text). Another language gives "".
std::string SkyStatusMessage(long double a, long double z, long double phi, long double sunDec,
                             const std::string& language);
// The message line as written on the map: "Komunikat: " / "Message: " + message; empty for
// an empty message.
std::string SkyStatusLine(const std::string& message, const std::string& language);

// The centre readout of the navigation panel (Label28, Label29, Label18, Label19) for the
// view centre's altitude and azimuth and its formatted declination and right ascension.
struct TCentreReadout {
    std::string Altitude, Azimuth, Declination, RightAscension;
};
TCentreReadout CentreReadout(long double altitude, long double azimuth, const std::string& decText,
                             const std::string& raText, const std::string& language = "polski");

// The Sun and Moon altitude gauge at the lower left of the map.
// What the last redraw wrote at fixed places of the map (the altitude gauge, the status and
// footer lines), with the boxes they take: the window's controls must leave them free.
struct TMapFurniture {
    std::string Name;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
std::vector<TMapFurniture>& MapFurniture();

struct TAltitudeGauge {
    int32_t X0 = 10, Y0 = 0;                 // top-left of the scale
    int32_t UpperBrush = 0, LowerBrush = 0;  // the sky above and the ground below the horizon
    int32_t PenColour = 0, FontColour = 0;
    int32_t SunX = 0, SunY = 0, SunColour = 0;    // disc centres (radius 10), colours
    int32_t MoonX = 0, MoonY = 0, MoonColour = 0;
    std::string SunText, MoonText;           // at (X0 + 2, Y0 + 244) and (X0 + 2, Y0 + 258)
};
// For the client height, the Sun's and the Moon's altitudes, the Moon's elongation (degrees,
// negative west of the Sun), the displayed instant (the Moon's colour inside the lunar
// eclipse spans), the mode (day: DisplayMode 2) and the print colours.
TAltitudeGauge AltitudeGauge(int clientHeight, long double sunAltitude, long double moonAltitude,
                             long double elongation, long double jd, bool day, bool printColours,
                             const std::string& language);
// The Moon's elongation from the Sun as the gauge places the discs: the topocentric Moon's
// ecliptic longitude (TargetEclipticLon/Lat) less SunEclipticLon, folded into [-180, 180];
// ElongationDeg and ElongationWork (to hundredths) are written.
long double GaugeMoonElongation();
long double GaugeMoonElongation(const sky::TSkyFrame& frame);  // in the ecliptic of a frame's date

// The Moon data panel's values (Label374 .. Label372) for the Julian day, the UT date and time,
// the parallax (radians; no distance without one) and the apparent diameter (arc minutes).
struct TMoonPanelTexts {
    std::string JulianDay, Date, Time, Distance, Diameter;
};
TMoonPanelTexts MoonPanelTexts(long double jd, int year, int month, int day, int hour, int minute,
                               int second, long double parallaxRadians, long double diameterArcmin);

// The status line of the map's footer: day and month, year, three blanks, the local time, a
// blank and the summer or winter time word of the language, which begins with its own blank
// ("05 Mar 2024   21:05:09  Winter Time").
std::string FooterStatusLine(const std::string& dayAndMonth, const std::string& year, const std::string& time,
                             int32_t summerTime, const std::string& language);
// The window caption: the program's title with its version, in the language.
std::string WindowCaption(const std::string& language);

}  // namespace skymap
