// The annual visibility diagram's rules: where a day, a five-minute step and an hour of the
// tables lie in the picture (and back, for a press on it), the colours of the Sun's dots and
// of the object's marks, the month boundaries and labels, the title, the legend and the
// marker of the present moment. The window (planners/annual_window.cpp) paints them.
//
// The picture is W x H pixels (960 x 576 in the window). Day index S runs to the right,
// x = Round(W S / 366); step U (five minutes after 12:00 local standard time) runs upward
// from y = H - 60 (noon) to y = 30 (noon of the next day). Round: halves to even.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace planners {

// --- geometry ---------------------------------------------------------------------------

int AnnualCellX(int width, int day);                  // Round(W S / 366)
int AnnualCellY(int height, int step);                // H - Round(U (H - 90) / 288) - 60
int AnnualHourY(int height, long double hours);       // H - Round(h (H - 90) / 24) - 60, h after 12:00
// The day indices of the month boundaries from February on (February 28 or 29 days, by
// the year being divisible by 4).
std::array<int, 11> MonthBoundaryDays(int year);
// The x of each month's label (the same for every year): 30, 107, 185 .. 906.
std::array<int, 12> MonthLabelXs(int width);
// "Sty" .. "Gru", or "Jan" .. "Dec" in English.
std::string MonthLabel(int month, const std::string& language);

// A press at (x, y): inside the band of the tables (30 < y < H - 60) the instant drawn there,
// BaseJD + d + h / 24 with d = Round(x 366 / W) and h = (H - 60 - y) 24 / (H - 90); outside
// it nothing.
std::optional<long double> AnnualPick(int width, int height, long double baseJD, int x, int y);

// --- colours (0xBBGGRR) -------------------------------------------------------------------

// The seven colours of the picture, in the legend's order: the Sun's four bands (sunrise or
// sunset, day, twilight, astronomical night) and the object's three marks (up in twilight, up
// in darkness, culminating). The dots and the legend take them from here. By night they are
// seven reds of the night palette, pure and far enough apart to be told from one another on
// black and from the bands they are drawn over: the Sun's bands darkest by night, the marks
// brighter, the culmination brightest; the night display shows them as drawn.
enum TDiagramMark { SunRiseSet, SunUp, SunTwilight, SunDown, ObjectInTwilight, ObjectInDarkness, ObjectCulminating };
struct TMarkColours {
    uint32_t Day, Night;
};
const std::array<TMarkColours, 7>& DiagramMarkColours();
uint32_t MarkColour(TDiagramMark mark, bool dayDisplay);

// The Sun's dot by its altitude: astronomical night, twilight, day, sunrise or sunset.
uint32_t SunDotColour(double sunAltitude, bool dayDisplay);

// Half-widths of the culmination windows (degrees of azimuth about the meridian): tables read
// from the caches, and the map centre computed per cell.
constexpr double CachedCulminationWindow = 1.6;
constexpr double CentreCulminationWindow = 1.5;
// The mark of the object at a cell (altitude h, azimuth z from the south, the Sun's altitude
// a): above the horizon in twilight or in darkness, or culminating (seen from the north
// near azimuth 0, from the south near 180) while the Sun is down. The last of the tests that
// hold gives the colour; none when no test holds.
std::optional<uint32_t> ObjectMarkColour(double h, double z, double a, double latitude, double window,
                                         bool dayDisplay);

// The seven legend swatches under the picture, each with its colours and texts.
struct TLegendSwatch {
    int Left;
    uint32_t Day, Night;
    std::string Above;
    int AboveX;
    std::string Below;  // empty: none
    int BelowX;
};
std::array<TLegendSwatch, 7> AnnualLegend(const std::string& language);
// A colour as the night display shows the picture: the night red at the brightness of the
// colour's brightest channel (the night colours of the marks are shown as they are).
uint32_t NightShade(uint32_t colour);
constexpr int LegendSwatchTop(int height) { return height - 38; }

// --- the texts drawn in the picture -----------------------------------------------------------

// The picture's ground and its inks. The title and the legend's texts stand on the ground
// above and below the band; the hour and month labels stand in the band on plates of their
// own, so that the dots under them never reach the text. Every text reads at 4.5:1 at least
// against what it stands on, by day and by night (by night the picture is shown in shades
// of the night red by each colour's brightest channel, so the night inks are bright on
// black).
struct TDiagramInks {
    uint32_t Ground = 0;
    uint32_t Title = 0;
    uint32_t Legend = 0;
    uint32_t Scale = 0;   // the hour and month labels
    uint32_t Plate = 0;   // under them
};
TDiagramInks AnnualDiagramInks(bool dayDisplay);
// The height in pixels of the hour and month labels and of the legend's texts.
constexpr int DiagramScalePixels = 13;

// --- texts ----------------------------------------------------------------------------------

// The object's name for the title of the object at the map centre: the coordinate texts.
std::string CentreTitleName(const std::string& alphaText, const std::string& deltaText);
// The title: the name, the site and the year, five blanks apart.
std::string AnnualTitle(const std::string& name, const std::string& site, int year);
// The hour label of the hour line h after noon (even h from 2 to 22): "14h" .. "10h".
std::string HourLabel(int h);

// --- the present moment ---------------------------------------------------------------------

// The vertical line at the clock's instant and the disc on it at the clock's hour of local
// standard time (the rows' own time scale), both only when the clock's year is the
// diagram's.
struct TNowMarker {
    bool Shown = false;
    int X = 0;  // the line's x
    int Y = 0;  // the disc's centre
};
TNowMarker AnnualNowMarker(int width, int height, int clockYear, int year, long double clockJD, long double baseJD);
// The marker's colours: its line and disc, and the dark edge drawn under them when `Edged`
// (by night, where the marker must stand out from every band of the night reds it crosses).
struct TNowMarkerInks {
    uint32_t Line = 0;
    uint32_t Edge = 0;
    bool Edged = false;
};
TNowMarkerInks AnnualNowMarkerInks(bool dayDisplay);

}  // namespace planners
