// Layer 18: the double stars of the double-star catalogue, an X open at its centre and the
// separation and magnitudes beside it.
#include "chart/chart_renderer.h"
#include "chart/model/page_layout.h"
#include "chart/model/star_layers.h"
#include "state/colours.h"
#include "state/display_switches.h"
#include "state/view_settings.h"
#include "state/theme.h"

namespace chart {

void TChartRenderer::DrawDoubleStars() {
    if (!Checked("CheckBox33")) return;
    vcl::TCanvas& c = Canvas();
    c.Pen.SetWidth(1);
    c.Font.SetName(MapFontNames[3]);
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetSize(8);
    c.Brush.SetColor(ThemeBackColour);
    c.Brush.SetStyle(vcl::bsClear);
    c.Pen.SetColor(ColourTable[6]);
    c.Font.SetColor(ColourTable[6]);
    const TDoubleStarFilter filter{LimitMagnitudes.DoubleStars, DoubleStarSeparationMin, DoubleStarSeparationMax,
                                   DoubleStarMaxDeltaMag};
    for (const TCatalogueMark& m : DoubleStarLayer(chart_, page_, "./gw_podw_struve.txt", filter)) {
        c.Font.SetColor(ColourTable[128]);
        c.Brush.SetStyle(vcl::bsClear);
        c.Pen.SetWidth(1);
        c.Pen.SetColor(ColourTable[128]);
        if (Checked("CheckBox32")) QueueLabel({{m.P.X + 8, m.P.Y - 6}, "  " + m.Label}, m.P, 10, m.Magnitude);
        for (const TChartSegment& s : OpenCross(m.P, 10, 5)) Line(s.A, s.B);
    }
}

}  // namespace chart
