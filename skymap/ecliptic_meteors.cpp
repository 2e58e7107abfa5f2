// The ecliptic and the radiants of meteor showers.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "skymap/grids.h"
#include "skymap/model/meteors.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"
#include "state/text_catalogues.h"

// The day colour is a constant here, not a ColourTable entry.
void TCelvoSkyMap::DrawEcliptic(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, DisplayMode == 2 ? 0x00DDDD : ThemeTextColour, 1);
    canvas.Brush.SetColor(ThemeBackColour);
    // The solid background brush makes each mark a filled disc that hides the line under it, which
    // is why the marks are drawn after the segments.
    canvas.Brush.SetStyle(vcl::bsSolid);
    const skymap::TEclipticLine line = skymap::ComputeEcliptic(paint.Sky.Frame);
    skymap::PaintSegments(canvas, line.Segments);
    for (const TMapPoint& m : line.Marks) canvas.Ellipse(m.X - 4, m.Y - 4, m.X + 4, m.Y + 4);
}

// The shower date is derived from the instant in paint.Sky, not from the clock, so a map made for
// another moment gets the radiants computed for that moment's date.
void TCelvoSkyMap::DrawMeteorShowers(skymap::TLayerPaint& paint) {
    // With no showers loaded the method leaves before it touches the pen.
    if (MeteorShowerCount <= 0) return;
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Pen.SetWidth(2);
    // The same table entry serves every display mode; no theme colour is used.
    canvas.Pen.SetColor(ColourTable[95]);
    canvas.Pen.SetStyle(vcl::psSolid);
    // The radiant's circle takes the brush the planet layer left.
    const auto radiants =
        skymap::ComputeMeteorShowers(paint.Sky.Frame, paint.Pick, skymap::ShowerDateAt(paint.Sky.Instant().UT));
    for (const skymap::TRadiantItem& r : radiants) {
        canvas.Ellipse(r.P.X - 8, r.P.Y - 8, r.P.X + 8, r.P.Y + 8);
        skymap::PaintSegments(canvas, r.Streaks);
    }
}
