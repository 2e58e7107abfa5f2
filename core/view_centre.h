// The map centre's right ascension and declination from the view's altitude and azimuth at
// the displayed instant and site, kept off the celestial poles.
#pragma once
#include "core/sky_frame.h"

namespace sky {

// How the centre recomputation keeps away from the north celestial pole: when the centre's
// declination lies within `Near` radians of it, it is moved to `Back` radians from it.
// `NudgeZeroSine` keeps the sine of the declination off exactly 0.
struct TPoleGuard {
    long double Near;
    long double Back;
    bool NudgeZeroSine;
};
constexpr TPoleGuard FinePoleGuard{0.00001L, 0.00002L, true};   // turning left
constexpr TPoleGuard StepPoleGuard{0.00001L, 0.00002L, false};  // raising and lowering
constexpr TPoleGuard WidePoleGuard{0.01L, 0.025L, true};        // turning right, base and compass

// CentreDecRad, CentreDec, CentreHourAngle and CentreRA from the view, the observer and
// CurrentJD.
void RecomputeViewCentre(const TPoleGuard& guard);
// The same in the frame of another instant and site (a chart's).
void RecomputeViewCentre(const TPoleGuard& guard, const TSkyFrame& frame);

}  // namespace sky
