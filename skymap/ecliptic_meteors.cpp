// The ecliptic and the radiants of meteor showers.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "skymap/grids.h"
#include "skymap/model/meteors.h"
#include "skymap/skymap_part.h"
#include "state/text_catalogues.h"

void TCelvoSkyMap::DrawEcliptic() {
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, DisplayMode == 2 ? 0x00DDDD : ThemeTextColour, 1);
    canvas.Brush.SetColor(ThemeBackColour);
    canvas.Brush.SetStyle(vcl::bsSolid);
    const skymap::TEclipticLine line = skymap::ComputeEcliptic();
    skymap::PaintSegments(canvas, line.Segments);
    for (const TMapPoint& p : line.Marks) canvas.Ellipse(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
}

void TCelvoSkyMap::DrawMeteorShowers() {
    if (MeteorShowerCount <= 0) return;
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Pen.SetWidth(2);
    canvas.Pen.SetColor(ColourTable[95]);
    canvas.Pen.SetStyle(vcl::psSolid);
    // The radiant's circle takes the brush the planet layer left.
    const auto radiants = skymap::ComputeMeteorShowers({pickX_, pickY_}, skymap::DisplayedShowerDate());
    for (const skymap::TRadiantItem& r : radiants) {
        canvas.Ellipse(r.P.X - 8, r.P.Y - 8, r.P.X + 8, r.P.Y + 8);
        skymap::PaintSegments(canvas, r.Streaks);
    }
}
