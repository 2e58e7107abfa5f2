// The chart generator's own globals, which its window's handlers write and the renderer
// reads.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "chart/model/map_settings.h"

// The star range in tenths of a magnitude, as the star-range handlers last copied it.
extern int32_t ChartStarLimit;
// The three letters of the constellation last chosen in the generator's list.
extern std::string ChartConstellationAbbr;
// The page rectangle of the chart in chart pixels, kept between drawings.
extern chart::TPageRect MapPageRect;
// The language of the generator's own files and texts: always Polish, whatever language the
// main window's interface uses (its UiLanguage is never changed by the generator).
extern std::string ChartLanguage;
// The margin round the chart within which line ends must lie, as the last layer that uses it
// set it; kept from one drawing to the next.
extern int32_t ChartClipMargin;
// The range in hours of the last chart drawn in the run (0 before the first): the deep-sky
// label editor sizes its symbols by it. Unlike the main window's cross field, which takes the
// chart's range while the generator is open and its own back when the generator closes, it
// outlasts the generator window.
extern long double LastChartRange;

// What the chart reads of the main window's own state: where its last redraw put the Sun and
// how far the Moon stood, the map centre kept when the generator window opened (a GoTo's
// object), and the variable-star type typed in the limits panel ("" for every type).
struct TChartMainValues {
    long double SunRA = 0;   // hours
    long double SunDec = 0;  // degrees
    long double MoonDistanceKm = 0;
    long double SavedCentreRA = 0;   // hours
    long double SavedCentreDec = 0;  // degrees
    std::string VariableTypeFilter;
};
// The main window installs it; without it the Sun's slot of the planet positions serves and
// the rest stays as the defaults above.
extern std::function<TChartMainValues()> ChartMainValues;
TChartMainValues CurrentChartMainValues();
