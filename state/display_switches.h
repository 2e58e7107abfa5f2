// The display switches and limits of the settings file "./vm.cfg": which layers the map draws and
// down to which magnitude.
#pragma once
#include <cstdint>

extern int32_t BayerMode;
extern int32_t ShowNgc;
extern int32_t ConstellationNameMode;
extern long double StarSizeMax;
extern long double StarSizeMin;
extern int32_t ShowMessier;
extern int32_t ShowIc;
extern int32_t ShowStarsTo12;
extern int32_t StarNameMode;
extern int32_t ShowFlamsteed;
extern int32_t ShowAsterisms;
extern int32_t ShowVariableStars;
extern int32_t ShowDoubleStars;
extern int32_t ShowCaldwell;
extern double DoubleStarSeparationMin;
extern double DoubleStarSeparationMax;
// The double-star catalogue gives separations and magnitudes to hundredths, the bounds are
// typed numbers held as doubles: a value equal to a bound as both are written is within it at
// either end (compared with a slack far below a hundredth, never by the binary rounding of the
// two).
inline bool WithinWrittenBound(long double value, long double bound) { return value <= bound + 1e-9L; }
inline bool WithinWrittenBounds(long double value, long double low, long double high) {
    return value >= low - 1e-9L && WithinWrittenBound(value, high);
}
extern int32_t ConstellationAbbrevToggle;

struct TDsoTypeFilter {
    int32_t Galaxies = 0, GlobularClusters = 0, OpenClusters = 0, BrightNebulae = 0,
            DarkNebulae = 0, SupernovaRemnants = 0, PlanetaryNebulae = 0, Other = 0;
};

extern TDsoTypeFilter DsoTypeFilter;
extern long double StarMagnitudeLimit;
extern int32_t ShowPulsars;
extern int32_t ShowPalomar;
extern int32_t ShowCollinder;
extern int32_t ShowMelotte;
extern int32_t ShowHerschel;
extern int32_t ShowDarkNebulae;
extern int32_t ShowPlanets;
extern int32_t ShowLayer73;
extern int32_t EquatorialGridFlag;
extern int32_t ShowEcliptic;
extern int32_t ShowConstellationBoundaries;
extern int32_t ShowDeepStarLabels;
extern int32_t ShowImageMarkers;
extern int32_t ShowAsteroids;
extern int32_t AsteroidLimit;
extern int32_t ShowComets;

struct TLimitMagnitudes {
    double Ngc = 10, Asteroids = 10, Comets = 10, VariableStars = 10, DoubleStars = 10, Messier = 10,
           Caldwell = 10, Palomar = 10, Ic = 10, DarkNebulae = 10, CarbonStars = 10, StarNames = 10;
};

extern TLimitMagnitudes LimitMagnitudes;
extern int32_t ShowConstellationLines;
extern double DoubleStarMaxDeltaMag;
extern int32_t ShowGalaxyClusters;
extern int32_t ShowBigAsterisms;
extern int32_t ShowCarbonStars;
extern int32_t ShowUserObjects;
