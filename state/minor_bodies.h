// Asteroids and comets: the orbit records of "./MPCORBcr.dat", the names, and the results of the
// last position step.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TMinorBodyElements;
namespace orbits {
class TAsteroidNumberIndex;
}

// The asteroid orbit records of "./MPCORBcr.dat": MinorBodyElements[1 .. AsteroidCount]
// (element 0 unused), sized to what the file holds.
extern std::vector<TMinorBodyElements> MinorBodyElements;

// The record that holds an asteroid's number (its number in the orbit file), 0 when no record
// does. Every place that takes an asteroid number from the user or from a text ("(4) Vesta")
// goes through it: only in a complete orbit file are record and number the same.
int32_t AsteroidRecordOfNumber(int32_t number);

extern orbits::TAsteroidNumberIndex AsteroidNumberIndex;  // built by the loader

// Results of the asteroid and comet position steps: right ascension (hours, J2000),
// declination (degrees), magnitude.
struct TMinorBodyPosition {
    double RA = 0;
    double Dec = 0;
    double Magnitude = 0;
};

extern TMinorBodyPosition AsteroidPosition;
extern TMinorBodyPosition CometPosition;
extern std::string CurrentAsteroidName;  // Name of the asteroid last computed
extern std::string MinorBodyNameText;    // name of the comet last computed, 50 characters
extern int32_t CometParseErrors;         // fields of the last comet line that did not convert

// 1 when the last comet step positioned its comet, 0 when it did not (a line that does not
// convert, an eccentricity of 0 or less, a near-parabolic orbit that does not settle):
// CometPosition then keeps the previous comet's values and no caller may use them.
extern int32_t CometPositioned;

// The Sun's geocentric ecliptic longitude and latitude (radians) and distance (AU) of the
// last comet step's instant, and the same vector the minor-body layers write before their
// loops.
struct TSphericalVector {
    double Longitude = 0;
    double Latitude = 0;
    double Distance = 0;
};

extern TSphericalVector SunGeoVector;
extern TSphericalVector EarthHelioVector;

// The asteroid orbit file as the creation step finds it.
extern std::string AsteroidFilePath;     // "./MPCORBcr.dat"

extern int32_t AsteroidFileLoaded;       // 1 when the file was there at creation
extern int32_t AsteroidCount;            // records stored
extern int32_t MinorBodyIndex;           // the asteroid or comet a position procedure works on
constexpr int AsteroidNameCount = 20000;
constexpr int AsteroidHeaderLines = 39;   // lines before the first orbit
constexpr int AsteroidCapacity = 999999;  // records kept at most
extern std::string AsteroidNames[AsteroidNameCount + 11];  // 1..20,000
