// The conjunction finders without globals: the Moon's closest approaches to the Sun, bright
// stars near the ecliptic, a chosen star and the planets; the next close approach of two
// planets; the next closest approach of the Sun or the Moon to a point of the horizon.
//
// Every search samples on a grid of whole steps from its start (instant = start + k x step,
// never a running sum), computes each sample once, and takes the instant as a parameter, so
// the samples may be computed on worker threads and the result is that of one thread. The
// places are those of the sky frame (core/apparent_places.h): apparent directions, the Moon
// seen from the site, the Sun and the planets from the Earth's centre; altitudes carry the
// refraction.
#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/sky_frame.h"
#include "core/time_records.h"

namespace events {

// How far a long search has come, 0 .. 1: written by the search's threads, read by a
// progress display on another thread.
using TSearchProgress = std::atomic<double>;
// Set by another thread to stop a long search: the search then raises ESearchCancelled.
using TSearchCancel = std::atomic<bool>;
struct ESearchCancelled : std::exception {
    const char* what() const noexcept override { return "search cancelled"; }
};

// --- the walk over a grid -------------------------------------------------------------------

// The walk of a separation over a grid: f(0), f(1), ... until the first step that is not
// smaller than the one before; returns the index of the smallest value (the step before the
// stop).
template <typename F>
long PlainWalkMinimum(F&& f) {
    long j = 0;
    double previous = f(0);
    for (;;) {
        const double next = f(j + 1);
        if (next >= previous) return j;
        previous = next;
        ++j;
    }
}

// The same index found by bisection, for a sequence that falls and then rises (one minimum):
// the first j with f(j + 1) >= f(j). `span` is where the stop is expected (the bracket);
// a stop beyond it is found by doubling.
template <typename F>
long GridWalkMinimum(F&& f, long span) {
    auto stopsAfter = [&](long j) { return f(j + 1) >= f(j); };
    long lo = 0, hi = span > 1 ? span : 1;
    while (!stopsAfter(hi)) {
        lo = hi + 1;
        hi *= 2;
    }
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (stopsAfter(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// --- the lunar finder ---------------------------------------------------------------------

enum class TLunarTargetKind { Sun, Star, Planet };

struct TLunarTarget {
    TLunarTargetKind Kind = TLunarTargetKind::Star;
    int Body = 0;             // planet number 1..9 (Planet)
    double RaHours = 0;       // J2000 (Star)
    double DecDegrees = 0;
    std::string Name;         // as written in the line
};

// The stars of the finder in its order (Alcyone .. Nunki) with the check box of each.
struct TLunarStar {
    const char* CheckBox;
    const char* Name;
    double RaHours, DecDegrees;
};
extern const TLunarStar LunarStars[9];
// The planets' check boxes CheckBox2 .. CheckBox9 and their bodies.
extern const int LunarPlanetBodies[8];

struct TLunarFilters {
    bool TargetUp = false;    // "h>0": the target's altitude not negative
    bool SunDown = false;     // "hs<0": the Sun's altitude negative
    bool Within120 = false;   // "dist<120`": at most 120 arc minutes
};

// One closest approach of the Moon to a target.
struct TLunarEvent {
    double JD = 0;                   // UT
    double SeparationArcmin = 0;
    bool Close = false;              // " ECL" (Sun) or " OCC" (others)
    double Altitude = 0, Azimuth = 0;  // the target, degrees, refracted
    double SunAltitude = 0;
    double Elongation = 0;           // the Moon east of the Sun positive, degrees
};

// The start of the search: local standard noon of the first day of the period (month 1 for
// a whole year) less two days, as a Julian day (UT).
double LunarSearchStart(int year, int month, int timeZoneHours);

// The separation of the Moon (from the site) and a target at an instant, radians.
double LunarSeparation(const TLunarTarget& target, double jdUT, const sky::TSite& site);

// Every closest approach of the target from `start` on: the bracket of three samples 0.1 day
// apart, the walk of 0.005 day, and after each minimum a skip of 22 days, until a minimum at
// or after `end`, which is the last one returned. `share` of `progress` (when given) is added
// as the search passes from `start` to `end`; `cancel`, when given and set, stops it.
std::vector<TLunarEvent> LunarMinima(const TLunarTarget& target, double start, double end, const sky::TSite& site,
                                     TSearchProgress* progress = nullptr, double share = 0,
                                     const TSearchCancel* cancel = nullptr);

// The text of an instant in local standard time: "2011 03 05  07:04:09".
std::string StandardTimeText(double jdUT, int timeZoneHours);
// The same instant's date and time parts (year, month, day, hour, minute, second).
TWorkDateTime StandardDateTime(double jdUT, int timeZoneHours);

// The result line of one event (the Sun's line ends after the azimuth).
std::string LunarConjunctionLine(const TLunarEvent& e, const std::string& name, bool sun, int timeZoneHours);
// Whether the filters keep an event (Sun events are always kept).
bool LunarEventPasses(const TLunarFilters& filters, bool sun, double altitude, double sunAltitude,
                      double separationArcmin);
// The title line: 15 blanks, the site, ": ", the caption.
std::string LunarTitleLine(const std::string& siteTitle, const std::string& caption);

struct TLunarRequest {
    int Year = 2010;
    int Month = 0;  // 1..12, or 0 for the whole year
    int TimeZoneHours = 0;
    sky::TSite Site;
    std::vector<TLunarTarget> Targets;
    TLunarFilters Filters;
};
// The result lines of every target that fall in the period and pass the filters, in time
// order (as the sorted list shows them). Targets are searched on worker threads (0: one per
// processor). `progress`, when given, follows the share of the period searched; `cancel`,
// when given and set, stops the search (ESearchCancelled).
std::vector<std::string> LunarConjunctionLines(const TLunarRequest& request, unsigned threads = 0,
                                               TSearchProgress* progress = nullptr,
                                               const TSearchCancel* cancel = nullptr);

// A user date line from a result line: the event's date and time turned from local standard
// time into the local civil time of that instant (`summerHours` 0 or 1), then `insert`
// ("  Księżyc -" for the lunar list), then the characters from column 21 (0-based 20) on,
// `keep` of them.
std::string CivilDateLine(const std::string& line, int summerHours, const std::string& insert, size_t keep);

// The six date fields of a result line (columns 1-4, 6-7, 9-10, 13-14, 16-17, 19-20); false
// when the line does not begin with a date.
bool LineDate(const std::string& line, int& year, int& month, int& day, int& hour, int& minute, int& second);

// Text cut or padded with blanks to a number of characters (not bytes).
std::string FitChars(const std::string& text, size_t count);

// --- the planetary finder -----------------------------------------------------------------

// The first planet the finder pairs with B when both groups name the same planet: the one
// before B in the order Mercury, Venus, Mars, Jupiter, Saturn (B = 2, 4, 5, 6, 7).
int PlanetBefore(int b);

struct TPlanetaryEvent {
    double JD = 0;
    double SeparationArcmin = 0;
    double AltitudeA = 0, AzimuthA = 0;  // planet A, refracted
    double SunAltitude = 0;
    double ElongationB = 0;              // planet B from the Sun, degrees
};

// The separation of two planets seen from the Earth's centre, radians.
double PlanetarySeparation(int a, int b, double jdUT);

// The next close approach of planets a and b after `from`: the first minimum of their
// separation later than a minute after `from` (a minimum within that minute is the one the
// instant already shows) that is below 700 arc minutes. The separation is sampled on a coarse
// grid (half a day for pairs with Mercury, two days with Venus, else three days; no two turns of
// the separation come closer), the first turn from falling to rising is bracketed and walked
// on a grid of 0.002 day (by bisection, the bracket holding that one turn), and the minimum is
// placed between the walk's steps by the parabola through the three around it. A wider
// minimum moves the search on to just after it, so every minimum is met in time order. Nothing
// when no accepted minimum comes before `end`. Blocks of coarse samples are computed on worker
// threads (0: one per processor). `progress`, when given, follows the share of the time from
// `from` to `end` scanned; `cancel`, when given and set, stops the search (ESearchCancelled).
std::optional<TPlanetaryEvent> NextPlanetaryConjunction(int a, int b, double from, double end, const sky::TSite& site,
                                                        unsigned threads = 0, TSearchProgress* progress = nullptr,
                                                        const TSearchCancel* cancel = nullptr);

// A floor of the separation of planets a and b seen from the Earth (PlanetarySeparation)
// over the instants t - halfWidth .. t + halfWidth, radians, proven from their heliocentric
// places at t alone: the most the Earth's place can turn each direction (the Earth within
// 1.0168 AU of the Sun, the planet at its perihelion distance or farther), the light time,
// the aberration, and the most both can move in halfWidth. Nothing for a pair with Mercury
// or Venus, whose directions from the Earth are not bounded that way.
std::optional<double> SeparationFloor(int a, int b, double jdUT, double halfWidth);

// The last instant up to `end` at which planets a and b may be seen closer than
// `limitArcmin`, from the floors above, scanned back from `end` in steps as long as each floor
// allows; nothing when they are certainly farther apart at every instant from `from` to
// `end`. A pair without floors may come close at any instant: `end` is returned.
std::optional<double> LastPossibleApproach(int a, int b, double from, double end, double limitArcmin,
                                           const TSearchCancel* cancel = nullptr);

// The result line.
std::string PlanetaryConjunctionLine(const TPlanetaryEvent& e, const std::string& nameA, const std::string& nameB,
                                     int timeZoneHours);
// A line of the planetary list in the language given: the planets' names of a result line
// (the fields of 8 and 11 characters) and the words of the title's zone, so that a list made
// in one language reads in the other after a change of language. Other lines stay as they are.
std::string PlanetaryLineInLanguage(const std::string& line, bool english);
// The last instant the program shows: the end of 2150 (UT).
double ProgramEndJD();

// --- the landmark finder ------------------------------------------------------------------

// The angular distance of the Sun (body 0) or the Moon (10) from a point of the horizon
// (altitude, azimuth from the south, west positive, degrees), radians, the body's altitude
// refracted.
double LandmarkDistance(int body, double altitude, double azimuth, double jdUT, const sky::TSite& site);

struct TLandmarkApproach {
    double JD = 0;
    double DistanceRad = 0;
};
// The next closest approach after `from`: a scan of hourly samples until one is smaller than
// both neighbours, then from an hour before it a scan of 30-second samples. Nothing when the
// hourly scan finds no such sample within 3 days or the fine scan none within 2 hours.
std::optional<TLandmarkApproach> NextLandmarkApproach(int body, double altitude, double azimuth, double from,
                                                      const sky::TSite& site);

// A landmark coordinate as typed, with a decimal comma or point; a blank field or other text
// raises vcl::EConvertError.
double LandmarkNumber(const std::string& text);

}  // namespace events
