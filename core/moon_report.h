// The Moon as the rest of the program uses it. MoonReport fills a TMoonReport for an
// instant in universal time; TCelvoAstro::Button51Click (core/moon_report.cpp) computes
// the Moon at CurrentJD, fills CurrentMoon and the globals below, and corrects the J2000
// place for the observer's position on the Earth (MoonTopoPosition). Callers read
// MoonTopoPosition, MoonHorizontalParallax, MoonGeoPosition, MoonPosition2000 and
// CurrentMoon.MoonApparentDiameter after the call.
#pragma once
#include "core/sky_context.h"

struct TMoonReport {
    double Declination;           // degrees, true equator and equinox of date
    double MoonApparentDiameter;  // arc minutes, geocentric
    double HorizontalParallax;    // arc minutes, equatorial horizontal parallax
    double RightAscension;        // degrees, 0 <= value < 360, true equator and equinox of date
};

// A right ascension (hours) and declination (degrees).
struct TMoonPlace {
    long double RA = 0.0L;
    long double Dec = 0.0L;
};

// The geocentric place of date and the parallax.
struct TMoonGeoPosition {
    long double RA = 0.0L;        // hours, of date
    long double Dec = 0.0L;       // degrees, of date
    long double Parallax = 0.0L;  // radians, a copy of MoonHorizontalParallax
};

extern TMoonReport CurrentMoon;                // the Moon at CurrentJD
extern long double MoonHorizontalParallax;     // radians, PiConst * parallax' / 10800
extern TMoonGeoPosition MoonGeoPosition;
extern TMoonPlace MoonPosition2000;            // geocentric, equator and equinox of J2000
extern TMoonPlace MoonTopoPosition;            // topocentric, J2000; RA in [0, 24)

// The Moon at a context's instant: the report, the geocentric place of date with its parallax
// (radians), the mean place of J2000, and the topocentric catalogue place (J2000) for the
// context's site. The lunar theory keeps its working values in the globals of
// core/moon_theory.h: one thread at a time.
struct TMoonPlaces {
    TMoonReport Report{0, 0, 0, 0};
    TMoonGeoPosition Geo;
    TMoonPlace Mean2000;
    TMoonPlace Topo;
};
TMoonPlaces MoonPlacesAt(const sky::TSkyContext& sky);
// Button51Click for the instant and site of a context instead of the displayed ones.
void ReportMoonAt(const sky::TSkyContext& sky);

// Sets every field of the report to 0.
void ClearMoonReport(TMoonReport& report);

// The Moon at jd (universal time): the lunar theory runs on terrestrial time from the
// Moon's own delta T. Sets SinMeanObliquity and CosMeanObliquity for that instant.
void MoonReport(TMoonReport& report, double jd);
