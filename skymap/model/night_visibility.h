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

// The part of the client area the marks keep to, in client pixels: from Left to Right across
// and from Top to Bottom down, clear of the panels that stand over the map while the mode is
// on (the top bar, the command bar with the return notice, the columns of tiles at the sides).
struct TNightVisibilityRoom {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};
// The room where no panel tells where it stands: 40 pixels under the top edge, 90 above the
// bottom edge and 100 from each side.
TNightVisibilityRoom FallbackNightVisibilityRoom(int clientWidth, int clientHeight);

// The view that shows the kept samples of the track, each with its mark and time caption,
// on the map of a client area: turned towards the track (from the azimuth of the middle
// sample, as ViewAzimuth counts it: the azimuth from the south plus 90, in (-90, 270]) as far
// as centres the track across the window, raised or lowered so that it stands in the middle
// of the room's height, and at the user's scale, lowered only as far as the track needs to
// fit the room (to no less than NightVisibilitySmallestScale). A map turned upside down stays
// turned unless the scale is lowered below the one that can turn it. An empty room is taken
// as the fallback room of the client area. False with no sample kept.
struct TNightVisibilityMap {
    int ClientWidth = 0, ClientHeight = 0;
    long double Scale = 1000;  // the user's
    bool UpsideDown = false;
    TNightVisibilityRoom Room{};
};
struct TNightVisibilityView {
    long double ViewAzimuth = 0, ViewAltitude = 0, Scale = 0;
    bool UpsideDown = false;
};
// The smallest scale of the zoom, and the smallest at which the map may stay upside down.
constexpr long double NightVisibilitySmallestScale = 250;
constexpr long double NightVisibilityTurnedScale = 2000;
bool NightVisibilityView(const TNightVisibilitySample (&track)[NightVisibilityCapacity + 1], int count,
                         const TNightVisibilityMap& map, TNightVisibilityView& view);

}  // namespace skymap
