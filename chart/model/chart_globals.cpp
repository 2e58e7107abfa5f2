#include "chart/model/chart_globals.h"

int32_t ChartStarLimit = 0;
std::string ChartConstellationAbbr;
chart::TPageRect MapPageRect;
std::string ChartLanguage = "polski";
int32_t ChartClipMargin = 0;
