#include "state/satellite_events.h"

#include <cmath>

#include "vcl/runtime/numtext.h"

bool TSatelliteEvent::WithinAMinute(long double jd) const {
    return vcl::Round(std::fabs(jd - CentredJD) * 86400000.0L) < 60000;
}

TSatelliteEvent IridiumFlare;
TSatelliteEvent IssPass;
