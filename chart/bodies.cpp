// Layer 13: the Sun, the Moon and the planets, with their names when asked for.
#include "chart/chart_renderer.h"
#include "chart/model/body_layers.h"
#include "chart/model/chart_globals.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "state/colours.h"

namespace chart {

// The main window's current values feed the layer: the Moon is taken from MoonTopoPosition, its
// distance from the main values, the Sun's distance from PlanetDistance. BodyLayer turns these
// into marks, which are drawn in the order it returns them.
void TChartRenderer::DrawBodies() {
    vcl::TCanvas& c = Canvas();
    c.Pen.SetWidth(1);
    const TChartMainValues main = CurrentChartMainValues();
    TBodyPlaces places;
    places.SunRA = main.SunRA;
    places.SunDec = main.SunDec;
    places.MoonRA = MoonTopoPosition.RA;
    places.MoonDec = MoonTopoPosition.Dec;
    places.SunDistanceAU = PlanetDistance[SunSlot];
    places.MoonDistanceKm = main.MoonDistanceKm;
    const int32_t planetSize = settings_.Value("SpinEdit62");
    for (const TBodyMark& b : BodyLayer(chart_, page_, planetSize, places, PiConst)) {
        c.Pen.SetColor(ColourTable[b.Entry]);
        c.Brush.SetColor(ColourTable[b.Entry]);
        c.Font.SetSize(settings_.Value("SpinEdit20"));
        c.Font.SetColor(ColourTable[124]);
        // The test comes after the colours and font are set, so with the box cleared no disc is
        // drawn, yet the canvas still goes on to the later layers with the last mark's colours.
        if (!Checked("CheckBox10")) continue;
        // The name of the mark before leaves the brush clear; without this its successor's disc
        // would be a bare outline.
        c.Brush.SetStyle(vcl::bsSolid);
        c.Ellipse(b.P.X - b.Half, b.P.Y - b.Half, b.P.X + b.Half, b.P.Y + b.Half);
        if (b.Ring) {
            const TRingBox r = SaturnRing(b.P, planetSize);
            c.Ellipse(r.X1, r.Y1, r.X2, r.Y2);
        }
        c.Brush.SetStyle(vcl::bsClear);
        if (Checked("CheckBox20")) c.TextOut(b.P.X - b.LabelOffsetX, b.P.Y + b.LabelOffsetY, b.Name);
    }
}

}  // namespace chart
