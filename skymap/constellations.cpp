// Constellation boundaries, stick figures, names, and the large and small asterisms.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/window_globals.h"
#include "state/display_switches.h"
#include "state/view_settings.h"
#include "skymap/grids.h"
#include "skymap/model/constellations.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

namespace {
// Mode 2 is the one in which these layers take their colours from ColourTable; in the other modes
// each falls back on a theme colour or a constant.
bool Day() { return DisplayMode == 2; }
}  // namespace

void TCelvoSkyMap::DrawConstellationBoundaries(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, Day() ? ColourTable[21] : 0x002266, 1);
    // PaintSegments sets the pen to each segment's own width, so the width 1 given above is only
    // the starting value.
    skymap::PaintSegments(canvas, skymap::ComputeBoundaries(paint.Sky.Frame));
}

void TCelvoSkyMap::DrawConstellationLines(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    // Only the pen is set up here, not the font as UseColour would do, because the figures carry
    // no text.
    canvas.Pen.SetWidth(1);
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetColor(Day() ? ColourTable[7] : ThemeAccentColour);
    skymap::PaintSegments(canvas, skymap::ComputeFigures(paint.Sky.Frame));
}

void TCelvoSkyMap::DrawBigAsterisms(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, Day() ? ColourTable[10] : ThemeTextColour, 2);
    skymap::UseMapFont(canvas, 2, 14);
    const skymap::TBigAsterisms a = skymap::ComputeBigAsterisms(paint.Sky.Frame, UiLanguage);
    skymap::PaintSegments(canvas, a.Segments);
    // Text goes on after the lines, and PaintLabels sets a clear brush first, so a caption does
    // not blank out the figure beneath it.
    skymap::PaintLabels(canvas, a.Labels);
    canvas.Pen.SetWidth(1);
}

// Reached through the Draw pointer that AttachLayerDraws sets on the "Asterisms" row, so it paints
// on the canvas handed over in p instead of asking for MapCanvas().
void DrawSmallAsterisms(skymap::TLayerPaint& p) {
    vcl::TCanvas& canvas = p.Canvas;
    skymap::UseColour(canvas, Day() ? ColourTable[11] : ThemeTextColour, 2);
    skymap::UseMapFont(canvas, 2, 10);
    // The captions below go straight to TextOut, not through PaintLabels, so the clear brush must
    // be set here; it also keeps the circles from covering the stars inside them.
    canvas.Brush.SetStyle(vcl::bsClear);
    for (const skymap::TSmallAsterism& a : skymap::ComputeSmallAsterisms(p.Sky.Frame, UiLanguage, p.Pick)) {
        // R is a radius around the centre P: with P at (100, 50) and R 20 the box runs from (80,
        // 30) to (120, 70).
        canvas.Ellipse(a.P.X - a.R, a.P.Y - a.R, a.P.X + a.R, a.P.Y + a.R);
        canvas.TextOut(a.Caption.At.X, a.Caption.At.Y, a.Caption.Text);
    }
    // Takes back the width 2 set above, which would otherwise stay on the canvas for whatever is
    // drawn next.
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawConstellationNames(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseMapFont(canvas, 1, skymap::ConstellationNameFontSize(MapScale));
    canvas.Font.SetColor(Day() ? ColourTable[1] : ThemeTextColour);
    skymap::PaintLabels(
        canvas, skymap::ComputeConstellationNames(paint.Sky.Frame, ConstellationNameMode, ConstellationNamesFile));
}
