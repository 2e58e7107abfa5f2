// Rise, set and transit searches on a turning sky, and the scan record the main window's
// searches share.
//
// The searches look at one site over a day or so. Over that time precession, nutation and
// the aberration move a direction by well under an arcsecond, so the sky of the first
// instant is kept and only turned about the pole of date at the sidereal rate: one frame
// per search, then one rotation per sample. A body's place from the site is taken at hourly
// instants and interpolated between them.
#pragma once
#include <cstdint>

#include "core/sky_frame.h"

// The record of the rise, set and transit scan of the map centre and of the night
// visibility scan: altitudes and azimuths in degrees (azimuth from the south, west
// positive), StepDays the sample step in days, the Julian days (UT) of the events found (0
// when none was found) and, kept by the night-visibility mode, the instant it returns to
// when it is switched off.
struct TRiseSetScan {
    long double PrevAltitude = 0;
    long double Altitude = 0;
    long double PrevAzimuth = 0;
    long double Azimuth = 0;
    long double StepDays = 0;
    long double SavedJD = 0;
    long double RiseJD = 0;
    long double SetJD = 0;
    long double AzimuthCrossJD = 0;
};
extern TRiseSetScan RiseSetScan;

// 1 after the altitude chart window set a time the user picked in it; cleared before the
// chart is shown.
extern int32_t ChartTimePicked;
// 1 (from start-up) while the scan of the map centre shows the altitude chart afterwards.
// (Declared with the other start-up state in state/main_window_state.h: ChartOnRiseSet.)

// The 24-hour altitude chart window. It registers itself when it is created. The scan shows
// it modally with the frame of the instant and site it scanned from, and the chart draws the
// UT day of that frame; a time the user picks in it becomes the displayed instant (with the
// view turned to the picked altitude) and sets ChartTimePicked.
class TAltitudeChartWindow {
public:
    virtual ~TAltitudeChartWindow() = default;
    virtual void ShowModal(const sky::TSkyFrame& sky) = 0;
};
void SetAltitudeChartWindow(TAltitudeChartWindow* window);
TAltitudeChartWindow* AltitudeChartWindow();

namespace sky {

// Sidereal turns per day of universal time.
constexpr double SiderealTurnsPerDay = 1.00273781191135448;

// The sky of a frame turning with the Earth: the horizon vector of a J2000 (astrometric)
// direction a given number of days (UT) after the frame's instant.
class TTurningSky {
public:
    explicit TTurningSky(const TSkyFrame& frame);
    const TSkyFrame& Frame() const { return frame_; }
    TVec3 HorizonVectorAt(const TVec3& j2000, double days) const;
    // Altitude (refraction added when `refracted`) and azimuth.
    THorizontal HorizontalAt(const TVec3& j2000, double days, bool refracted) const;

private:
    TSkyFrame frame_;
    TVec3 pole_{};  // the pole of date in horizon axes (south, west, zenith)
};

// The first rise, set and transit after an instant; 0 where none was found.
struct TRiseSetTimes {
    double Rise = 0;
    double Set = 0;
    double Transit = 0;
};

// What rises and sets: the Sun (BodySunNumber), the Moon (BodyMoonNumber, seen from the
// site), a planet or Pluto (1 .. 9 of core/apparent_places.h) on its own track, or a fixed
// J2000 direction (Body -1).
struct TRiseSetTarget {
    int Body = -1;
    TVec3 Direction{1, 0, 0};
};

// Radii that make the upper limb: the Sun's 695,700 km and the Moon's equatorial 1,738.1 km.
constexpr double SunRadiusKm = 695700.0;
constexpr double MoonRadiusKm = 1738.1;
// The standard refraction at the horizon of the almanacs, degrees. Rise and set keep this
// fixed 34' by convention, so that the times agree with the almanacs': it is not the map's
// refraction (RefractionForGeometric, core/sky_frame.h), whose value at the horizon differs.
constexpr double HorizonRefraction = 34.0 / 60.0;
// The geometric altitude of the centre (degrees, airless, seen from the site) at which a body
// rises or sets: the upper limb lifted by 34' of refraction to the horizon. The Sun's and the
// Moon's semidiameters come from their distances from the site (AU for the Sun, km for the
// Moon), so the Moon's horizontal parallax is in its place; planets and points are taken at
// their centres.
double RiseSetAltitude(int body, double distance);

// Rise, upper culmination and set after jdUT (events at jdUT and within a second after it
// are not counted, so that an instant shown at an event's whole second finds the next one)
// and up to jdUT + spanDays, each the first of its kind, found to a few hundredths of a
// second. Rise and set: the body's centre crosses RiseSetAltitude going up or down, the body
// placed at each instant. Transit: the centre crosses the meridian above the pole (the hour
// angle passes 0), whether above the horizon or not. An event that does not happen in the
// span (the polar day and night, a Moon that skips a day, a point that never rises) is 0.
TRiseSetTimes NextRiseSet(const TRiseSetTarget& target, const TSite& site, double jdUT, double spanDays);

// A Julian day brought to its nearest whole second.
double NearestSecond(double jd);

}  // namespace sky
