#include "planners/model/year_grid.h"

#include "core/body_dispatcher.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/altitude_chart.h"

int YearGridPlanet = 0;
long double YearGridBaseJD = 0;
double YearGridSunAltitude[planners::YearGridRows + 1][planners::YearGridSteps + 1] = {};
double YearGridMercuryAltitude[planners::YearGridRows + 1][planners::YearGridSteps + 1] = {};
std::string YearGridTitle;

namespace planners {

int YearGridMonthColumn(int width, int day) { return RoundEven(static_cast<double>(width) * day / YearGridDays); }

int YearGridHourRow(int height, int hour) { return RoundEven((height - 65) * hour / 24.0) + 45; }

long double YearGridBase(int year) {
    const long double midnight = CalendarJulianDay(year, 1, 1, 0, 0, 0);
    const long double standard = midnight - TimeZoneHours / 24.0L;
    return standard - SummerTimeAt(static_cast<double>(standard)) / 24.0L - 1;
}

std::string MercuryGridTitle(int year) { return "Merkury  " + std::to_string(year); }

namespace {

// The altitude with refraction of a place (radians, as ElEq2000 gives it) in a frame, in the
// steps and the precision of "WysAzy".
double AltitudeOf(const sky::TSkyFrame& frame, long double ra, long double dec) {
    const TObjectAltAz h = ObjectAltAz(frame, ra * 12.0L / PiConst, dec * 180.0L / PiConst);
    return static_cast<double>(static_cast<long double>(h.Geometric) + h.Refraction);
}

}  // namespace

void SweepMercuryYear(int days) { SweepMercuryYear(DisplayedSite(), days); }

void SweepMercuryYear(const sky::TSite& site, int days) {
    if (days > YearGridRows) days = YearGridRows;
    TCelvoAstro& a = *Astro();
    YearGridPlanet = 1;
    YearGridBaseJD = YearGridBase(LocalDateTime.Year);
    for (int i = 1; i <= days; ++i)
        for (int j = 1; j <= YearGridSteps; ++j) {
            const double jd = static_cast<double>(YearGridBaseJD + i + static_cast<long double>(j) / YearGridSteps);
            const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), site);
            TXYZ earth, mercury;
            VsopHeliocentric(BodyEarth, jd, earth.X, earth.Y, earth.Z);
            VsopHeliocentric(BodyMercury, jd, mercury.X, mercury.Y, mercury.Z);

            long double l = 0, b = 0, r = 0, ra = 0, dec = 0;
            a.Wsp(l, b, mercury.X, mercury.Y, mercury.Z, earth.X, earth.Y, earth.Z, r);
            a.ElEq2000(ra, dec, l, b);
            YearGridMercuryAltitude[i][j] = AltitudeOf(frame, ra, dec);

            a.Wsp(l, b, 0, 0, 0, earth.X, earth.Y, earth.Z, r);
            a.ElEq2000(ra, dec, l, b);
            YearGridSunAltitude[i][j] = AltitudeOf(frame, ra, dec);
        }
}

}  // namespace planners
