// Variable and double stars, galaxy clusters.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "skymap/grids.h"
#include "skymap/model/catalogue_stars.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace skymap {

void PaintMarkItems(vcl::TCanvas& canvas, const std::vector<TMarkItem>& items, int labelSize) {
    std::vector<vcl::TPoint> outline;
    for (const TMarkItem& item : items) {
        if (!item.Outline.empty()) {
            outline.clear();
            for (const TMapPoint& p : item.Outline) outline.push_back({p.X, p.Y});
            canvas.Polyline(outline);
        }
        PaintSegments(canvas, item.Strokes);
        if (!item.Labels.empty()) {
            canvas.Font.SetSize(labelSize);
            PaintLabels(canvas, item.Labels);
        }
    }
}

}  // namespace skymap

namespace {

// Pen and font in the layer's colour (the theme's text colour by night, its colour-table
// entry by day), a map font at a size, the labels over a clear brush.
void SetUpLayer(vcl::TCanvas& canvas, int entry, int penWidth, int font, int size) {
    skymap::UseColour(canvas, DisplayMode == 2 ? ColourTable[entry] : ThemeTextColour, penWidth);
    skymap::UseMapFont(canvas, font, size);
    canvas.Brush.SetColor(ThemeBackColour);
    canvas.Brush.SetStyle(vcl::bsClear);
}

}  // namespace

void DrawGalaxyClusters(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    SetUpLayer(canvas, 53, 2, 2, 10);
    skymap::PaintMarkItems(canvas, skymap::ComputeGalaxyClusters(p.Sky.Frame, p.Pick), 10);
    canvas.Pen.SetWidth(1);
}

void DrawVariableStars(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    SetUpLayer(canvas, 5, 1, 3, 8);
    skymap::PaintMarkItems(canvas, skymap::ComputeVariableStars(p.Sky.Frame, p.Pick), 8);
}

void DrawDoubleStars(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    SetUpLayer(canvas, 6, 1, 3, 8);
    skymap::PaintMarkItems(canvas, skymap::ComputeDoubleStars(p.Sky.Frame, p.Pick), 8);
}
