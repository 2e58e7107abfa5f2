#include "skymap/model/pole.h"

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "skymap/model/view.h"

TPolePoint PoleScreenPoint;

namespace skymap {

void ComputePoleScreenPoint() { ComputePoleScreenPoint(DisplayedSkyFrame()); }

void ComputePoleScreenPoint(const sky::TSkyFrame& frame) {
    ObjectRA = 0;
    ObjectDec = 89.998L;
    DrawnObjectRA = 0;
    DrawnObjectDec = 89.998L;
    PlaceObjectIn(frame);
    // The projection of the map, without the turn of an upside-down map.
    ProjectAltAz(ObjectAltitude, ObjectAzimuth);
    PoleScreenPoint.X = ProjectedPoint.X;
    PoleScreenPoint.Y = ProjectedPoint.Y;
}

}  // namespace skymap
