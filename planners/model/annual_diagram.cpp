#include "planners/model/annual_diagram.h"

#include <algorithm>
#include <cmath>

#include "vcl/runtime/numtext.h"

namespace planners {

namespace {

int RoundToInt(long double v) { return static_cast<int>(vcl::Round(v)); }

constexpr uint32_t clNavy = 0x800000, clBlue = 0xFF0000, clSkyBlue = 0xF0CAA6, clYellow = 0x00FFFF;

}  // namespace

int AnnualCellX(int width, int day) { return RoundToInt(static_cast<long double>(width) * day / 366.0L); }

int AnnualCellY(int height, int step) {
    return height - RoundToInt(static_cast<long double>(step) * (height - 90) / 288.0L) - 60;
}

int AnnualHourY(int height, long double hours) { return height - RoundToInt(hours * (height - 90) / 24.0L) - 60; }

std::array<int, 11> MonthBoundaryDays(int year) {
    const int f = year % 4 == 0 ? 29 : 28;
    return {31, 31 + f, 62 + f, 92 + f, 123 + f, 153 + f, 184 + f, 215 + f, 245 + f, 276 + f, 306 + f};
}

std::array<int, 12> MonthLabelXs(int width) {
    // The labels sit at the months of a common year; February's a little to the left.
    static const int firstDays[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::array<int, 12> xs{};
    for (int m = 0; m < 12; ++m) xs[static_cast<size_t>(m)] = AnnualCellX(width, firstDays[m]) + (m == 1 ? 26 : 30);
    return xs;
}

std::string MonthLabel(int month, const std::string& language) {
    static const char* const polish[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze",
                                           "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"};
    static const char* const english[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return {};
    return language == "english" ? english[month - 1] : polish[month - 1];
}

std::optional<long double> AnnualPick(int width, int height, long double baseJD, int x, int y) {
    if (!(y > 30 && y < height - 60)) return std::nullopt;
    const long double d = static_cast<long double>(vcl::Round(static_cast<long double>(x) * 366.0L / width));
    const long double h = static_cast<long double>(height - 60 - y) * 24.0L / (height - 90);
    return baseJD + d + h / 24.0L;
}

const std::array<TMarkColours, 7>& DiagramMarkColours() {
    // By night: reds spaced evenly in brightness (each about 1.6 times the light of the one
    // below), so that every neighbour in the picture stands apart and the hour and month lines
    // (0x22) still show over the darkest band.
    static const std::array<TMarkColours, 7> colours = {{
        {clYellow, 0x83},   // the Sun within a degree of the horizon
        {clSkyBlue, 0x68},  // the Sun up, or less than 6 degrees down
        {clBlue, 0x52},     // twilight
        {clNavy, 0x40},     // astronomical night
        {0x55BBFF, 0xA4},   // the object up in twilight
        {0xAAEE, 0xCD},     // the object up in darkness
        {0x50EF, 0xFF},     // the object culminating
    }};
    return colours;
}

uint32_t MarkColour(TDiagramMark mark, bool day) {
    const TMarkColours& c = DiagramMarkColours()[static_cast<size_t>(mark)];
    return day ? c.Day : c.Night;
}

uint32_t SunDotColour(double a, bool day) {
    uint32_t c = 0;
    if (a < -18) c = MarkColour(SunDown, day);
    if (a >= -18 && a < -6) c = MarkColour(SunTwilight, day);
    if (a >= -6) c = MarkColour(SunUp, day);
    if (a >= -1 && a < 1) c = MarkColour(SunRiseSet, day);
    return c;
}

std::optional<uint32_t> ObjectMarkColour(double h, double z, double a, double latitude, double window, bool day) {
    std::optional<uint32_t> c;
    if (h > 0 && a >= -18 && a < -6) c = MarkColour(ObjectInTwilight, day);
    if (h > 0 && a < -18) c = MarkColour(ObjectInDarkness, day);
    const uint32_t culmination = MarkColour(ObjectCulminating, day);
    if (h > 0 && z > -window && z < window && latitude > 0 && a < 0) c = culmination;
    if (h > 0 && (z < -(180 - window) || z > 180 - window) && latitude < 0 && a < 0) c = culmination;
    return c;
}

TDiagramInks AnnualDiagramInks(bool day) {
    constexpr uint32_t Ground = 0x885522, White = 0xFFFFFF, Black = 0x000000, NightRed = 0x0000FF;
    if (day) return {Ground, White, White, White, Ground};
    return {Black, NightRed, NightRed, NightRed, Black};
}

uint32_t NightShade(uint32_t colour) {
    return std::max({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
}

std::array<TLegendSwatch, 7> AnnualLegend(const std::string& language) {
    const bool english = language == "english";
    const auto& c = DiagramMarkColours();
    return {{
        {100, c[SunRiseSet].Day, c[SunRiseSet].Night, "hS=0", 110, "", 0},
        {200, c[SunUp].Day, c[SunUp].Night, "hS>0", 210, "", 0},
        {300, c[SunTwilight].Day, c[SunTwilight].Night, "hS<-6", 310, "", 0},
        {400, c[SunDown].Day, c[SunDown].Night, "hS<-18", 404, "", 0},
        {500, c[ObjectInTwilight].Day, c[ObjectInTwilight].Night, "hS<-6", 510, "hO>0", 515},
        {600, c[ObjectInDarkness].Day, c[ObjectInDarkness].Night, "hS<-18", 604, "hO>0", 615},
        {700, c[ObjectCulminating].Day, c[ObjectCulminating].Night, english ? "Transit" : "Górowanie",
         english ? 700 : 692, "", 0},
    }};
}

std::string CentreTitleName(const std::string& alphaText, const std::string& deltaText) {
    return alphaText + "   " + deltaText;
}

std::string AnnualTitle(const std::string& name, const std::string& site, int year) {
    return name + "     " + site + "     " + std::to_string(year);
}

std::string HourLabel(int h) {
    int c = h + 12;
    if (c > 23) c -= 24;
    return std::to_string(c) + "h";
}

TNowMarkerInks AnnualNowMarkerInks(bool day) {
    // By night the bands take up the whole scale of the night reds, so no one shade stands
    // out from all of them: the brightest red on a black edge shows over the dark bands by
    // its line and over the bright ones by its edge.
    return day ? TNowMarkerInks{0x3333FF, 0, false} : TNowMarkerInks{0x0000FF, 0x000000, true};
}

TNowMarker AnnualNowMarker(int width, int height, int clockYear, int year, long double clockJD, long double baseJD) {
    TNowMarker m;
    if (clockYear != year) return m;
    const long double days = clockJD - baseJD;
    m.Shown = true;
    m.X = RoundToInt(days * width / 366.0L);
    // The rows run in local standard time from noon: the hour of the same instant there.
    const long double hours = (days - std::floor(days)) * 24.0L;
    m.Y = AnnualHourY(height, hours);
    return m;
}

}  // namespace planners
