#include "core/sky_context.h"

namespace sky {

TSkyContext SkyContextAt(const TInstant& instant, const TSite& site) {
    TSkyContext c;
    c.Frame = TSkyFrame(instant, site);
    c.Earth = EarthStateAt(instant.TT);
    c.Sun = ApparentPlace(BodySunNumber, c.Frame, c.Earth);
    return c;
}

}  // namespace sky
