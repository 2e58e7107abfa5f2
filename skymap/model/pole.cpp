#include "skymap/model/pole.h"

#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/model/shell_globals.h"
#include "skymap/model/view.h"
#include "vcl/runtime/numtext.h"

TPolePoint PoleScreenPoint;

namespace skymap {

void ComputePoleScreenPoint() {
    ObjectRA = 0;
    ObjectDec = 89.998L;
    DrawnObjectRA = 0;
    DrawnObjectDec = 89.998L;
    Astro()->Button8Click();
    const long double R = static_cast<long double>(vcl::Round((90.0L - ObjectAltitude) / 90.0L * MapScale));
    const long double d = (ViewAzimuth - ObjectAzimuth) * PiConst / 180.0L;
    PoleScreenPoint.X = static_cast<long double>(vcl::Round(std::cos(d) * R) + MapCentreX);
    PoleScreenPoint.Y = static_cast<long double>(vcl::Round(std::sin(d) * R) + ZenithPoint.Y);
}

}  // namespace skymap
