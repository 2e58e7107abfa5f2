/*
 * Holds the state the chart generator keeps between drawings, and fetches the main window's values
 * through a replaceable callback.
 */
#include "chart/model/chart_globals.h"

#include "core/moon_sun_altitude.h"

int32_t ChartStarLimit = 0;
std::string ChartConstellationAbbr;
chart::TPageRect MapPageRect;
std::string ChartLanguage = "polski";
int32_t ChartClipMargin = 0;
long double LastChartRange = 0;

std::function<TChartMainValues()> ChartMainValues;

TChartMainValues CurrentChartMainValues() {
    // Calling an empty std::function would throw, hence the test.
    if (ChartMainValues) return ChartMainValues();
    TChartMainValues v;
    v.SunRA = PlanetRA[SunSlot];
    v.SunDec = PlanetDec[SunSlot];
    return v;
}
