#include "state/tracking.h"

#include <cmath>

#include "core/window_globals.h"

int32_t SelectedBody = 1;
int32_t TrackTarget = 0;
std::string TrackTargetName;
std::string TargetTitle;
TSavedCentre SavedCentre;
TBelowHorizonTarget BelowHorizonTarget;

bool BelowHorizonTargetInView() {
    if (BelowHorizonTarget.Active != 1) return false;
    // (the redraw nudges an exact 0, 90, 270 or -90 azimuth by a hair)
    if (ViewAltitude != 0 || std::fabs(ViewAzimuth - BelowHorizonTarget.ViewAzimuth) > 0.01L)
        BelowHorizonTarget.Active = 0;
    return BelowHorizonTarget.Active == 1;
}

std::optional<TAskedCentre> BelowHorizonCentre() {
    if (!BelowHorizonTargetInView()) return std::nullopt;
    return TAskedCentre{BelowHorizonTarget.RaHours, BelowHorizonTarget.DecDegrees};
}
