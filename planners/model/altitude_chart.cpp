/*
 * Turns a day of sky positions into a plot of altitude against time, and a click on that plot back
 * into an instant and a view altitude. One geometry, made from the picture's size, serves both
 * directions, so drawing and picking agree. The day sweep samples the object, the Sun and the Moon
 * in 240 steps, which the row and column functions place on the picture, while other helpers make
 * labels, colours and local times. Shared state changes in two places: setting the view centre,
 * and accepting a click, which rewrites the date, summer time and view altitude before applying
 * them.
 */
#include "planners/model/altitude_chart.h"

#include <cmath>
#include <cstdio>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/fitted_positions.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/rise_set_scan.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "core/view_centre.h"
#include "state/control_text.h"
#include "state/now_request.h"
#include "state/tracking.h"
#include "vcl/runtime/numtext.h"

namespace planners {

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The plot leaves 30 rows above altitude 90 and 60 below -90. A height of 450 gives a span of 360,
// the horizon at row 210 and the bottom line at 390.
TChartGeometry ChartGeometry(int width, int height) {
    TChartGeometry g;
    g.Width = width;
    g.Height = height;
    g.Span = height - 90;
    g.HorizonRow = RoundEven(g.Span / 2.0) + 30;
    g.BottomLine = height - 60;
    return g;
}

// Rows grow downwards, hence the subtraction. With the horizon at 210 and a span of 360, altitude
// 45 lands on row 120.
int AltitudeRow(const TChartGeometry& g, double altitude) { return g.HorizonRow - RoundEven(g.Span * altitude / 180.0); }
int StepColumn(int width, int step) { return RoundEven(step * static_cast<double>(width) / 240.0); }
int HourColumn(int width, int hour) { return RoundEven(static_cast<double>(width) * hour / 24.0); }

// Brings the azimuth into the range above -90 up to and including 270, so 300 becomes -60 and -90
// becomes 270. The passes are bounded: an input of 1080 or more is not fully reduced.
long double NormaliseViewAzimuth(long double a) {
    for (int i = 0; i < 4; ++i)
        if (a <= -360) a += 360;
    for (int i = 0; i < 2; ++i)
        if (a >= 360) a -= 360;
    if (a > 270) a -= 360;
    if (a <= -90) a += 360;
    return a;
}

void ChartCentreFromView(const sky::TSkyFrame& sky) {
    // A GoTo target below the horizon stands for the centre while the view looks at the
    // horizon over it: the chart plots the target, as the scan before it did.
    const std::optional<TAskedCentre> asked = BelowHorizonCentre();
    // Done on both paths, so the stored azimuth is normalised even when the centre comes from the
    // target.
    ViewAzimuth = NormaliseViewAzimuth(ViewAzimuth);
    if (asked) {
        CentreRA = asked->RaHours;
        CentreDec = asked->DecDegrees;
        return;
    }
    sky::RecomputeViewCentre(sky::StepPoleGuard, sky);
}

// One wrap each way is enough while the sum stays between -24 and 47: hour 23 with zone 1 and
// summer time 1 gives 25, shown as 1.
int HourLabel(int hour, int timeZone, int summerTime) {
    int l = hour + timeZone + summerTime;
    if (l >= 24) l -= 24;
    if (l < 0) l += 24;
    return l;
}

int MarkerColumn(int width, double hour, double minute, double second) {
    return RoundEven(width * (hour + minute / 60 + second / 3600) / 24);
}

// Degrees and minutes are cut off and only the seconds are rounded. The sign and padding keep the
// degrees four characters wide below 1000, so 12.5 and -5.25 line up in a column.
std::string FormatChartAngle(long double value) {
    const long double v = std::fabs(value);
    const long double D = std::floor(v);
    const long double minutes = (v - D) * 60;
    const long double M = std::floor(minutes);
    int s = RoundEven(static_cast<double>((minutes - M) * 60));
    const long long d = static_cast<long long>(D);
    std::string text;
    if (value < 0)
        text = d < 10 ? "  -" : d < 100 ? " -" : "-";
    else
        text = d < 10 ? "   " : d < 100 ? "  " : " ";
    text += std::to_string(d);
    const int m = static_cast<int>(M);
    text += (m < 10 ? " 0" : " ") + std::to_string(m);
    // Seconds that round up to 60 are held at 59 instead of carrying, since minutes and degrees
    // are already in the text: 9.99999 reads 9 59 59.
    if (s == 60) s = 59;
    text += (s < 10 ? " 0" : " ") + std::to_string(s);
    return vcl::WithoutZeroSign(text, static_cast<int>(text.size()));
}

std::string CommaNumber(double value, bool english) {
    if (value == 0) value = 0;  // a zero reached from below reads "0", not "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.' && !english) c = ',';
    return text;
}

// Ties go to the even tenth, so 0.25 reads 0.2. A small negative such as -0.04 rounds to minus
// zero, which CommaNumber turns into a plain 0.
std::string TenthsText(double value, bool english) {
    return CommaNumber(std::nearbyint(10 * value) / 10, english);
}

// Later tests overwrite earlier ones, so they must run from the highest limit to the lowest: -10
// passes through 2 and 3 and ends at 4. The limits are strict, so exactly -6 stays at 2.
int BandStep(double a) {
    int step = 0;
    if (a > -2 && a < 2) step = 1;
    if (a < -2) step = 2;
    if (a < -6) step = 3;
    if (a < -9) step = 4;
    if (a < -12) step = 5;
    if (a < -18) step = 6;
    return step;
}

namespace {
// Red sits in the lowest byte, as in a Windows colour value. Nothing is masked, so each part must
// stay within 0 to 255 or it spills into the next.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
}  // namespace

uint32_t ChartColour(TChartColour e, bool day, uint32_t themeText) {
    // By night the marker and the curves are pure red, at least twice the red of the
    // brightest sky band (85) so that they stand out from every band they cross, and the
    // curves in three steps (the Sun brightest, then the object, then the Moon) so that the
    // legend tells them apart.
    struct TPair {
        uint32_t Night, Day;
    };
    // Indexed by the enumerator's value, so the rows must keep the order of TChartColour, and a
    // new enumerator needs its row at the same position.
    static const TPair table[] = {
        {Rgb(17, 0, 0), Rgb(166, 202, 240)},  {Rgb(85, 0, 0), Rgb(255, 112, 112)}, {Rgb(80, 0, 0), Rgb(68, 187, 255)},
        {Rgb(80, 0, 0), Rgb(51, 170, 255)},   {Rgb(72, 0, 0), Rgb(48, 160, 244)},  {Rgb(69, 0, 0), Rgb(34, 102, 187)},
        {Rgb(48, 0, 0), Rgb(34, 34, 128)},    {Rgb(255, 0, 0), Rgb(255, 51, 0)},   {Rgb(210, 0, 0), Rgb(153, 238, 0)},
        {Rgb(255, 0, 0), Rgb(255, 221, 0)},   {Rgb(170, 0, 0), Rgb(255, 153, 153)}, {0, Rgb(153, 238, 0)},
        {Rgb(153, 85, 0), Rgb(187, 136, 0)},  {Rgb(34, 68, 0), Rgb(187, 102, 102)}, {0, Rgb(102, 170, 0)},
    };
    const TPair& p = table[static_cast<int>(e)];
    if (!day && (e == TChartColour::ObjectLegendLine || e == TChartColour::ObjectText)) return themeText;
    return day ? p.Day : p.Night;
}

// A result of -1 tells SweepDay to plot fixed coordinates instead of a moving body. Entries 1 to 9
// serve directly as body numbers; the Sun and Moon entries need translating.
int ChartBody(int trackTarget, const std::string& trackTargetName) {
    if (trackTarget != 1) return -1;
    const int entry = BodyEntryOfName(trackTargetName);
    if (entry >= 1 && entry <= 9) return entry;
    if (entry == 10) return sky::BodySunNumber;
    if (entry == 11) return sky::BodyMoonNumber;
    return -1;
}

TChartSweeps SweepDay(const sky::TSite& site, long double startJD, long double ra, long double dec, int body) {
    // The altitude with refraction, summed as "WysAzy" sums it.
    const auto altitude = [](const TObjectAltAz& h) {
        return static_cast<double>(static_cast<long double>(h.Geometric) + h.Refraction);
    };
    // The Earth's and the Moon's places from fits of their series over the day, fitted as the
    // steps reach their segments.
    const sky::TFittedPositions fit;
    TChartSweeps s;
    // Steps are six minutes apart and start at 1: the first sample is six minutes after startJD,
    // the last a full day after it. StepColumn uses the same numbering, putting step 240 at the
    // full width.
    for (int j = 1; j <= 240; ++j) {
        const double jd = static_cast<double>(startJD + j / 240.0L);
        const sky::TSkyContext sky = sky::SkyContextAt(sky::TInstant::FromUT(jd), site, fit);
        // A body's place is worked out afresh at each step, while ra and dec hold for the whole
        // day and are ignored when a body is given.
        s.Object[j] = altitude(body >= 0 ? BodyAltAz(sky, body, fit) : ObjectAltAz(sky.Frame, ra, dec));
        s.Sun[j] = altitude(BodyAltAz(sky, sky::BodySunNumber, fit));
        s.Moon[j] = altitude(BodyAltAz(sky, sky::BodyMoonNumber, fit));
    }
    return s;
}

// The inverse of AltitudeRow, in whole degrees. With a span of 360, row 120 gives 45. Rows 11 to
// 29 lie above the plot but still count, and their results are capped at 90.
std::optional<int> PickAltitude(const TChartGeometry& g, int y) {
    const double half = g.Span / 2.0;
    if (!(y > 10 && y <= g.HorizonRow + RoundEven(half))) return std::nullopt;
    const int a = RoundEven((half - (y - 30)) * 90 / half);
    return a > 90 ? 90 : a;
}

// Snaps to the nearest half hour from the start: at width 480, x 106 gives 10.6, rounded to 11,
// which is 5 h 30 min.
long double PickJD(long double startJD, int x, int width) {
    return startJD + RoundEven(x * 48.0 / width) / 48.0L;
}

// Carries at most one day, so the hour plus the shift must lie between -24 and 47. Hour 23 shifted
// by 2 becomes hour 1 of the next day.
TCivilTime ShiftHours(TCivilTime t, int hours) {
    t.Hour += hours;
    if (t.Hour >= 24) {
        t.Hour -= 24;
        StepDayForward(t.Year, t.Month, t.Day);
    } else if (t.Hour < 0) {
        t.Hour += 24;
        StepDayBack(t.Year, t.Month, t.Day);
    }
    return t;
}

TCivilTime CivilTimeOf(double jdUT) {
    const TWorkDateTime w = DateTimeOfJulianDay(jdUT);
    return {static_cast<int>(w.Year), static_cast<int>(w.Month), static_cast<int>(w.Day),
            static_cast<int>(w.Hour), static_cast<int>(w.Minute), static_cast<int>(w.Second)};
}

std::string ChartHeaderDate(double jdUT, int hours, const std::string& language) {
    const TCivilTime l = ShiftHours(CivilTimeOf(jdUT), hours);
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string date = std::to_string(l.Year) + " " + two(l.Month) + " " + two(l.Day) + "  " + std::to_string(l.Hour) +
                       ":" + two(l.Minute) + ":" + two(l.Second);
    if (language == "polski") date += "   czas lokalny";
    if (language == "english") date += "   local time";
    return date;
}

bool PickChartTime(const TChartGeometry& g, long double startJD, int x, int y) {
    const std::optional<int> altitude = PickAltitude(g, y);
    // Leaves before any global is written, so a click outside the plot changes nothing.
    if (!altitude) return false;
    ViewAltitude = *altitude;
    const double picked = static_cast<double>(PickJD(startJD, x, g.Width));
    NowRequestOff();
    // Holds universal time; the local fields below are derived from it by adding the zone and
    // summer time, so SummerTime must be updated before that shift.
    WorkDateTime = DateTimeOfJulianDay(picked);
    // The local time in the summer time of the instant picked, which the apply step takes
    // for it in turn.
    SummerTime = SummerTimeAt(picked);
    const TWorkDateTime& w = WorkDateTime;
    const TCivilTime local = ShiftHours({static_cast<int>(w.Year), static_cast<int>(w.Month), static_cast<int>(w.Day),
                                         static_cast<int>(w.Hour), static_cast<int>(w.Minute), static_cast<int>(w.Second)},
                                        TimeZoneHours + SummerTime);
    LocalDateTime.Year = static_cast<uint16_t>(local.Year);
    LocalDateTime.Month = static_cast<uint16_t>(local.Month);
    LocalDateTime.Day = static_cast<uint16_t>(local.Day);
    LocalDateTime.Hour = static_cast<uint16_t>(local.Hour);
    LocalDateTime.Minute = static_cast<uint16_t>(local.Minute);
    LocalDateTime.Second = static_cast<uint16_t>(local.Second);
    // Applied straight from the fields; the edits show them.
    Astro()->ApplyLocalDateTime();
    // The view keeps its altitude and azimuth at the new instant.
    sky::RecomputeViewCentre(sky::StepPoleGuard);
    ChartTimePicked = 1;
    return true;
}

}  // namespace planners
