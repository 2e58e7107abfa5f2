#include "core/moon_report.h"

#include <cmath>

#include "core/celvo_astro.h"
#include "core/delta_t_moon.h"
#include "core/horizontal.h"
#include "core/moon_theory.h"
#include "core/sky_frame.h"
#include "core/nutation.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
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

TMoonPlaces MoonPlacesAt(const sky::TSkyContext& sky) {
    TMoonPlaces m;
    const double jd = sky.Instant().UT;
    MoonReport(m.Report, jd);
    const long double alpha = m.Report.RightAscension / 15.0L;  // hours, of date
    const long double delta = m.Report.Declination;             // degrees, of date
    m.Geo = {alpha, delta, PiConst * m.Report.HorizontalParallax / 10800.0L};

    // The mean place of date (the lunar theory's longitude and latitude on the mean ecliptic
    // of date, before nutation) turned to the mean equator and precessed to J2000 at the
    // instant of the theory (terrestrial time).
    const double jde = UtToTt(jd);
    const long double eps = DegToRad(Obliquity(jde));
    const long double l = LunarLongitude, b = LunarLatitude;
    double x = static_cast<double>(std::cos(b) * std::cos(l));
    double y = static_cast<double>(std::cos(eps) * std::cos(b) * std::sin(l) - std::sin(eps) * std::sin(b));
    double z = static_cast<double>(std::sin(eps) * std::cos(b) * std::sin(l) + std::cos(eps) * std::sin(b));
    Precess(x, y, z, jde);
    const sky::TRaDec mean2000 = sky::RaDecFromVector({x, y, z});
    m.Mean2000 = {mean2000.RaHours, mean2000.DecDegrees};

    // The topocentric place by vectors: the Moon's geocentric position less the observer's,
    // as a catalogue place (J2000 axes) for the frame.
    const sky::TRaDec topo = sky::RaDecFromVector(sky.PlaceOf(sky::BodyMoonNumber).Astrometric);
    m.Topo = {topo.RaHours, topo.DecDegrees};
    return m;
}

void TCelvoAstro::Button51Click() { ReportMoonAt(DisplayedSkyContext()); }

void ReportMoonAt(const sky::TSkyContext& sky) {
    TCelvoAstro& astro = *Astro();
    const TMoonPlaces m = MoonPlacesAt(sky);
    CurrentMoon = m.Report;
    // The numbers with the decimal sign of the language shown (a point in English).
    const bool english = UiLanguage == "english";
    auto number = [english](long double x) { return vcl::DecimalsInLanguage(vcl::FloatToStr(x), english); };
    astro.SetControlText("Label241", "Dec  : " + number(CurrentMoon.Declination));
    astro.SetControlText("Label242", "Alf  : " + number(CurrentMoon.RightAscension / 15.0L));
    MoonHorizontalParallax = m.Geo.Parallax;
    MoonGeoPosition = m.Geo;
    MoonPosition2000 = m.Mean2000;
    astro.SetControlText("Label249", "alfktopo :  " + number(m.Mean2000.RA));
    astro.SetControlText("Label250", "delktopo :  " + number(m.Mean2000.Dec));
    MoonTopoPosition = m.Topo;
    ObjectRA = m.Mean2000.RA;
}
