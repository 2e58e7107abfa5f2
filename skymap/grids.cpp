// The equatorial grid, the horizon ring with the cardinal points and the compass, the
// altitude-azimuth grid, and the buildings and horizon profile of the site.
#include "skymap/grids.h"

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace skymap {

// Segments that join end to start at one width go to the canvas as one line.
void PaintSegments(vcl::TCanvas& canvas, const std::vector<TSegment>& segments) {
    // Holds the points of the current run: empty, or a start point followed by one end point per
    // segment. For (0,0)-(5,0), (5,0)-(5,5), (9,9)-(12,9) at one width, the first two become a
    // three-point polyline and the third a single MoveTo and LineTo.
    std::vector<vcl::TPoint> line;
    auto flush = [&] {
        // A size of 1 cannot reach this test, since a start point is followed by its end point
        // before the next flush; an empty run draws nothing.
        if (line.size() == 2) {
            canvas.MoveTo(line[0].X, line[0].Y);
            canvas.LineTo(line[1].X, line[1].Y);
        } else if (line.size() > 2) {
            canvas.Polyline(line);
            // Puts the pen position at the end of the run, where LineTo leaves it in the two-point
            // case.
            canvas.MoveTo(line.back().X, line.back().Y);
        }
        line.clear();
    };
    for (const TSegment& s : segments) {
        // The flush must come before SetWidth, or the points gathered so far would be drawn in the
        // new width. It also empties the run, so segments that touch but differ in width are never
        // joined.
        if (s.Width != canvas.Pen.Width()) {
            flush();
            canvas.Pen.SetWidth(s.Width);
        }
        // Joining needs exact equality of the pixel coordinates. After a width change the run is
        // already empty, and the second flush does nothing.
        if (line.empty() || line.back().X != s.A.X || line.back().Y != s.A.Y) {
            flush();
            line.push_back({s.A.X, s.A.Y});
        }
        line.push_back({s.B.X, s.B.Y});
    }
    // The last run has no following segment to push it out, so it is drawn here.
    flush();
}

// Font and text colour are the caller's; the brush stays clear afterwards, so a layer that needs a
// filled shape must set its brush again.
void PaintLabels(vcl::TCanvas& canvas, const std::vector<TLabel>& labels) {
    canvas.Brush.SetStyle(vcl::bsClear);
    for (const TLabel& l : labels) canvas.TextOut(l.At.X, l.At.Y, l.Text);
}

// Leaves the brush and the font's name and size alone; layers set those separately.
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
bool GridDay() { return DisplayMode == 2; }
}  // namespace

void TCelvoSkyMap::DrawEquatorialGrid(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseMapFont(canvas, 3, 8);
    skymap::UseColour(canvas, GridDay() ? ColourTable[8] : ThemeDimColour, 1);
    canvas.Brush.SetStyle(vcl::bsClear);
    // A side effect on shared state: a redraw in mode 2 switches this on, and nothing in this
    // method switches it off again.
    if (GridMode == 2) ShowDescriptions = 1;
    const skymap::TEquatorialGrid grid = skymap::ComputeEquatorialGrid(paint.Sky.Frame, GridMode);
    // Labels go first here and the grid lines over them, the reverse of the altitude-azimuth grid.
    skymap::PaintLabels(canvas, grid.Labels);
    skymap::PaintSegments(canvas, grid.Segments);
}

void TCelvoSkyMap::DrawHorizonAndCompass(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, GridDay() ? ColourTable[42] : ThemeTextColour, 2);
    skymap::UseMapFont(canvas, 4, 12);
    const skymap::THorizonRing ring = skymap::ComputeHorizonRing();
    skymap::PaintSegments(canvas, ring.Segments);
    // PaintSegments does not touch the brush, so it is cleared here for the mark circles and for
    // their letters, which are written directly with TextOut.
    canvas.Brush.SetStyle(vcl::bsClear);
    for (const skymap::TCompassMark& m : ring.Marks) {
        canvas.Ellipse(m.Point.X - 5, m.Point.Y - 5, m.Point.X + 5, m.Point.Y + 5);
        canvas.TextOut(m.Label.At.X, m.Label.At.Y, m.Label.Text);
    }
    // The view arrow and its azimuth text follow the ring in every redraw; they take the
    // ring's font.
    const skymap::TViewArrow arrow = skymap::ComputeViewArrow();
    // Sets the width to 2 again, since the ring's segments may have changed it, and gives the
    // arrow the theme colour even in mode 2, where the ring uses its table entry.
    skymap::UseColour(canvas, ThemeTextColour, 2);
    skymap::PaintSegments(canvas, arrow.Segments);
    skymap::PaintLabels(canvas, {arrow.Text});
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawHorizonGrid(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, GridDay() ? ColourTable[9] : ThemeDimColour, 1);
    skymap::UseMapFont(canvas, 3, 8);
    canvas.Brush.SetStyle(vcl::bsClear);
    const skymap::TAltAzGrid grid = skymap::ComputeAltAzGrid(HorizonMode);
    skymap::PaintSegments(canvas, grid.Segments);
    skymap::PaintLabels(canvas, grid.Labels);
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawBuildingsAndHorizon(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, GridDay() ? ColourTable[43] : ThemeTextColour, 3);
    skymap::PaintSegments(canvas, skymap::HorizonProfileSegments(skymap::DisplayedHorizonProfile()));
    // The profile is drawn with a wide pen; this returns the canvas to width 1 for later layers.
    canvas.Pen.SetWidth(1);
}
