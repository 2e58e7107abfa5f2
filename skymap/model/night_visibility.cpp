#include "skymap/model/night_visibility.h"

#include <cmath>

#include "core/body_dispatcher.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"

namespace skymap {

namespace {

constexpr int CoarseStride = 100;
// The Sun's altitude changes by at most 0.25 degrees a minute, so within a coarse bracket
// (6 minutes) it moves by under 1.5 degrees: a bracket with both ends further than this
// from the horizon and on one side of it holds no crossing.
constexpr long double AltitudeMargin = 2.0L;
// The azimuth runs through the meridian without turning back; the margin only adds safety
// where the coarse ends lie close to it.
constexpr long double AzimuthMargin = 10.0L;

struct TSunSample {
    long double JD = 0;  // the instant as CurrentJD holds it
    long double Altitude = 0;
    long double Azimuth = 0;
};

TSunSample SunAtStep(long double start, int i) {
    TSunSample s;
    SunAltAzAt(start + static_cast<long double>(i) / SunScanSteps, s.Altitude, s.Azimuth);
    s.JD = CurrentJD;
    return s;
}

// The crossings between two consecutive samples, the later one winning.
void CheckStep(TRiseSetScan& scan, const TSunSample& prev, const TSunSample& now) {
    if (prev.Altitude <= 0 && now.Altitude > 0) scan.RiseJD = now.JD;
    if (prev.Altitude >= 0 && now.Altitude < 0) scan.SetJD = now.JD;
    if (now.Azimuth >= 0 && prev.Azimuth < 0) scan.AzimuthCrossJD = now.JD;
}

bool MayCross(const TSunSample& a, const TSunSample& b) {
    const bool altSide = (a.Altitude > 0) == (b.Altitude > 0) && (a.Altitude < 0) == (b.Altitude < 0);
    if (!altSide || std::fabs(a.Altitude) < AltitudeMargin || std::fabs(b.Altitude) < AltitudeMargin) return true;
    if ((a.Azimuth >= 0) != (b.Azimuth >= 0)) return true;
    for (const long double az : {a.Azimuth, b.Azimuth})
        if (std::fabs(az) < AzimuthMargin || std::fabs(az) > 180.0L - AzimuthMargin) return true;
    return false;
}

}  // namespace

void SunAltAzAt(long double jd, long double& altitude, long double& azimuth) {
    CurrentJD = static_cast<double>(jd);
    TCelvoAstro& a = *Astro();
    VsopHeliocentric(BodyEarth, CurrentJD, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z);
    long double l = 0, b = 0, r = 0, ra = 0, dec = 0;
    a.Wsp(l, b, 0, 0, 0, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z, r);
    a.ElEq2000(ra, dec, l, b);
    ObjectRA = ra * 12.0L / PiConst;
    ObjectDec = dec * 180.0L / PiConst;
    a.Button8Click();
    altitude = ObjectAltitude;
    azimuth = ObjectAzimuth;
}

void ScanSunDay(TRiseSetScan& scan, long double savedJD, bool plain) {
    scan.SavedJD = savedJD;
    scan.StepDays = 1.0L / SunScanSteps;
    scan.RiseJD = scan.SetJD = scan.AzimuthCrossJD = 0;
    const long double start = savedJD - scan.StepDays;

    TSunSample prev = SunAtStep(start, 1);
    TSunSample last = prev;
    if (plain) {
        for (int i = 2; i <= SunScanSteps; ++i) {
            last = SunAtStep(start, i);
            CheckStep(scan, prev, last);
            prev = last;
        }
    } else {
        for (int i0 = 1; i0 < SunScanSteps;) {
            const int i1 = std::min(i0 + CoarseStride, SunScanSteps);
            const TSunSample end = SunAtStep(start, i1);
            if (MayCross(prev, end)) {
                TSunSample p = prev;
                for (int i = i0 + 1; i < i1; ++i) {
                    const TSunSample s = SunAtStep(start, i);
                    CheckStep(scan, p, s);
                    p = s;
                }
                CheckStep(scan, p, end);
            }
            prev = last = end;
            i0 = i1;
        }
        CurrentJD = static_cast<double>(last.JD);
    }
    // PrevAltitude and Altitude both end at the last step's values.
    scan.PrevAltitude = scan.Altitude = last.Altitude;
    scan.PrevAzimuth = scan.Azimuth = last.Azimuth;
}

int SampleNightVisibility(long double crossJD, long double ra, long double dec,
                          TNightVisibilitySample (&track)[NightVisibilityCapacity + 1]) {
    if (crossJD == 0) return 0;
    int count = 0;
    for (int j = 1; j <= NightVisibilityCapacity; ++j) {
        long double sun = 0, sunAz = 0;
        SunAltAzAt(crossJD + static_cast<long double>(j) / NightVisibilityCapacity, sun, sunAz);
        ObjectRA = ra;
        ObjectDec = dec;
        Astro()->Button8Click();
        const long double alt = ObjectAltitude;
        const long double az = ObjectAzimuth;
        if (!(sun <= -10.0L && alt > 5.0L)) continue;
        const long double jd = CurrentJD;
        long double hour = (jd - std::floor(jd) + 0.5L) * 24.0L + TimeZoneHours + SummerTime;
        for (int k = 0; k < 3 && hour >= 24.0L; ++k) hour -= 24.0L;
        track[++count] = {hour, az, alt, jd};
    }
    return count;
}

void SwitchNightVisibility(bool plainScan) {
    NightVisObjMode = NightVisObjMode == 0 ? 1 : 0;
    if (NightVisObjMode == 0) {
        CurrentJD = static_cast<double>(RiseSetScan.SavedJD);
    } else {
        ScanSunDay(RiseSetScan, CurrentJD, plainScan);
        NightVisibilityCount = SampleNightVisibility(RiseSetScan.AzimuthCrossJD, CentreRA, CentreDec,
                                                     NightVisibilityTrack);
        // With no passage through the meridian there is no night to sample: the displayed
        // instant stays where it was.
        if (RiseSetScan.AzimuthCrossJD == 0) CurrentJD = static_cast<double>(RiseSetScan.SavedJD);
        ShowBuildings = 0;
    }
    HorizonMode = 1;
}

}  // namespace skymap
