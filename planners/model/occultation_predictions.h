// Lunar occultation predictions for one observing site, written in the layout of the
// prediction files that the occultation window reads from "./OCCULT/" (see occultations.h):
// four header lines, then one line per disappearance or reappearance, in time order.
//
// The Moon is the program's own (ELP/MPP02, core/apparent_places.h), seen from the site
// (topocentric, light time applied), its limb a circle of the mean lunar radius. The stars
// come from the bright-star catalogue lines of the program folder ("cat_mis_65.txt"), with
// a few published proper motions for stars whose motion shows within a decade, and their
// annual aberration. Plain values only; no Qt.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sky_frame.h"
#include "planners/model/long_work.h"

namespace occult {

// A stopped step of the predictions returns what it has, and the caller drops it.
using planners::TWork;

// Stars brighter than this V magnitude are predicted (the window's default limit).
inline constexpr double PredictionMagnitudeLimit = 6.5;
inline constexpr double MoonMeanRadiusKm = 1737.4;
inline constexpr const char* PredictionCatalogueFile = "./cat_mis_65.txt";

// A star the Moon can cover.
struct TPredictionStar {
    std::string Identifier;  // the file's ten star columns: number, flag, spectral type
    double RaHours = 0, DecDegrees = 0;  // J2000, epoch 2000.0
    double PmRaMasPerYear = 0;           // mu alpha times cos delta
    double PmDecMasPerYear = 0;
    double Magnitude = 0;
};

// The stars of the bright-star catalogue lines brighter than `limit` within 7 degrees of
// the ecliptic (all the Moon can reach from any site). Lines that are not star lines are
// skipped.
std::vector<TPredictionStar> PredictionStars(const std::vector<std::string>& catalogueLines,
                                             double limit = PredictionMagnitudeLimit);
// The star's J2000 unit vector at a Julian day, proper motion applied.
sky::TVec3 StarDirection(const TPredictionStar& star, double jd);


// The Moon's geocentric place (km, J2000 equator) sampled every two hours of terrestrial
// time over a span, and the Earth's velocity (AU per day) sampled daily, both interpolated
// between the samples.
class TLunarTrack {
public:
    TLunarTrack(double firstTT, double lastTT, const TWork& work = {});
    sky::TVec3 At(double tt) const;
    sky::TVec3 EarthVelocity(double tt) const;
    sky::TVec3 EarthPosition(double tt) const;  // heliocentric, AU
    double First() const { return first_; }
    double Last() const { return last_; }

private:
    double first_, last_;
    std::vector<sky::TVec3> samples_;
    std::vector<sky::TVec3> velocities_, positions_;
};

// A close geocentric approach of the Moon to a star: the candidates for every site.
struct TApproach {
    int Star = 0;          // index into the star list
    double TT = 0;         // instant of the least geocentric distance
    double Separation = 0; // degrees
};
std::vector<TApproach> GeocentricApproaches(const TLunarTrack& track, const std::vector<TPredictionStar>& stars,
                                            const TWork& work = {});

struct TPredictionSite {
    std::string Key;        // short name, the file's name
    std::string Name;
    double Latitude = 0;    // degrees, north positive
    double Longitude = 0;   // degrees, east positive
    double Height = 0;      // metres
};

// One disappearance or reappearance.
struct TOccultationEvent {
    double UT = 0;               // Julian day
    int Star = 0;
    bool Reappearance = false;
    bool BrightLimb = false;
    int IlluminatedPercent = 0;
    bool Waxing = true;
    bool Eclipse = false;        // the Moon's disc reaches into the Earth's umbra
    double Elongation = 0;       // degrees
    double SunAltitude = 0;      // degrees, geometric
    double MoonAltitude = 0;     // degrees, apparent
    double MoonAzimuth = 0;      // degrees from the north through the east
    double CuspAngle = 0;        // degrees from the nearer cusp, negative on the lit limb
    bool NorthCusp = true;
    double PositionAngle = 0;    // degrees from the north point of the disc through the east
    double VertexAngle = 0;      // degrees from the zenith point of the disc
};

// The events seen from the site: the Moon above the horizon, and the Sun more than 6 degrees
// below it, or any Sun for stars brighter than magnitude 3. In time order.
std::vector<TOccultationEvent> SiteEvents(const TPredictionSite& site, const TLunarTrack& track,
                                          const std::vector<TPredictionStar>& stars,
                                          const std::vector<TApproach>& approaches, double firstUT, double lastUT,
                                          const TWork& work = {});

// The event's line in the prediction file layout.
std::string EventLine(const TOccultationEvent& e, const TPredictionStar& star);
// The whole file: four header lines and the event lines.
std::vector<std::string> PredictionFileLines(const TPredictionSite& site, const std::vector<TPredictionStar>& stars,
                                             const std::vector<TOccultationEvent>& events, int firstYear,
                                             int lastYear);
// Julian day of 0h UT of a Gregorian date.
double JulianDayOfDate(int year, int month, int day);
// The file for one site and the years firstYear..lastYear, from nothing but the star list.
std::vector<std::string> MakePredictionFile(const TPredictionSite& site, const std::vector<TPredictionStar>& stars,
                                            int firstYear, int lastYear);
// The same, telling `progress` (0 .. 1) how far it has come; nothing when `cancel` is set
// meanwhile (it is looked at between the Moon's samples and between the approaches).
std::optional<std::vector<std::string>> MakePredictionFile(const TPredictionSite& site,
                                                           const std::vector<TPredictionStar>& stars, int firstYear,
                                                           int lastYear, std::atomic<double>& progress,
                                                           const std::atomic<bool>& cancel);

// --- the files the program makes itself ---
//
// A site without a prediction file of its own (a site the user added or typed), or a year
// that its file does not cover, gets a file for that one year made by the code above when
// the occultation window is asked for: "./OCCULT/" + key + "_" + year + ".txt". Its third
// header line holds the number of its events, so that a damaged file is known and made
// again. The list's year columns hold two digits read as 20yy: the program makes files for
// the years 2000 to 2099 only.
inline constexpr int FirstMadeYear = 2000, LastMadeYear = 2099;
std::string MadePredictionFile(const std::string& key, int year);
// The year file's lines (the four header lines, the third the number of events).
std::vector<std::string> YearFileLines(const TPredictionSite& site, const std::vector<TPredictionStar>& stars,
                                       const std::vector<TOccultationEvent>& events, int year);
// The years the first line of a prediction file made by this program states ("..., 2026-2036, ..."
// or "..., 2040, ..."): nothing for a file from elsewhere.
std::optional<std::pair<int, int>> StatedYears(const std::string& firstLine);
// True when the lines are a whole year file of this site (its key and place) and year.
bool IsWholeYearFile(const std::vector<std::string>& lines, const TPredictionSite& site, int year);

// Which file the occultation window reads for the site's own file name `sitePath` ("./OCCULT/"
// + key + ".txt" or "_45.txt") and the displayed year: that file when it is there and covers
// the year (or states no years and is not this program's: a file from another prediction
// program); else the year file, to be made (`Make`) when it is missing or damaged (its first
// line included) and the year can be made. For a year that no file covers and that cannot be
// made (outside FirstMadeYear..LastMadeYear) `Covers` is false: the window shows no events.
struct TPredictionChoice {
    std::string Path;
    bool Make = false;
    bool Covers = true;
};
TPredictionChoice ChoosePredictionFile(const std::string& sitePath, const TPredictionSite& site, int year);
// Makes the year file for `choice` from the program folder's star catalogue and writes it
// safely (beside it, then renamed); false when cancelled. Errors (no catalogue, a folder that
// cannot be written) raise vcl::EInOutError and leave no file.
bool MakeYearFile(const TPredictionChoice& choice, const TPredictionSite& site, int year,
                  std::atomic<double>& progress, const std::atomic<bool>& cancel);

}  // namespace occult
