// Rise, set and transit searches on a turning sky, and the scan record the main window's
// searches share.
//
// The searches look at one site over a day or so. Over that time precession, nutation and
// the aberration move a direction by well under an arcsecond, so the sky of the first
// instant is kept and only turned about the pole of date at the sidereal rate: one frame
// per search, then one rotation per sample.
#pragma once
#include <cstdint>

#include "core/sky_frame.h"

// The record of the rise, set and transit scan of the map centre and of the night
// visibility scan: altitudes and azimuths in degrees (azimuth from the south, west
// positive), StepDays the sample step in days, the Julian days (UT) of the instant saved at
// the start and of the events found (0 when none was found).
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
// (Declared with the other start-up state in state/globals.h: ChartOnRiseSet.)

// The 24-hour altitude chart window. It registers itself when it is created; shown modally
// by the scan, it may set the displayed instant and the view and then sets ChartTimePicked.
class TAltitudeChartWindow {
public:
    virtual ~TAltitudeChartWindow() = default;
    virtual void ShowModal() = 0;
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

// The first rise, set and transit within a run of samples; 0 where none was found.
struct TRiseSetTimes {
    double Rise = 0;
    double Set = 0;
    double Transit = 0;
};

// The scan of a fixed J2000 direction: samples at jdUT + k x stepDays, k = 0 .. samples - 1,
// refracted altitude and azimuth; the time kept for each kind is the sample after its first
// crossing in the window. Rise: altitude from <= 0 to > 0; set: from >= 0 to < 0; transit:
// azimuth from < 0 to >= 0 (the upper culmination, through the south or, for a point that
// culminates north of the zenith, through the north).
TRiseSetTimes ScanRiseSet(const TVec3& j2000, const TSite& site, double jdUT, int samples = 24000,
                          double stepDays = 1.0 / 24000.0);

// The Sun's or the Moon's next event by whole minutes after jdUT: the body's place at
// jdUT + m minutes, m = 1 .. maxMinutes, refracted altitude of the centre of the disc (the
// Moon topocentric). Returns the minute count m of the first sample that completes the
// crossing (previous and new value of the watched quantity), 0 when there is none.
enum class TBodyEvent { Rise, Transit, Set };
int MinutesToBodyEvent(int body, TBodyEvent event, const TSite& site, double jdUT, int maxMinutes = 1702);

}  // namespace sky
