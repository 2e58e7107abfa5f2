/*
 * Adapts decimal years and Julian days to sky_frame's delta T conversions.
 */
#include "core/delta_t_moon.h"

#include "core/sky_frame.h"

double AlmanacDeltaT(double Year) { return sky::DeltaTSeconds(2451544.5 + (Year - 2000.0) * 365.2425); }

double UtToTt(double JD) { return sky::TInstant::FromUT(JD).TT; }
