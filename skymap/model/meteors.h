// The ecliptic and the meteor-shower radiants on the sky map, without the canvas.
//
// The ecliptic of date is placed point by point (every third of a degree of longitude)
// through the displayed sky frame and joined where both ends lie within LineMargin of the
// map, less than 800 pixels apart and the newer end above the horizon; every 30 degrees of
// longitude above the horizon carries a small circle.
//
// The showers come from the lines of "./meteory.txt" (MeteorShowerLines, kept by the
// start-up). A shower is active on the displayed date when the day number of that date lies
// in its period of activity; a period whose first day comes after its last (December to
// January) runs over the end of the year. Each active radiant above the horizon gets a
// circle and 1 to 12 random streaks, the more the stronger the shower and the nearer its
// maximum.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "skymap/model/grids.h"
#include "skymap/model/redraw_state.h"

namespace skymap {

// --- the ecliptic ---------------------------------------------------------------------

struct TEclipticLine {
    std::vector<TSegment> Segments;
    std::vector<TMapPoint> Marks;  // centres of the circles of radius 4
};
// The ecliptic for the displayed instant, site and view (reads LineMargin).
TEclipticLine ComputeEcliptic();
TEclipticLine ComputeEcliptic(const sky::TSkyFrame& frame);  // through a frame

// --- meteor showers -------------------------------------------------------------------

// 1 for "Jan" .. 12 for "Dec", 0 for any other word.
int32_t MonthOfWord(std::string_view word);
// The day number of a date: the day plus the days of the months before it, plus one from
// March on in a year divisible by 4 (month 0, an unknown month, counts as January).
int32_t DayNumber(int32_t month, int32_t day, int32_t year);

// One line of the shower file with its three dates. The months of a line whose month word
// is unknown are those of the line before (`previous`; all 0 before the first line).
struct TShowerDates {
    int32_t FirstMonth = 0, FirstDay = 0;
    int32_t LastMonth = 0, LastDay = 0;
    int32_t MaxMonth = 0, MaxDay = 0;
};
struct TShowerRecord {
    TShowerDates Dates;
    long double RaHours = 0;
    long double DecDegrees = 0;
    bool Mark1 = false;  // column 100 holds something other than a blank (or is missing)
    bool Mark2 = false;  // column 101 likewise
    std::string Error;   // the conversion error of a line that does not decode
};
TShowerRecord DecodeShowerLine(std::string_view line, const TShowerDates& previous);

// Whether a shower is active on day number `today` of a year, and near its maximum (within
// a day of it). A period over the year's end wraps, and so does the window of its maximum.
struct TShowerActivity {
    bool Active = false;
    bool NearMaximum = false;
};
TShowerActivity ShowerActivity(const TShowerDates& dates, int32_t today, int32_t year);
// Number of streaks: 1, + 5 for the first mark, + 2 for the second, + 4 near the maximum.
int32_t ShowerStrength(const TShowerRecord& shower, bool nearMaximum);

// One radiant to paint: its circle of radius 8 and its streaks.
struct TRadiantItem {
    TMapPoint P;
    int32_t Strength = 0;
    std::vector<TSegment> Streaks;
};
// The random streaks about a radiant: for each, a direction 0 .. 359 degrees, an inner
// distance 40 .. 139 pixels and an outer one 50 .. 249 pixels beyond it.
std::vector<TSegment> MeteorStreaks(TMapPoint p, int32_t count, std::minstd_rand& random);
// The streaks of the layer come from one generator, seeded at random when the program
// starts; a fixed seed makes them repeat (pictures of the map compared from run to run).
void SeedMeteorStreaks(uint32_t seed);
// The displayed date for the showers: the UT month and day of CurrentJD, the year of the
// local date (LocalDateTime) for the leap rule.
struct TShowerDate {
    int32_t Year = 2000, Month = 1, Day = 1;
};
TShowerDate DisplayedShowerDate();
// The same for an instant (Julian day UT): its UT month and day, the year of its local date
// (the zone's hours and summer time on top).
TShowerDate ShowerDateAt(double jdUT);
// The active showers above the horizon on a date, with their information lines. A line that
// does not decode raises its conversion error when the layer comes to it.
std::vector<TRadiantItem> ComputeMeteorShowers(const TPickPoint& pick, const TShowerDate& date);
std::vector<TRadiantItem> ComputeMeteorShowers(const sky::TSkyFrame& frame, const TPickPoint& pick,
                                               const TShowerDate& date);  // through a frame
// The information text of a shower line in the language in use.
std::string ShowerInfoText(std::string_view line, bool english);

}  // namespace skymap
