// The night visibility of the object at the map centre: one day of the Sun's motion is
// scanned for its passage through the meridian, then the following day is sampled every
// 20 minutes, keeping the instants with the Sun at least 10 degrees down and the object more
// than 5 degrees up. The redraw draws the kept samples while NightVisObjMode is 1.
#pragma once
#include <cstdint>

#include "core/rise_set_scan.h"
#include "state/night_visibility_track.h"

namespace skymap {

// Steps of the Sun scan: one day in 3.6-second steps.
constexpr int SunScanSteps = 24000;
// The Sun's refracted altitude and azimuth (degrees, azimuth from the south, west positive)
// at the Julian day (UT) jd, through the heliocentric Earth (from the fit of its series that
// the searches share, core/fitted_positions.h), the horizontal procedure and
// the displayed site (the frame of jd; the displayed instant is not touched). Leaves ObjectRA,
// ObjectDec, ObjectAltitude, ObjectAzimuth and Refraction at the Sun's values.
void SunAltAzAt(long double jd, long double& altitude, long double& azimuth);

// The Sun scan from savedJD: steps i = 1 .. SunScanSteps at savedJD - step + i x step. The
// last rise (altitude from <= 0 to > 0), set (from >= 0 to < 0) and azimuth crossing (from
// < 0 to >= 0) found into RiseJD, SetJD, AzimuthCrossJD (0 when none); Prev/Altitude and
// Prev/Azimuth end at the last step's values. `plain` places the Sun through the whole chain
// at every step; otherwise the Sun's path over the day is taken from a few places by the
// chain, and the chain is asked again only at the steps where the path lies too close to the
// horizon or the meridian to tell the side: the same crossings, step for step, and the same
// places left behind.
void ScanSunDay(TRiseSetScan& scan, long double savedJD, bool plain = false);

// The 72 samples 20 minutes apart after crossJD of the fixed place (ra hours, dec degrees):
// the kept ones into track[1..count]; returns count. With no crossing (crossJD 0) there is
// nothing to sample and the count is 0. `plain` and otherwise as the scan.
int SampleNightVisibility(long double crossJD, long double ra, long double dec,
                          TNightVisibilitySample (&track)[NightVisibilityCapacity + 1], bool plain = false);

// Switching the mode: on, the scan and the samples into RiseSetScan, NightVisibilityTrack,
// NightVisibilityCount, CurrentJD left at the last sample instant (at the saved instant when
// the scan found no crossing) and ShowBuildings 0; off, CurrentJD back to the saved instant.
// HorizonMode 1 either way. The caller then turns to the buildings view and redraws.
void SwitchNightVisibility(bool plain = false);

// The view that shows the kept samples of the track: the azimuth of the middle sample (as
// ViewAzimuth counts it: the azimuth from the south plus 90, in (-90, 270]) and the altitude
// halfway between the horizon and the highest sample. False with no sample kept.
struct TNightVisibilityView {
    long double ViewAzimuth = 0, ViewAltitude = 0;
};
bool NightVisibilityView(const TNightVisibilitySample (&track)[NightVisibilityCapacity + 1], int count,
                         TNightVisibilityView& view);

}  // namespace skymap
