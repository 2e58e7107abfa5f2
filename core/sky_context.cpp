#include "core/sky_context.h"

namespace sky {

TSkyContext SkyContextAt(const TInstant& instant, const TSite& site) {
    TSkyContext c;
    c.Frame = TSkyFrame(instant, site);
    c.Earth = EarthStateAt(instant.TT);
    c.Sun = ApparentPlace(BodySunNumber, c.Frame, c.Earth);
    return c;
}

TSkyContext SkyContextAt(const TInstant& instant, const TSite& site, const TPositionSource& source) {
    TSkyContext c;
    c.Frame = TSkyFrame(instant, site);
    c.Earth = EarthStateAt(instant.TT, source);
    c.Sun = ApparentPlace(BodySunNumber, c.Frame, c.Earth, source);
    return c;
}

}  // namespace sky
