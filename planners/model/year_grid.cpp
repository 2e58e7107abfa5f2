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
#include "skymap/model/redraw_state.h"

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

// What the sweep overwrites on its way and the displayed instant's redraw and procedures
// own: put back when the sweep ends, also after an error.
class TSweepGuard {
public:
    TSweepGuard()
        : jd_(CurrentJD), earth_(EarthXYZ), body_(BodyXYZ), mercury_{PlanetRA[1], PlanetDec[1], PlanetDistance[1]},
          sunDistance_(PlanetDistance[SunSlot]), sunRA_(SunEqRA), sunDec_(SunEqDec),
          object_{ObjectRA, ObjectDec, ObjectAltitude, ObjectAzimuth}, drawn_{DrawnObjectRA, DrawnObjectDec} {}
    ~TSweepGuard() {
        CurrentJD = jd_;
        EarthXYZ = earth_;
        BodyXYZ = body_;
        PlanetRA[1] = mercury_[0];
        PlanetDec[1] = mercury_[1];
        PlanetDistance[1] = mercury_[2];
        PlanetDistance[SunSlot] = sunDistance_;
        SunEqRA = sunRA_;
        SunEqDec = sunDec_;
        ObjectRA = object_[0];
        ObjectDec = object_[1];
        ObjectAltitude = object_[2];
        ObjectAzimuth = object_[3];
        DrawnObjectRA = drawn_[0];
        DrawnObjectDec = drawn_[1];
        // The sidereal time and hour angle of the displayed instant again.
        Astro()->Button7Click();
    }
    TSweepGuard(const TSweepGuard&) = delete;
    TSweepGuard& operator=(const TSweepGuard&) = delete;

private:
    double jd_;
    TXYZ earth_, body_;
    long double mercury_[3];
    long double sunDistance_, sunRA_, sunDec_;
    long double object_[4], drawn_[2];
};

// The altitude of the place in hand (radians from ElEq2000) through "WysAzy".
double AltitudeOf(long double ra, long double dec) {
    DrawnObjectRA = ra * 12.0L / PiConst;
    DrawnObjectDec = dec * 180.0L / PiConst;
    ObjectRA = DrawnObjectRA;
    ObjectDec = DrawnObjectDec;
    Astro()->Button8Click();
    return static_cast<double>(ObjectAltitude);
}

}  // namespace

void SweepMercuryYear(int days) {
    if (days > YearGridRows) days = YearGridRows;
    const TSweepGuard guard;
    TCelvoAstro& a = *Astro();
    YearGridPlanet = 1;
    YearGridBaseJD = YearGridBase(LocalDateTime.Year);
    for (int i = 1; i <= days; ++i)
        for (int j = 1; j <= YearGridSteps; ++j) {
            CurrentJD = static_cast<double>(YearGridBaseJD + i + static_cast<long double>(j) / YearGridSteps);
            VsopHeliocentric(BodyEarth, CurrentJD, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z);
            VsopHeliocentric(BodyMercury, CurrentJD, BodyXYZ.X, BodyXYZ.Y, BodyXYZ.Z);

            long double l = 0, b = 0, r = 0, ra = 0, dec = 0;
            a.Wsp(l, b, BodyXYZ.X, BodyXYZ.Y, BodyXYZ.Z, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z, r);
            a.ElEq2000(ra, dec, l, b);
            PlanetRA[1] = ra * 12.0L / PiConst;
            PlanetDec[1] = dec * 180.0L / PiConst;
            PlanetDistance[1] = r;
            YearGridMercuryAltitude[i][j] = AltitudeOf(ra, dec);

            a.Wsp(l, b, 0, 0, 0, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z, r);
            a.ElEq2000(ra, dec, l, b);
            SunEqRA = ra * 12.0L / PiConst;
            SunEqDec = dec * 180.0L / PiConst;
            PlanetDistance[SunSlot] = r;
            YearGridSunAltitude[i][j] = AltitudeOf(ra, dec);
        }
}

}  // namespace planners
