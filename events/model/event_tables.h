// The computations behind the program's event tables: the Moon's principal phases, lunar and
// solar eclipses from the Moon, the Sun and the Earth's shadow, and the central meridian of
// Jupiter's System II that times the Great Red Spot's transits.
//
// Everything works on Julian days in terrestrial time (TT) unless a name says UT, and calls
// the core's Moon (ELP/MPP02) and planets (VSOP87 version A) with its own instants. The
// functions keep no state, so a table may be made on several threads at once.
#pragma once
#include <optional>
#include <vector>

namespace events {

// The apparent geocentric longitude of the Moon less that of the Sun, degrees 0..360:
// both referred to the ecliptic and equinox of date, the Moon with its light time, the Sun
// with the annual aberration.
double MoonSunElongation(double jdTT);

// The Sun's apparent geocentric longitude, degrees 0..360, ecliptic and equinox of date,
// with the annual aberration.
double SunApparentLongitude(double jdTT);

// The equinoxes and solstices: the instant (TT) at which the Sun's apparent longitude
// reaches season * 90 degrees in a year.
enum class TSeason { MarchEquinox = 0, JuneSolstice = 1, SeptemberEquinox = 2, DecemberSolstice = 3 };
double SeasonInstant(int year, TSeason season);

// The principal phases: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
enum class TPhase { New = 0, FirstQuarter = 1, Full = 2, LastQuarter = 3 };

// The instant (TT) at which the elongation reaches phase * 90 degrees in lunation k, where
// lunation 0 holds the new moon of 6 January 2000 and k counts from it.
double MoonPhaseInstant(int lunation, TPhase phase);
// The lunation number whose new moon lies nearest to a Julian day.
int LunationNear(double jd);

// UT of a TT instant through the core's delta T, and back.
double UniversalFromTerrestrial(double jdTT);

enum class TLunarKind { Penumbral, Partial, Total };

// A lunar eclipse: the instant of greatest eclipse (the Moon's centre nearest the shadow's
// axis), the magnitudes there (the fraction of the Moon's diameter inside the umbra and the
// penumbra) and the contacts of the penumbral, umbral (partial) and total phases; contacts
// of a phase that does not happen are 0.
struct TLunarEclipse {
    TLunarKind Kind = TLunarKind::Penumbral;
    double PeakTT = 0;
    double UmbralMagnitude = 0;
    double PenumbralMagnitude = 0;
    double PenumbralBegin = 0, PenumbralEnd = 0;
    double PartialBegin = 0, PartialEnd = 0;
    double TotalBegin = 0, TotalEnd = 0;
};

// The lunar eclipse at a full moon (its instant from MoonPhaseInstant), if the Moon meets
// the penumbra.
std::optional<TLunarEclipse> LunarEclipseAt(double fullMoonTT);

enum class TSolarKind { Partial, Annular, Total, Hybrid };

// A solar eclipse: greatest eclipse is the instant at which the axis of the Moon's shadow
// passes nearest the Earth's centre. Gamma is that least distance in equatorial radii of the
// Earth, positive when the axis passes north of the centre. Central eclipses (the axis meets
// the Earth) are total, annular, or hybrid when the umbra reaches the surface at greatest
// eclipse but not at the ends of the central line. An eclipse whose axis misses the Earth is
// total or annular when the umbra or the antumbra still touches it (non-central, no central
// line, CentralSeconds 0), else partial. The place of
// greatest eclipse is where the axis meets the surface, for a partial eclipse the point of
// the Earth nearest the axis (geodetic latitude and longitude east, degrees). For central
// eclipses the duration of the central phase at that place (seconds) and the instants at
// which the axis first and last touches the Earth.
struct TSolarEclipse {
    TSolarKind Kind = TSolarKind::Partial;
    double PeakTT = 0;
    double Magnitude = 0;
    double Gamma = 0;
    double Latitude = 0, Longitude = 0;
    double CentralSeconds = 0;
    double CentralBegin = 0, CentralEnd = 0;
};

// The solar eclipse at a new moon (its instant from MoonPhaseInstant), if the Moon's
// penumbra meets the Earth.
std::optional<TSolarEclipse> SolarEclipseAt(double newMoonTT);

// Jupiter's central meridian in System II, degrees 0..360, for an instant in UT: the
// longitude of the point of the disc's centre seen from the Earth, with the light time.
double JupiterCentralMeridianII(double jdUT);

// The instants (UT) in [fromUT, toUT) at which the central meridian in System II equals a
// longitude that moves linearly: longitude0 at epochUT plus drift degrees a day.
std::vector<double> SystemIITransits(double fromUT, double toUT, double longitude0, double epochUT,
                                     double driftPerDay);

}  // namespace events
