// The monthly Moon diagram of the annual visibility window: one row per day of a month, one
// column per half hour from 12:00 to 11:30 of the next day (local civil time), each cell
// coloured by the Sun's altitude and, where the Moon is up in the dark, by the Moon's
// elongation; and what a press on a cell tells about that instant (the Moon's and the Sun's
// altitudes, the phase, the weekday, the planets above the horizon).
//
// The cells are 15 pixels square: cell (d, c), d = 1 .. 31, c = 1 .. 48, has its corner at
// (15 c - 15, 15 d - 15); the grid spans x 0 .. 720 and y 0 .. 465.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sky_context.h"

namespace planners {

constexpr int MonthlyRows = 31;
constexpr int MonthlyColumns = 48;
constexpr int MonthlyCellSize = 15;

// The local civil date and time of cell (d, c) of a month: day d at 12:00 + (c - 1) x 30
// minutes, or from c = 25 on day d + 1 after midnight. A day past the month's end continues
// into the next month (as the calendar conversion takes it).
struct TCellTime {
    int Day = 1, Hour = 12, Minute = 0;
};
TCellTime MonthlyCellTime(int day, int column);
// The instant (Julian day, UT) and the weekday (1 Monday .. 7 Sunday) of a local time of the
// month in the main window's zone and summer-time setting: CurrentJD and WeekdayNumber as the
// main window's conversion of that local time gives them.
struct TCellInstant {
    double JD = 0;
    int Weekday = 0;
};
TCellInstant CellInstant(int year, int month, const TCellTime& t);

// A press at (x, y) on the grid: the day (row r = Round(y / 15 + 0.5), halves to even) and
// the local hour of the column (12, 12.5 .. 23.5, then 0 .. 11.5 of day r + 1). Nothing for
// y >= 465 or x >= 720.
struct TMonthlyPick {
    int Day = 0;
    long double Hour = 0;
    bool operator==(const TMonthlyPick&) const = default;
};
std::optional<TMonthlyPick> MonthlyCellAt(int x, int y);

// --- the Moon's elongation and phase ----------------------------------------------------------

// The Moon's ecliptic longitude less the Sun's, folded into -180 .. 180 and rounded to 0.01
// degree; positive when the Moon is east of the Sun (waxing).
long double FoldElongation(long double moonLongitude, long double sunLongitude);
// "Nów", "Po nowiu" .. "Przed nowiem" by the elongation.
std::string PhaseName(long double elongation, bool english = false);
// The phase picture of the elongation: "faza\ks_elo_p_30.jpg" (the nearest multiple of 5
// below 27.5 degrees, of 10 above, halves up; "p" east of the Sun, "m" west, "p" for 0 and
// 180).
std::string PhasePictureName(long double elongation);
// "PONIEDZIAŁEK" .. "NIEDZIELA" for 1 .. 7.
std::string WeekdayName(int weekday, bool english = false);

// --- cells -----------------------------------------------------------------------------------

struct TMonthlyCell {
    double SunAltitude = 0;   // degrees, refraction included
    double MoonAltitude = 0;  // topocentric, refraction included
    double Elongation = 0;    // degrees, to 0.01
    int Weekday = 0;          // of the cell's local date, 1 Monday .. 7 Sunday
};
using TMonthlyCells = std::array<std::array<TMonthlyCell, MonthlyColumns>, MonthlyRows>;  // [d - 1][c - 1]

// Every cell of the month for the observer, in the main window's time zone and summer-time
// setting, the cells shared among `threads` workers (0: one per core; the same values on any
// number). The Sun's and the Moon's places come from fits of their series over the month;
// the displayed instant and the main window's results are left alone.
TMonthlyCells ComputeMonthlyCells(int year, int month, unsigned threads = 0);

// The cell's colour by the Sun (navy, blue, sky blue, yellow near sunrise and sunset), and on
// the two first and two last columns 0x8888 when the cell's date is a Sunday.
uint32_t MonthlySunColour(const TMonthlyCell& cell, int column);
// Where the Moon is up in the dark (above the horizon, the Sun at least 6 degrees below it):
// its colour by the elongation (0xAA5555 within 90 degrees of the Sun, grey beyond, white
// beyond 165), Sundays as above; nothing elsewhere.
std::optional<uint32_t> MonthlyMoonColour(const TMonthlyCell& cell, int column);

// The marker of the present moment (a disc and a line across the grid) when the clock's month
// is the diagram's: PX, PY as the disc's cell corner; before noon it lies in the previous
// day's row.
struct TMonthlyMarker {
    bool Shown = false;
    int PX = 0, PY = 0;
};
TMonthlyMarker MonthlyNowMarker(int clockYear, int clockMonth, int clockDay, int clockHour, int clockHalfHour,
                                int year, int month);

// --- texts -------------------------------------------------------------------------------------

// "Styczeń 2024" ("January 2024" in English).
std::string MonthPanelCaption(int month, int year, const std::string& language);
// The header, with the site's summer and winter offsets from UT (zone hours east), and the
// lines of the phase table that fall in the month (year in characters 1-4, month in 6-7). A
// line whose year, or whose month in a line of the year, is not a number raises
// vcl::EConvertError.
std::vector<std::string> MonthlyPhaseList(const std::vector<std::string>& table, int year, int month,
                                          const std::string& language, int zoneHours);

// --- a press on a cell -----------------------------------------------------------------------

// The Moon and the Sun seen from the context's site at its instant: the Moon's topocentric
// altitude and azimuth, the Sun's altitude (both with refraction), the Moon's elongation from
// the Sun in the ecliptic of date (to 0.01 degree, -180 .. 180).
struct TMoonAndSun {
    long double MoonAltitude = 0, MoonAzimuth = 0, SunAltitude = 0, Elongation = 0;
};
TMoonAndSun MoonAndSunAt(const sky::TSkyContext& sky);

// The planets' panel from the altitudes of Mercury, Venus, Mars, Jupiter, Saturn, Uranus and
// Neptune: the name and the altitude (to 0.1 degree) of each one on or above the horizon.
std::string PlanetsAboveHorizon(const std::array<long double, 7>& altitudes, bool english = false);

// What the detail panels show for the cell picked in the month: the cell's instant in the main
// window's zone and summer time, the Moon, the Sun and the planets seen from the displayed
// site then. The displayed instant stays.
struct TMonthlyCellDetails {
    std::string Panel15, Panel16, Panel25;
    std::string Picture;  // the phase picture's name
    int Weekday = 0;      // of the local date
    double JD = 0;        // the cell's instant (UT), which the window hands back on request
    TMoonAndSun Values;
};
TMonthlyCellDetails MonthlyCellDetails(int year, int month, const TMonthlyPick& pick, bool english = false);

}  // namespace planners
