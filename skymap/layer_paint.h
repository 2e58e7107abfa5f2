// What a map layer draws for: the sky it places its objects in (the instant and site of the
// map: the displayed one on the screen, another for a chart, a film frame or a test), the
// map's canvas and this redraw's pick point (the layer lists what lies near it in the
// information memo); a layer drawn with each bright star also gets the star.
#pragma once
#include <string_view>

#include "core/sky_context.h"

#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "vcl/gui/graphics.h"

namespace skymap {

// A bright star as the star layer draws it: its catalogue line, its magnitude and its pixel.
struct TPaintedStar {
    std::string_view Line;
    double Magnitude = 0;
    TMapPoint P;
};

struct TLayerPaint {
    const sky::TSkyContext& Sky;            // every place on the map is of this instant and site
    const sky::TPositionSource& Positions;  // the bodies' positions its places take
    vcl::TCanvas& Canvas;
    TPickPoint Pick;
    const TPaintedStar* Star = nullptr;  // the stage WithEachBrightStar only
};

// Gives the rows of the table of map layers the sky map's draw functions.
void AttachLayerDraws();

}  // namespace skymap
