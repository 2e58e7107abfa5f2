/*
 * Keeps the results of one redraw in globals and derives from them the pick point, the sky's
 * colour entries and the local weekday. InfoPickPoint and InfoListStays both read InfoClick, where
 * a nonzero Radius means that a pick is pending. SkyColourEntries also reads the Moon globals, so
 * in full night its answer depends on what was last stored there.
 */
#include "skymap/model/redraw_state.h"

#include <cmath>
#include <cstdint>

#include "core/calendar.h"
#include "core/time_globals.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/view.h"
#include "vcl/runtime/numtext.h"


long double DrawnSunAltitude = 0;
long double DrawnSunAzimuth = 0;
long double DrawnMoonAltitude = -90;
long double ElongationWork = 0;
long double CrossPixelsPerHour = 0;
int32_t FilmFrameCounter = 0;
std::string SkyStatusText;

TInfoClick InfoClick;
std::vector<std::string> InfoLines26;
std::vector<std::string> InfoLines3;

namespace skymap {

TPickPoint InfoPickPoint(int32_t spinEdit18Value) {
    if (InfoClick.Radius != 0 && spinEdit18Value == InfoClick.Radius) return {InfoClick.X, InfoClick.Y};
    return {static_cast<int32_t>(vcl::Round(MapWidth / 2.0L)), static_cast<int32_t>(vcl::Round(MapHeight / 2.0L))};
}

bool InfoListStays(bool panelOpen) {
    if (!panelOpen) InfoClick.Shown = false;
    return InfoMode == 2 && InfoClick.Radius == 0 && InfoClick.Shown;
}

std::string InfoCoordinate(int32_t v) {
    std::string text;
    if (v < 10) text += '0';
    if (v < 100) text += '0';
    if (v < 1000) text += '0';
    return text + vcl::IntToStr(v);
}

TSkyColourEntries SkyColourEntries(long double a) {
    TSkyColourEntries e;
    // The first match wins: a = -4 fails the tests for 2 and -3, passes the one for -6 and gives
    // {30, 38}.
    if (a >= 2) e = {32, 40};
    else if (a > -3) e = {31, 39};
    else if (a > -6) e = {30, 38};
    else if (a > -9) e = {29, 37};
    else if (a > -12) e = {28, 36};
    else if (a > -15) e = {27, 35};
    else if (a > -18) e = {26, 34};
    else e = {DrawnMoonAltitude > 0 && std::abs(static_cast<double>(ElongationWork)) > 80 ? 116 : 25, 33};
    // Comes last so that these modes override every altitude step and the moonlit entry; even a =
    // 30 then gives {25, 33}.
    if (NightVisObjMode == 1 || AlwaysNightSky == 1 || PrintNightSky == 1) e = {25, 33};
    return e;
}

int32_t RedrawWeekday() {
    // The local date: the zone's hours and summer time on top of UT.
    const long double local = CurrentJD + (TimeZoneHours + SummerTime) / 24.0L;
    // Julian days begin at noon, so half a day is added to make the whole number change at local
    // midnight: 2451544.5 becomes 2451545.
    return WeekdayOfDayNumber(vcl::Int(local + 0.5L));
}

}  // namespace skymap
