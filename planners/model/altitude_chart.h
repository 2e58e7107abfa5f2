// The 24-hour altitude chart: its geometry, the view centre it plots, the sweeps of the
// centre, the Sun and the Moon over the UT day, the angle texts and the time pick.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/sky_frame.h"

namespace planners {

// Pixels of a chart window of width x height: Span covers altitudes -90 to +90, the horizon
// lies at HorizonRow, +90 on the top line y = 30, the foot line at BottomLine.
struct TChartGeometry {
    int Width = 0, Height = 0, Span = 0, HorizonRow = 0, BottomLine = 0;
};
TChartGeometry ChartGeometry(int width, int height);
int AltitudeRow(const TChartGeometry& g, double altitude);
int StepColumn(int width, int step);  // step 0..240 of six minutes
int HourColumn(int width, int hour);  // hour 0..24 after 0h UT

// Round to nearest, halves to the even neighbour.
int RoundEven(double v);

// The view azimuth (south-based + 90) brought into (-90, 270].
long double NormaliseViewAzimuth(long double azimuth);

// The centre the chart plots: ViewAzimuth normalised, then CentreRA and CentreDec of the
// map's centre (the direction the chart's frame places at the view's altitude and azimuth;
// while a GoTo target below the horizon is in view, the target's place).
void ChartCentreFromView(const sky::TSkyFrame& sky);

// Label of hour line i (1..23): the local clock hour; none on the 24th.
int HourLabel(int hour, int timeZone, int summerTime);
// Column of the displayed instant from its UT clock time.
int MarkerColumn(int width, double hour, double minute, double second);

// Degrees or hours as sign and whole part in four characters, then minutes and whole
// seconds: 5.11916667 -> "   5 07 09", -23.5 -> " -23 30 00".
std::string FormatChartAngle(long double value);
// The general floating form with the decimal mark of the language: a comma in Polish
// (23 -> "23", 23.4 -> "23,4"), a point in English (23.4 -> "23.4"); a negative zero is "0".
std::string CommaNumber(double value, bool english = false);
// A value rounded to a tenth (halves to the even tenth) in that form: the chart's foot.
std::string TenthsText(double value, bool english);

// The sky band's colour step for the Sun's altitude: 0 base, 1 around the horizon,
// 2..6 below -2, -6, -9, -12, -18.
int BandStep(double sunAltitude);

enum class TChartColour { Band0, Band1, Band2, Band3, Band4, Band5, Band6, Marker, Object, Sun, Moon,
                          ObjectLegendLine, SunText, MoonText, ObjectText };
// 0x00BBGGRR; themeText stands where the night table names the text colour.
uint32_t ChartColour(TChartColour element, bool day, uint32_t themeText);

// Altitudes (degrees, refraction included) at the 240 steps of the UT day that starts at
// startJD (index j = 1..240; index 0 unused).
struct TChartSweeps {
    std::array<double, 241> Object{}, Sun{}, Moon{};
};
// The three sweeps over the day from startJD (UT) at a site: one sky context per step, the
// Earth's and the Moon's places from fits of their series, the displayed instant and the
// places other code reads left alone.
// With `body` (sky::BodySunNumber, 1..9, sky::BodyMoonNumber) the object's sweep follows that
// body's own place step by step; ra and dec are then not used.
TChartSweeps SweepDay(const sky::TSite& site, long double startJD, long double ra, long double dec, int body = -1);

// The body whose rise, transit and set the scan lists: the one the map follows (by the name
// of its track), else none (-1: the map centre).
int ChartBody(int trackTarget, const std::string& trackTargetName);

// The pick: the view altitude of row y, or none outside the band below the header down to
// altitude -90; held at 90 at most.
std::optional<int> PickAltitude(const TChartGeometry& g, int y);
// The Julian day of column x on the chart's half-hour grid.
long double PickJD(long double startJD, int x, int width);

struct TCivilTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// A civil time moved by whole hours (-23..+24), across day, month and year ends.
TCivilTime ShiftHours(TCivilTime t, int hours);
// The UT date and time of a Julian day (whole seconds, as the clock shows them).
TCivilTime CivilTimeOf(double jdUT);
// The chart's header: the local date and time (the instant moved by `hours`, the zone and
// the summer time), "2024 03 05  7:04:09", with the language's note.
std::string ChartHeaderDate(double jdUT, int hours, const std::string& language);

// The whole pick at window row y and column x of the last drawing: ViewAltitude, the
// instant's local time applied by the apply step (which shows it in the typed-date edits),
// the view centre again.
// False (nothing changed) outside the band.
bool PickChartTime(const TChartGeometry& g, long double startJD, int x, int y);

}  // namespace planners
