// The deep-sky catalogues: NGC, Palomar, Collinder, Melotte, Herschel 400, dark nebulae
// and IC; the zoom indicator after them.
#include "skymap/deep_sky.h"

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "state/control_text.h"
#include "state/view_settings.h"
#include "skymap/grids.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace skymap {

void PaintDsoItems(vcl::TCanvas& canvas, const std::vector<TDsoItem>& items, int32_t colour) {
    std::vector<vcl::TPoint> pixels;
    for (const TDsoItem& item : items) {
        if (item.Symbol) {
            canvas.Brush.SetStyle(vcl::bsClear);
            if (item.Class == DsoGalaxy) {
                pixels.clear();
                for (const TMapPoint& p : item.Pixels) pixels.push_back({p.X, p.Y});
                canvas.SetPixels(pixels, colour);
            } else {
                const TSymbolShapes s = SymbolShapes(item);
                for (const TSegment& e : s.Ellipses) canvas.Ellipse(e.A.X, e.A.Y, e.B.X, e.B.Y);
                for (const TSegment& r : s.Rectangles) canvas.Rectangle(r.A.X, r.A.Y, r.B.X, r.B.Y);
                for (const TSegment& l : s.Lines) {
                    canvas.MoveTo(l.A.X, l.A.Y);
                    canvas.LineTo(l.B.X, l.B.Y);
                }
            }
        }
        canvas.Font.SetSize(8);
        PaintLabels(canvas, item.Labels);
    }
}

}  // namespace skymap

namespace {

int32_t LayerColour(int entry) { return DisplayMode == 2 ? ColourTable[entry] : ThemeTextColour; }

// The common set-up of a catalogue layer: the object font, size 10, pen width 1, the layer
// colour, clear brush. Every layer sets the font itself: one that kept the font left on the
// canvas wrote "IC 434" in the Greek font of the star letters drawn before it ("ΙΧ 434").
int32_t SetUpDeepSkyLayer(vcl::TCanvas& canvas, int entry) {
    canvas.Font.SetName(MapFontNames[3]);
    canvas.Font.SetSize(10);
    const int32_t colour = LayerColour(entry);
    skymap::UseColour(canvas, colour, 1);
    canvas.Brush.SetStyle(vcl::bsClear);
    return colour;
}

}  // namespace

void DrawNgc(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 17);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputeNgcLayer(p.Sky.Frame, p.Pick), colour);
}

void DrawPalomar(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 13);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputePalomarLayer(p.Sky.Frame, p.Pick), colour);
}

void DrawCollinder(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 60);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputeCollinderLayer(p.Sky.Frame, p.Pick), colour);
}

void DrawMelotte(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 61);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputeMelotteLayer(p.Sky.Frame, p.Pick), colour);
}

void DrawHerschel(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 62);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputeHerschelLayer(p.Sky.Frame, p.Pick), colour);
}

void DrawDarkNebulae(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 15);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputeDarkNebulaLayer(p.Sky.Frame, p.Pick), colour);
}

void DrawIc(skymap::TLayerPaint& p) {
    const int32_t colour = SetUpDeepSkyLayer(p.Canvas, 18);
    skymap::PaintDsoItems(p.Canvas, skymap::ComputeIcLayer(p.Sky.Frame, p.Pick), colour);
}

namespace skymap {

void ShowZoomIndicator(vcl::TControl* bar) {
    controls::SetText("Label453", ZoomIndicatorText(MapScale));
    if (bar) bar->SetWidth(ZoomIndicatorWidth(MapScale));
}

}  // namespace skymap
