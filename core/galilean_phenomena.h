// The phenomena of Jupiter's four large moons for a year: eclipses (the moon enters or leaves
// Jupiter's shadow cone), occultations (it passes behind Jupiter's disc as seen from the
// Earth), transits (in front of the disc) and shadow transits (its shadow on the disc), the
// start and the end of each, UT rounded to the minute, as the lines of the yearly file
// galsat_YYYY.txt.
//
// The moons come from the L1.2 theory (Duriez, Lainey, Vienne) with the Earth and Jupiter of
// the npm package astronomy-engine 2.1.19 (a shortened VSOP87), whose tables
// tools/events/make_galilean_tables.js writes into core/galilean_tables.cpp, and the
// program's one delta T (sky::DeltaTSeconds): the files made here are those
// tools/events/make_galsat.js makes from that package given the same delta T. Jupiter's disc is the flattened one seen at the sub-Earth or sub-solar
// latitude, the moons are taken at the instant their light left them, the eclipses are
// entries into the umbral cone. The year is scanned in 5-minute steps and every change
// refined by 12 halvings of its step.
//
// Line layout (1-based columns): satellite "  I", " II", "III", " IV" 1-3; event "Ecl",
// "Occ", "Tra", "Sha" 6-8; "sta" or "end" 10-12; day 18-19, month "Jan".."Dec" 21-23, year
// 25-28, "hh:mm" 30-34, day and hour right-aligned with a blank; in time order. No Qt.
#pragma once
#include <array>
#include <atomic>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace galilean {

// The years the files can be made for.
constexpr int FirstPhenomenaYear = 1700;
constexpr int LastPhenomenaYear = 2150;

struct TVector {
    double X = 0, Y = 0, Z = 0;
};

// Terrestrial minus universal time in seconds at `ut` (days from 2000-01-01 12:00 UT):
// sky::DeltaTSeconds.
double DeltaTSeconds(double ut);
// Heliocentric position of a body of the tables at `tt` (days of terrestrial time from
// J2000): AU, J2000 equator.
TVector HelioEarth(double tt);
TVector HelioJupiter(double tt);
// Jovicentric positions of Io, Europa, Ganymede and Callisto at `tt`: AU, J2000 equator.
std::array<TVector, 4> MoonOffsets(double tt);

enum EPhenomenon { Eclipse = 0, Occultation = 1, Transit = 2, ShadowTransit = 3 };

// The four moons' indicators at `ut`: [moon][EPhenomenon], negative while the phenomenon
// lasts.
using TIndicators = std::array<std::array<double, 4>, 4>;
TIndicators Indicators(double ut);

struct TPhenomenon {
    double UT = 0;  // days from 2000-01-01 12:00 UT, as found (not rounded)
    int Moon = 0;   // 0 Io .. 3 Callisto
    EPhenomenon Kind = Eclipse;
    bool Start = false;
};

// The four moons as seen from the Earth at `ut` by the theory of the phenomena: offsets from
// Jupiter's centre in its equatorial radii, X along the planet's equator (west positive), Y
// towards its north pole, and whether the moon is on the Earth's side of the planet.
struct TApparentOffset {
    double X = 0, Y = 0;
    bool Front = false;
};
std::array<TApparentOffset, 4> ApparentOffsets(double ut);
// Jupiter's distance from the Earth at `ut` (light time solved), AU.
double GeocentricDistanceAU(double ut);

// 1 January 00:00 UT of a year, in days from 2000-01-01 12:00 UT.
double YearStartUT(int year);

// The instants a year is scanned at: 5-minute steps added up from the first 1 January of the
// span the year was first scanned in (1990-2019, 2020-2040, 2041-2059; other years alone,
// from one step before their 1 January), from the last one before the year to the first one
// after it.
std::vector<double> YearScanGrid(int year);

// Every start and end between consecutive instants of `grid`, in time order (moon order at
// equal instants). The grid is cut into pieces scanned on up to `threads` threads (0: one
// per processor); the result does not depend on the number. `progress` (when given) goes
// from 0 to 1; when `cancel` turns true the scan stops and gives what it found so far.
std::vector<TPhenomenon> ScanPhenomena(std::span<const double> grid, unsigned threads = 0,
                                       std::atomic<double>* progress = nullptr,
                                       const std::atomic<bool>* cancel = nullptr);

// The line of a phenomenon and the year of its rounded instant.
std::string PhenomenonLine(const TPhenomenon& p, int* year = nullptr);

// The lines of a year's file (without line ends). Empty when `cancel` turned true.
std::vector<std::string> PhenomenaYearLines(int year, unsigned threads = 0, std::atomic<double>* progress = nullptr,
                                            const std::atomic<bool>* cancel = nullptr);

// Whether `text` (the whole file) is a complete file of that year as PhenomenaYearLines
// makes it: every line in the layout above, ended by CR LF, of that year, in time order,
// from the first days of January to the last days of December, at least 2000 and at most
// 4000 lines. A file cut short or changed by hand fails.
bool IsCompletePhenomenaYear(std::string_view text, int year);

}  // namespace galilean
