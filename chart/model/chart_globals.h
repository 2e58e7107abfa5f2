// The chart generator's own globals, which its window's handlers write and the renderer
// reads.
#pragma once
#include <cstdint>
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
