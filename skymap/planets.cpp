// The Sun and the planets (Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Sun, Mercury,
// Venus), then the eclipse status and the Moon with its phase; the Sun alone while the
// planets are off. The pole's point on the map, which orients the Moon's phase and the
// galaxies, is placed first.
#include <algorithm>

#include "state/display_mode.h"
#include "state/theme.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/model/pole.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace {

// The pen takes the brush's colour, so a shape gets no outline of a different colour. The brush is
// left solid, and callers clear it before writing text.
void Fill(vcl::TCanvas& canvas, int32_t colour) {
    canvas.Brush.SetColor(colour);
    canvas.Brush.SetStyle(vcl::bsSolid);
    canvas.Pen.SetColor(colour);
    canvas.Pen.SetStyle(vcl::psSolid);
}

}  // namespace

void TCelvoSkyMap::DrawPlanetsAndMoon(skymap::TLayerPaint& paint) {
    // The last redraw's disc is forgotten first, since DrawMoonDiscOver repaints whatever is kept
    // here.
    moonDisc_ = {};
    skymap::ComputePoleScreenPoint(paint.Sky.Frame);
    vcl::TCanvas& canvas = MapCanvas();
    const skymap::TPickPoint pick = paint.Pick;

    for (const skymap::TBodyItem& b : skymap::ComputePlanetsLayer(paint.Sky, paint.Positions, pick)) {
        canvas.Brush.SetColor(b.BrushColour);
        canvas.Brush.SetStyle(vcl::bsSolid);
        canvas.Pen.SetColor(b.PenColour);
        canvas.Pen.SetStyle(vcl::psSolid);
        canvas.Font.SetColor(b.FontColour);
        canvas.Ellipse(b.P.X - b.R, b.P.Y - b.R, b.P.X + b.R, b.P.Y + b.R);
        if (b.Ring) {
            // With a clear brush the ring is only an outline, and the planet's disc stays visible
            // inside it.
            canvas.Brush.SetStyle(vcl::bsClear);
            canvas.Pen.SetWidth(2);
            const auto& r = b.RingRect;
            // The ring's Y1 and Y2 may come in either order, so they are sorted into top and
            // bottom.
            canvas.Ellipse(r.X1, std::min(r.Y1, r.Y2), r.X2, std::max(r.Y1, r.Y2));
            canvas.Pen.SetWidth(1);
        }
        canvas.Brush.SetStyle(vcl::bsClear);
        canvas.TextOut(b.NameAt.X, b.NameAt.Y, b.Name);
    }
    canvas.Brush.SetStyle(vcl::bsClear);

    // Uses the instant of the sky being drawn, which need not be the displayed one when DrawMapFor
    // supplies the context.
    const skymap::TMoonColours colours = skymap::UpdateEclipseStatus(paint.Sky.Instant().UT);
    const skymap::TMoonItem moon = skymap::ComputeMoonLayer(paint.Sky, colours, pick);
    if (moon.Drawn) {
        // Kept in screen pixels so that DrawMoonDiscOver can paint the same disc again without
        // recomputing it.
        moonDisc_ = {moon.P.X, moon.P.Y, moon.R, moon.DiscColour, moon.PhaseColour, {}};
        moonDisc_.Phase.reserve(moon.Phase.size());
        for (const TMapPoint& p : moon.Phase) moonDisc_.Phase.push_back({p.X, p.Y});
        Fill(canvas, moon.DiscColour);
        canvas.Ellipse(moon.P.X - moon.R, moon.P.Y - moon.R, moon.P.X + moon.R, moon.P.Y + moon.R);
        canvas.Brush.SetStyle(vcl::bsClear);
        canvas.Font.SetColor(moon.FontColour);
        if (!moon.Name.empty()) canvas.TextOut(moon.NameAt.X, moon.NameAt.Y, moon.Name);
        // The phase goes over the finished disc in its own colour; an empty outline leaves the
        // disc in one colour.
        if (!moonDisc_.Phase.empty()) {
            Fill(canvas, moon.PhaseColour);
            canvas.Polygon(moonDisc_.Phase);
        }
    }
    canvas.Brush.SetStyle(vcl::bsClear);
}

// Repeats the disc and phase but not the name. It depends on DrawPlanetsAndMoon having run earlier
// in the same redraw, and does nothing if that layer kept no Moon.
void TCelvoSkyMap::DrawMoonDiscOver(skymap::TLayerPaint& /*paint*/) {
    if (moonDisc_.R <= 0) return;
    vcl::TCanvas& canvas = MapCanvas();
    const TDrawnMoonDisc& m = moonDisc_;
    Fill(canvas, m.DiscColour);
    canvas.Ellipse(m.X - m.R, m.Y - m.R, m.X + m.R, m.Y + m.R);
    if (!m.Phase.empty()) {
        Fill(canvas, m.PhaseColour);
        canvas.Polygon(m.Phase);
    }
    canvas.Brush.SetStyle(vcl::bsClear);
}

void TCelvoSkyMap::DrawSunAlone(skymap::TLayerPaint& paint) {
    // DrawPlanetsAndMoon does not run while the planets are off, so the pole's point is placed
    // here for the layers that still need it.
    skymap::ComputePoleScreenPoint(paint.Sky.Frame);
    vcl::TCanvas& canvas = MapCanvas();
    Fill(canvas, DisplayMode == 2 ? 0x20EEEE : ThemeDimColour);
    canvas.Font.SetColor(ThemeTextColour);
    skymap::ComputeSunOnly(paint.Sky, paint.Positions);
}
