// The annual visibility tables: where the Sun, the Moon, a planet, Pluto, an asteroid or a
// comet stands every five minutes of a year for the observing site, and the cache files in
// "./AV/" that keep each table once it has been computed.
//
// A table covers 366 day indices i by 288 steps j; step (i, j) is the instant (Julian day,
// UT) BaseJD + i + j / 288, where BaseJD is 12:00 local standard time (never summer time)
// on 1 January. So j = 0 is noon, j = 144 midnight and j = 287 11:55 of the next morning;
// in a common year day index 365 is 1 January of the next year.
//
// A cache file holds 366 x 288 x 2 lines ending in CR LF: for each step the altitude
// (degrees, refraction included) and then the azimuth (degrees from the south, west
// positive), in the general number format with the decimal comma ("0", "-12,5", "1,5E-6").
// Beside it a companion file names the latitude, longitude and time zone the table was
// computed for; a cache whose companion is missing or names another place counts as missing.
//
// The positions are those of the main window's procedures, taken as functions of the
// instant so that the days of a table can be computed on several threads with the same
// values as on one.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/apparent_places.h"
#include "core/body_dispatcher.h"
#include "core/horizontal.h"
#include "core/orbit_files.h"
#include "planners/model/long_work.h"

namespace planners {

constexpr int VisibilityDays = 366;
constexpr int VisibilitySteps = 288;

// Julian day (UT) of 12:00 local standard time on 1 January of `year` for a zone of
// `zoneHours` hours east of Greenwich.
long double AnnualBaseJD(int year, int zoneHours);
// The instant of step (day, step) of a table that starts at baseJD.
inline long double VisibilityStepJD(long double baseJD, int day, int step) {
    return baseJD + day + step / static_cast<long double>(VisibilitySteps);
}

// The year in the main window's date label ("14 Mar 2024": characters 8 to 11, counted as
// characters, so that a month such as "Paź" counts as three). A label without a year there
// raises EConvertError.
int YearOfDateLabel(std::string_view label);

// --- the position of one step -----------------------------------------------------------

// The Sun (body 0) or a planet or Pluto (1, 2, 4 .. 9) from the series at the instant as it
// stands (no delta T, no light time): the Earth and the body (VsopHeliocentric), the body
// seen from the Earth (Wsp: radians and AU), right ascension and declination of J2000
// (ElEq2000, turned into hours and degrees).
struct TSeriesStep {
    TXYZ Earth, Body;
    long double Longitude = 0, Latitude = 0, Distance = 0;  // Wsp
    long double RA = 0, Dec = 0;                            // ElEq2000, radians
    long double RaHours = 0, DecDegrees = 0;
};
// The positions come from `source` (the series themselves unless a fit of them is given).
TSeriesStep SeriesStepAt(int body, long double jd, const sky::TPositionSource& source = sky::FullSeries());

// An asteroid or a comet seen from the frame's site at the frame's instant, as the asteroid
// and comet position procedures place them (Positioned false: no place there). The Earth's
// place comes from `source`.
sky::TMinorBodyPlace AsteroidStepAt(const TMinorBodyElements& asteroid, const sky::TSkyFrame& frame,
                                    const sky::TPositionSource& source = sky::FullSeries());
sky::TMinorBodyPlace CometStepAt(const TCometElements& comet, const sky::TSkyFrame& frame,
                                 const sky::TPositionSource& source = sky::FullSeries());
// The Moon seen from the frame's site (topocentric, as a catalogue place of J2000), as the
// Moon procedure's MoonTopoPosition gives it (to 0.2").
sky::TRaDec MoonStepAt(const sky::TSkyFrame& frame, const sky::TPositionSource& source = sky::FullSeries());

// What a table is computed for.
// Fixed: a catalogue place that does not move (the object at the map centre).
enum class TTableBody { Sun, Planet, Asteroid, Comet, Moon, Fixed };
struct TTableSubject {
    TTableBody Body = TTableBody::Sun;
    int Planet = 0;  // 1, 2, 4 .. 9 for a planet or Pluto
    long double RaHours = 0, DecDegrees = 0;  // the fixed place
    TMinorBodyElements Asteroid;
    TCometElements Comet;
};

// The subject's catalogue place at the frame's instant (hours, degrees); false when an
// asteroid or a comet has no place there.
bool SubjectPlace(const TTableSubject& subject, const sky::TSkyFrame& frame, long double& raHours,
                  long double& decDegrees, const sky::TPositionSource& source = sky::FullSeries());

// --- tables -----------------------------------------------------------------------------

struct TVisibilityTable {
    int Days = 0;
    std::vector<double> Altitude;  // [day * VisibilitySteps + step]
    std::vector<double> Azimuth;
    double AltitudeAt(int day, int step) const { return Altitude[static_cast<size_t>(day * VisibilitySteps + step)]; }
    double AzimuthAt(int day, int step) const { return Azimuth[static_cast<size_t>(day * VisibilitySteps + step)]; }
};

// The table of `days` day indices from baseJD for the site (latitude, longitude east, degrees),
// the days shared among `threads` workers (0: one per processor core); the values do not depend
// on the number of workers. The Sun, the planets and the Moon are taken from a fit of their
// series (core/fitted_positions.h) made for the table's days before the workers start. An
// asteroid or comet step without a place raises an exception naming the instant. `work`
// follows the share of the days done; when its cancel is set the workers stop at the end of
// their day and EWorkCancelled is raised.
TVisibilityTable ComputeVisibilityTable(const TTableSubject& subject, long double baseJD, int days,
                                        const sky::TSite& site, unsigned threads = 0, const TWork& work = {});

// --- cache files ------------------------------------------------------------------------

extern const char* const CacheFolder;  // "./AV/"

// A site key fit to be part of a file name: not empty, no "/" or "\", no "..", no control
// characters. Blanks and letters of any language are fine ("Calar Alto", "Poznań").
bool PlainSiteKey(std::string_view key);
// A body's designation reduced to a plain file name: letters and digits kept, every other run
// of characters one "_", none at either end ("C/2020 F3 (NEOWISE)" -> "C_2020_F3_NEOWISE").
// Empty when nothing is left.
std::string PlainDesignation(std::string_view designation);

// The file names of the caches, without the folder.
std::string SunCacheFileName(const std::string& site, int year);
std::string MoonCacheFileName(const std::string& site, int year);
// kind 1, 2, 4 .. 9: "merc_", "venu_", "mars_", "jupi_", "satu_", "uran_", "nept_", "plut_";
// empty for any other kind.
std::string BodyCacheFileName(int kind, const std::string& site, int year);
std::string AsteroidCacheFileName(const std::string& designation, const std::string& site, int year);
std::string CometCacheFileName(const std::string& designation, const std::string& site, int year);
// "./AV/" + name, and its companion (".txt" replaced by ".site").
std::string CachePath(const std::string& name);
std::string CompanionPath(const std::string& name);

// The observer a table belongs to.
struct TCacheSite {
    long double Latitude = 0;   // degrees, north positive
    long double Longitude = 0;  // degrees, east positive
    int32_t ZoneHours = 0;
};
// The companion's lines: the latitude, the longitude and the zone in the general format.
std::vector<std::string> CompanionLines(const TCacheSite& site);

// The cache `name` exists and its companion names this site.
bool CacheReady(const std::string& name, const TCacheSite& site);
// A cache that could not be read: its companion is removed, so that it counts as missing
// (and is offered for computing again) until it is written anew.
void DiscardCache(const std::string& name);

// Writes the table as the cache `name` and then its companion, creating the folder when it
// is missing. The old companion goes first, so that a write that fails half way leaves no
// cache that counts as ready. File errors raise EInOutError.
void WriteVisibilityCache(const std::string& name, const TVisibilityTable& table, const TCacheSite& site);

// Reads the cache `name` of a table of `days` day indices. A missing file, a wrong line count
// or a line that is not a number raises an error naming the file and the line.
TVisibilityTable ReadVisibilityCache(const std::string& name, int days = VisibilityDays);

// --- the cache check's panels -----------------------------------------------------------

// Which panels the control panel offers: compute the Sun (Panel4), compute the body (Panel5),
// show the diagram (Panel6), compute the Moon (Panel14).
struct TCachePanels {
    bool Sun = false, Body = false, Show = false, Moon = false;
    bool operator==(const TCachePanels&) const = default;
};
// For the kind chosen (0 the map centre, 1 .. 12) and which caches are ready.
TCachePanels CachePanels(int kind, bool sunReady, bool bodyReady, bool moonReady);

}  // namespace planners
