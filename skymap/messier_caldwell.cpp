// Messier objects and Caldwell objects, with the Hyades named under Caldwell 41.
#include "state/colours.h"
#include "state/theme.h"
#include "skymap/deep_sky.h"
#include "skymap/grids.h"
#include "skymap/model/messier.h"
#include "skymap/skymap_part.h"

namespace {

int32_t SetUpLayer(vcl::TCanvas& canvas, int entry) {
    const int32_t colour = DisplayMode == 2 ? ColourTable[entry] : ThemeTextColour;
    skymap::UseColour(canvas, colour, 2);
    skymap::UseMapFont(canvas, 3, 8);
    canvas.Brush.SetColor(ThemeBackColour);
    canvas.Brush.SetStyle(vcl::bsClear);
    return colour;
}

}  // namespace

void TCelvoSkyMap::DrawMessier() {
    vcl::TCanvas& canvas = MapCanvas();
    const int32_t colour = SetUpLayer(canvas, 16);
    skymap::PaintDsoItems(canvas, skymap::ComputeMessierLayer({pickX_, pickY_}), colour);
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawCaldwell() {
    vcl::TCanvas& canvas = MapCanvas();
    const int32_t colour = SetUpLayer(canvas, 19);
    skymap::PaintDsoItems(canvas, skymap::ComputeCaldwellLayer({pickX_, pickY_}), colour);
    canvas.Pen.SetWidth(1);
}
