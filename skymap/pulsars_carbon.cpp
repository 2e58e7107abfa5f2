// Pulsars and carbon stars.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "skymap/grids.h"
#include "skymap/model/catalogue_stars.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace {

// Shared by both layers. The pen width it sets stays on the canvas after the marks are painted, so
// a caller asking for more than 1 has to put it back.
void SetUpPulsarLayer(vcl::TCanvas& canvas, int entry, int penWidth) {
    skymap::UseColour(canvas, DisplayMode == 2 ? ColourTable[entry] : ThemeTextColour, penWidth);
    skymap::UseMapFont(canvas, 3, 10);
    canvas.Brush.SetStyle(vcl::bsClear);
}

}  // namespace

void DrawPulsars(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    SetUpPulsarLayer(canvas, 14, 2);
    skymap::PaintMarkItems(canvas, skymap::ComputePulsars(p.Sky.Frame), 8);
    canvas.Pen.SetWidth(1);
}

void DrawCarbonStars(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    // The pen is already 1 wide here, so unlike DrawPulsars there is nothing to restore.
    SetUpPulsarLayer(canvas, 12, 1);
    skymap::PaintMarkItems(canvas, skymap::ComputeCarbonStars(p.Sky.Frame, p.Pick), 8);
}
