// The north celestial pole on the sky map.
//
// Once per redraw, whatever the display switches, the point at right ascension 0 h and
// declination 89.998 degrees is placed with "WysAzy" and projected without the 180-degree
// turn (also when it lies below the horizon). The Moon's phase figure and the galaxy
// ellipses take their orientation on the map from the direction towards it.
#pragma once
#include "core/sky_frame.h"

struct TPolePoint {
    long double X = 0;  // pixels, whole numbers
    long double Y = 0;
};
extern TPolePoint PoleScreenPoint;

namespace skymap {

// Places the pole for CurrentJD and the view of this redraw.
void ComputePoleScreenPoint();
void ComputePoleScreenPoint(const sky::TSkyFrame& frame);  // for a frame's instant and site

}  // namespace skymap
