// Painting deep-sky objects on the map's canvas: the symbol of each object's class (a
// galaxy pixel by pixel) and its labels, shared by the catalogue layers and the Messier and
// Caldwell layers.
#pragma once
#include <vector>

#include "skymap/model/deepsky.h"
#include "vcl/gui/controls.h"
#include "vcl/gui/graphics.h"

namespace skymap {

// Symbols in the pen in force (galaxy pixels in `colour`), labels in size 8 over a clear brush.
void PaintDsoItems(vcl::TCanvas& canvas, const std::vector<TDsoItem>& items, int32_t colour);
// The zoom indicator after the IC layer: Label453 (pixels per degree) and its bar Panel371.
void ShowZoomIndicator(vcl::TControl* bar);

}  // namespace skymap
