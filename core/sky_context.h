// The sky of one instant and site as one value: the instant (universal and terrestrial
// time), the site with its height, the frame of both (core/sky_frame.h), the Earth's state
// that every body's place of that instant shares, and the Sun seen from the site.
//
// The displayed sky's context is made by the time part from the displayed instant and site
// (DisplayedSkyContext, core/horizontal.h) once per instant and handed to whatever draws or
// computes for it. A scan, a table or a chart makes contexts for its own instants with
// SkyContextAt and leaves the displayed instant alone. Pure values: a context may be made
// and used on any thread.
#pragma once
#include "core/apparent_places.h"
#include "core/sky_frame.h"

namespace sky {

struct TSkyContext {
    TSkyFrame Frame;     // the instant and the site inside
    TEarthState Earth;   // the Earth at the instant's terrestrial time
    TApparentPlace Sun;  // the Sun seen from the site

    const TInstant& Instant() const { return Frame.Instant(); }
    const TSite& Site() const { return Frame.Site(); }
    // The place of a body (BodySunNumber, 1..9 as the body dispatcher numbers them,
    // BodyMoonNumber) seen from the site at the instant.
    TApparentPlace PlaceOf(int body) const { return ApparentPlace(body, Frame, Earth); }
    // The same from the positions of a source (a fit of the series for a table or a scan).
    TApparentPlace PlaceOf(int body, const TPositionSource& source) const {
        return ApparentPlace(body, Frame, Earth, source);
    }
};

TSkyContext SkyContextAt(const TInstant& instant, const TSite& site);
// The context with the Earth and the Sun from the positions of a source.
TSkyContext SkyContextAt(const TInstant& instant, const TSite& site, const TPositionSource& source);
inline TSkyContext SkyContextAt(double jdUT, const TSite& site) { return SkyContextAt(TInstant::FromUT(jdUT), site); }

}  // namespace sky
