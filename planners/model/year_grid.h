// The yearly grid of a planet's visibility: the altitudes of Mercury and of the Sun every
// five minutes of a year, and the grid's lines (days across, hours down).
#pragma once
#include "core/sky_frame.h"
#include <string>

namespace planners {

constexpr int YearGridDays = 365;    // rows filled by a sweep
constexpr int YearGridSteps = 288;   // five-minute steps of a day
constexpr int YearGridRows = 366;    // rows kept

// The days of the year that end January to November in a leap year; their month lines
// are drawn for every year.
inline constexpr int YearGridMonthEnds[] = {31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Column of the month line after day d in a grid of the given width; row of hour line i
// (1..23) in a grid of the given height, below the header line at y = 45 and above the
// foot line at height - 20.
int YearGridMonthColumn(int width, int day);
int YearGridHourRow(int height, int hour);

// One day before 0h local time on 1 January of `year` (the zone and the summer time then in
// force taken off).
long double YearGridBase(int year);

// The grid's title: "Merkury  " and the year.
std::string MercuryGridTitle(int year);

// The Mercury sweep: YearGridBaseJD from the year of LocalDateTime, then for day i = 1..days
// and step j = 1..288 at YearGridBaseJD + i + j / 288 the altitudes (refraction included)
// of Mercury and of the Sun seen from `site` into YearGridMercuryAltitude[i][j] and
// YearGridSunAltitude[i][j], through the planets' series, Wsp, ElEq2000 and the frame of each
// step. YearGridPlanet := 1. The displayed instant and the places other code reads are not
// touched. Without a site: the displayed site.
void SweepMercuryYear(const sky::TSite& site, int days = YearGridDays);
void SweepMercuryYear(int days = YearGridDays);

}  // namespace planners

// The yearly grid's state; kept for the whole run.
extern int YearGridPlanet;  // 1 once the Mercury sweep has run
extern long double YearGridBaseJD;
// [day 1..366][step 1..288], degrees; index 0 unused.
extern double YearGridSunAltitude[planners::YearGridRows + 1][planners::YearGridSteps + 1];
extern double YearGridMercuryAltitude[planners::YearGridRows + 1][planners::YearGridSteps + 1];
extern std::string YearGridTitle;  // empty until the Mercury sweep has run
