// The equatorial grid, the horizon ring with the cardinal points and the compass, the
// altitude-azimuth grid, and the buildings and horizon profile of the site.
#include "skymap/grids.h"

#include "state/colours.h"
#include "state/theme.h"
#include "state/globals.h"
#include "skymap/skymap_part.h"

namespace skymap {

void PaintSegments(vcl::TCanvas& canvas, const std::vector<TSegment>& segments) {
    int width = canvas.Pen.Width();
    for (const TSegment& s : segments) {
        if (s.Width != width) {
            width = s.Width;
            canvas.Pen.SetWidth(width);
        }
        canvas.MoveTo(s.A.X, s.A.Y);
        canvas.LineTo(s.B.X, s.B.Y);
    }
}

void PaintLabels(vcl::TCanvas& canvas, const std::vector<TLabel>& labels) {
    canvas.Brush.SetStyle(vcl::bsClear);
    for (const TLabel& l : labels) canvas.TextOut(l.At.X, l.At.Y, l.Text);
}

void UseColour(vcl::TCanvas& canvas, int32_t colour, int penWidth) {
    canvas.Pen.SetColor(colour);
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetWidth(penWidth);
    canvas.Font.SetColor(colour);
}

void UseMapFont(vcl::TCanvas& canvas, int which, int size) {
    canvas.Font.SetName(MapFontNames[which]);
    canvas.Font.SetSize(size);
}

}  // namespace skymap

namespace {
bool Day() { return DisplayMode == 2; }
}  // namespace

void TCelvoSkyMap::DrawEquatorialGrid() {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseMapFont(canvas, 3, 8);
    skymap::UseColour(canvas, Day() ? ColourTable[8] : ThemeDimColour, 1);
    canvas.Brush.SetStyle(vcl::bsClear);
    if (GridMode == 2) ShowDescriptions = 1;
    const skymap::TEquatorialGrid grid = skymap::ComputeEquatorialGrid(GridMode);
    skymap::PaintLabels(canvas, grid.Labels);
    skymap::PaintSegments(canvas, grid.Segments);
}

void TCelvoSkyMap::DrawHorizonAndCompass() {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, Day() ? ColourTable[42] : ThemeTextColour, 2);
    skymap::UseMapFont(canvas, 4, 12);
    const skymap::THorizonRing ring = skymap::ComputeHorizonRing();
    skymap::PaintSegments(canvas, ring.Segments);
    canvas.Brush.SetStyle(vcl::bsClear);
    for (const skymap::TCompassMark& m : ring.Marks) {
        canvas.Ellipse(m.Point.X - 5, m.Point.Y - 5, m.Point.X + 5, m.Point.Y + 5);
        canvas.TextOut(m.Label.At.X, m.Label.At.Y, m.Label.Text);
    }
    // The view arrow and its azimuth text follow the ring in every redraw; they take the
    // ring's font.
    const skymap::TViewArrow arrow = skymap::ComputeViewArrow();
    skymap::UseColour(canvas, ThemeTextColour, 2);
    skymap::PaintSegments(canvas, arrow.Segments);
    skymap::PaintLabels(canvas, {arrow.Text});
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawHorizonGrid() {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, Day() ? ColourTable[9] : ThemeDimColour, 1);
    skymap::UseMapFont(canvas, 3, 8);
    canvas.Brush.SetStyle(vcl::bsClear);
    const skymap::TAltAzGrid grid = skymap::ComputeAltAzGrid(HorizonMode);
    skymap::PaintSegments(canvas, grid.Segments);
    skymap::PaintLabels(canvas, grid.Labels);
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawBuildingsAndHorizon() {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, Day() ? ColourTable[43] : ThemeTextColour, 3);
    skymap::PaintSegments(canvas, skymap::HorizonProfileSegments(skymap::ReadHorizonProfile()));
    canvas.Pen.SetWidth(1);
}
