#include "core/moon_report.h"

#include <cmath>

#include "core/celvo_astro.h"
#include "core/delta_t_moon.h"
#include "core/horizontal.h"
#include "core/moon_theory.h"
#include "core/nutation.h"
#include "core/time_globals.h"
#include "vcl/runtime/numtext.h"

TMoonReport CurrentMoon = {0, 0, 0, 0};
long double MoonHorizontalParallax = 0.0L;
TMoonGeoPosition MoonGeoPosition;
TMoonPlace MoonPosition2000;
TMoonPlace MoonTopoPosition;

namespace {

// The Moon's and the Earth's equatorial radius, thousands of kilometres.
constexpr long double MoonRadius = 1.737L;
constexpr long double EarthRadius = 6.37816L;

}  // namespace

void ClearMoonReport(TMoonReport& report) { report = TMoonReport{0, 0, 0, 0}; }

void MoonReport(TMoonReport& report, double jd) {
    ClearMoonReport(report);
    const double jde = UtToTt(jd);
    const double eps = DegToRad(Obliquity(jde));
    SinMeanObliquity = static_cast<double>(std::sin(static_cast<long double>(eps)));
    CosMeanObliquity = static_cast<double>(std::cos(static_cast<long double>(eps)));
    MoonPosition(jde);
    report.HorizontalParallax = static_cast<double>(RadToDeg(LunarParallax) * 60.0L);
    // Twice the angle of the Moon's radius at its distance, arc minutes.
    const long double sinParallax = std::sin(static_cast<long double>(LunarParallax));
    const double halfAngle =
        static_cast<double>(std::atan(MoonRadius / (EarthRadius / sinParallax)));
    report.MoonApparentDiameter = static_cast<double>(RadToDeg(halfAngle) * 120.0L);
    report.RightAscension = RadToDeg(LunarRA);
    report.Declination = RadToDeg(LunarDec);
}

void TCelvoAstro::Button51Click() {
    MoonReport(CurrentMoon, CurrentJD);
    SetControlText("Label241", "Dec  : " + vcl::FloatToStr(CurrentMoon.Declination));
    SetControlText("Label242",
                   "Alf  : " + vcl::FloatToStr(CurrentMoon.RightAscension / 15.0L));

    const long double alpha = CurrentMoon.RightAscension / 15.0L;  // hours, of date
    const long double delta = CurrentMoon.Declination;             // degrees, of date
    MoonHorizontalParallax = PiConst * CurrentMoon.HorizontalParallax / 10800.0L;
    MoonGeoPosition = {alpha, delta, MoonHorizontalParallax};

    // Unit vector of date precessed to J2000 (the instant passed is CurrentJD itself).
    double x = static_cast<double>(std::cos(delta * PiConst / 180.0L) *
                                   std::cos(alpha * PiConst / 12.0L));
    double y = static_cast<double>(std::cos(delta * PiConst / 180.0L) *
                                   std::sin(alpha * PiConst / 12.0L));
    double z = static_cast<double>(std::sin(delta * PiConst / 180.0L));
    Precess(x, y, z, CurrentJD);

    // The J2000 right ascension takes its quadrant from the signs of x and y, so that every
    // direction, one on an axis included, has one.
    long double alpha0 = Atan2Positive(x, y) * 12.0L / PiConst;
    if (alpha0 >= 24.0L) alpha0 -= 24.0L;  // PiConst may fall short of pi
    const long double r = std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
    const long double delta0 =
        r > 0.0L ? std::atan(z / r) * 180.0L / PiConst : (z < 0.0 ? -90.0L : 90.0L);
    MoonPosition2000 = {alpha0, delta0};
    SetControlText("Label249", "alfktopo :  " + vcl::FloatToStr(alpha0));
    SetControlText("Label250", "delktopo :  " + vcl::FloatToStr(delta0));

    ObjectRA = alpha0;
    ObserverLongitudeCopy = ObserverLongitude;
    Button9Click();
    const long double H = HourAngleHours;

    // The observer's geocentric latitude and distance from the centre (Earth radii).
    const long double phi = ObserverLatitude;
    const long double phiGeocentric =
        phi - (692.743L * std::sin(2.0L * phi * PiConst / 180.0L) -
               1.163L * std::sin(4.0L * phi * PiConst / 180.0L)) / 3600.0L;
    const long double rho = 0.99832707L + 0.00167664L * std::cos(2.0L * phi * PiConst / 180.0L) -
                            0.00000352L * std::cos(4.0L * phi * PiConst / 180.0L);
    long double rhoSin = rho * std::sin(phiGeocentric * PiConst / 180.0L);
    const long double rhoCos = rho * std::cos(phiGeocentric * PiConst / 180.0L);
    if (rhoSin == 0.0L) rhoSin = 0.0001L;  // an observer on the equator

    // Parallax in right ascension and declination.
    const long double parallax = MoonHorizontalParallax;
    const long double h = H * PiConst / 12.0L;
    const long double gamma = std::atan(rhoCos * std::cos(h) / rhoSin);
    const long double dDelta =
        -parallax * rhoSin * std::cos(gamma + delta0 * PiConst / 180.0L) / std::cos(gamma);
    const long double dAlpha = -parallax * rhoCos * std::sin(h) / std::cos(delta0 * PiConst / 180.0L);

    long double alphaTopo = alpha0 + dAlpha * 12.0L / PiConst;
    if (alphaTopo >= 24.0L) alphaTopo -= 24.0L;
    if (alphaTopo < 0.0L) alphaTopo += 24.0L;
    MoonTopoPosition = {alphaTopo, delta0 + dDelta * 180.0L / PiConst};
}
