// Messier objects and Caldwell objects, with the Hyades named under Caldwell 41.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "skymap/deep_sky.h"
#include "skymap/grids.h"
#include "skymap/model/messier.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace {

// The colour is returned as well as set, because PaintDsoItems draws galaxies pixel by pixel and
// needs the value itself, not the pen.
int32_t SetUpMessierLayer(vcl::TCanvas& canvas, int entry) {
    const int32_t colour = DisplayMode == 2 ? ColourTable[entry] : ThemeTextColour;
    skymap::UseColour(canvas, colour, 2);
    skymap::UseMapFont(canvas, 3, 8);
    canvas.Brush.SetColor(ThemeBackColour);
    // Clear style is set after the colour, so the brush ends up clear whatever the colour call
    // does to its style.
    canvas.Brush.SetStyle(vcl::bsClear);
    return colour;
}

}  // namespace

void DrawMessier(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    const int32_t colour = SetUpMessierLayer(canvas, 16);
    skymap::PaintDsoItems(canvas, skymap::ComputeMessierLayer(p.Sky.Frame, p.Pick), colour);
    // Undoes the width 2 of the set-up, so it does not carry over to later drawing.
    canvas.Pen.SetWidth(1);
}

void DrawCaldwell(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    const int32_t colour = SetUpMessierLayer(canvas, 19);
    // Differs from the Messier layer only in its table entry and in the objects computed.
    skymap::PaintDsoItems(canvas, skymap::ComputeCaldwellLayer(p.Sky.Frame, p.Pick), colour);
    canvas.Pen.SetWidth(1);
}
