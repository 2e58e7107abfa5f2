// What a map layer of the table of layers draws on: the map's canvas and this redraw's pick
// point (the layer lists what lies near it in the information memo).
#pragma once
#include "skymap/model/redraw_state.h"
#include "vcl/gui/graphics.h"

namespace skymap {

struct TLayerPaint {
    vcl::TCanvas& Canvas;
    TPickPoint Pick;
};

// Gives the rows of the table of map layers the sky map's draw functions.
void AttachLayerDraws();

}  // namespace skymap
