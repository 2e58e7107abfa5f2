// Ephemeris tables: the start instant typed in UT, the positions of one body at equal
// steps, the table lines, and the texts of the stored tracks ("./efemerydy_5.txt") and of
// the panel's settings ("./efem.cfg"). Pure functions; the points are independent, so a long
// table is computed on several threads with the same result as on one.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "core/apparent_places.h"
#include "core/sky_frame.h"
#include "state/ephemeris_tracks.h"

namespace events {

// Steps of one table: a slot holds at most 10,000 points, 20 x Steps + 1 of them.
constexpr int MaxEphemerisSteps = (EphemerisPointCapacity - 1) / 20;  // 499

enum class TEphemerisKind { Planet, Asteroid, Comet };

// What one table tabulates. Planet: Body 0 the Sun, 1..9 Mercury..Pluto (3 the Earth,
// which has no table), 10 the Moon. Asteroid: Index is the record of MinorBodyElements.
// Comet: Index is the comet's number (its line of the comet file).
struct TEphemerisRequest {
    TEphemerisKind Kind = TEphemerisKind::Planet;
    int Body = 0;
    int Index = 0;
    sky::TSite Site;
};

// The start instant of "YYYY MM DD  hh:mm" read by columns (year 1-4, month 6-7, day 9-10,
// hour 13-14, minute 16-17, each a whole number), taken as UT. A piece that is not a whole
// number raises vcl::EConvertError.
double StartJulianDay(const std::string& text);

// The place of the request at one instant (UT): right ascension (hours) and declination
// (degrees) as astrometric J2000 places, seen from the site (light time applied; the Moon
// topocentric), as the map keeps every place; Value the magnitude of an asteroid or a
// comet, 9999 for the others. False when the body cannot be placed (the Earth, a record
// that does not exist, a comet line that does not convert or whose orbit does not solve).
// The Sun's, the planets' and the Moon's positions, and the Earth's for an asteroid or a comet,
// come from `source`.
bool EphemerisPointAt(const TEphemerisRequest& request, double jdUT, TEphemerisPoint& point,
                      const sky::TPositionSource& source = sky::FullSeries());

// Whether the request can be tabulated at all (the body exists and can be placed at jdUT).
bool EphemerisRequestUsable(const TEphemerisRequest& request, double jdUT);

// Points i = 1 .. count at jd0 + (i - 1) x stepDays / 20 (index 0 of the result is point 1).
// `threads` 0 takes the machine's; the result does not depend on it. The Sun, the planets and
// the Moon (and the Earth seen from an asteroid or a comet) are taken from a fit of their series
// over the table's instants
// (core/fitted_positions.h). `progress`, when given, follows the share of the points done
// (0 .. 1); `cancel`, when given and set, stops the work: the result is then empty.
std::vector<TEphemerisPoint> ComputeEphemerisPoints(const TEphemerisRequest& request, double jd0, double stepDays,
                                                    int count, unsigned threads = 0,
                                                    std::atomic<double>* progress = nullptr,
                                                    const std::atomic<bool>* cancel = nullptr);

// One table line: JD (width 15, 6 decimals), RA and Dec (width 8, 6 decimals) three blanks
// apart; an asteroid adds four blanks and the magnitude (width 5, 2 decimals), a comet two
// blanks, its number, three blanks and the magnitude.
std::string EphemerisTableLine(TEphemerisKind kind, const TEphemerisPoint& point, int cometNumber);

// The Julian day as the track file keeps it: seven digits, a comma and six decimals.
std::string TrackJulianDayText(double jd);
// The track file's other numbers: shortest general form with the decimal comma.
std::string TrackNumberText(double value);

// The lines of "./efemerydy_5.txt" for the five slots: name, Steps, StepDays, LabelEvery,
// then points 1 .. 20 x Steps of four lines each (the last point of a track is not kept).
std::vector<std::string> TrackFileLines(const TEphemerisTrack* tracks /* [1..5] */);

// "./efem.cfg": start, steps, step, "1", the three check boxes, the label format.
struct TEphemerisSettings {
    std::string Start = "2026 01 01  00:00";
    std::string Steps = "10";
    std::string StepDays = "1";
    std::string LabelEvery = "1";
    bool Marks = true, Labels = true, Line = true;
    int Format = 3;  // 1, 2 or 3 (RadioButton20 .. 22); 0 none checked
};
std::vector<std::string> EphemerisSettingsLines(const TEphemerisSettings& s);
// Reads the eight lines; fewer raise vcl::EInOutError naming the file. Line 8 other than
// "1", "2" or "3" leaves Format at 0 (no radio changes).
TEphemerisSettings ReadEphemerisSettings(const std::string& file);

// Steps typed in the panel: a whole number 0 .. 499, else false (negative counts are kept:
// they compute nothing).
bool StepCountAllowed(int steps);

}  // namespace events

// The panel's state besides the tracks: the displayed instant when the last computation
// ran (the save step shows it again), the points of the computation in progress, the label
// interval the save step takes from Edit82.
extern long double EphemerisSavedJD;
extern int32_t EphemerisPointCount;
extern int32_t TrackLabelInterval;
