#include "core/view_centre.h"

#include <algorithm>
#include <cmath>

#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"

namespace sky {

void RecomputeViewCentre(const TPoleGuard& guard) { RecomputeViewCentre(guard, DisplayedSkyFrame()); }

void RecomputeViewCentre(const TPoleGuard& guard, const TSkyFrame& frame) {
    const sky::TVec3 place = frame.Direction(
        {static_cast<double>(ViewAltitude), static_cast<double>(ViewAzimuth - 90.0L)}, true);
    const sky::TRaDec radec = sky::RaDecFromVector(place);
    long double s = std::sin(radec.DecDegrees * sky::DegreesToRadians);
    if (guard.NudgeZeroSine && s == 0.0L) s = 0.0001L;
    CentreDecRad = std::asin(std::clamp(s, -1.0L, 1.0L));
    // At a celestial pole the right ascension has no value: the centre is kept off both.
    if (std::fabs(CentreDecRad - PiConst / 2.0L) < guard.Near) CentreDecRad = PiConst / 2.0L - guard.Back;
    if (std::fabs(CentreDecRad + PiConst / 2.0L) < guard.Near) CentreDecRad = -PiConst / 2.0L + guard.Back;
    CentreDec = CentreDecRad * 180.0L / PiConst;
    CentreHourAngle = frame.HourAngle(place);
    CentreRA = radec.RaHours;
}

}  // namespace sky
