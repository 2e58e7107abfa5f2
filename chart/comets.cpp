// Layer 11: the comets brighter than their limit, placed by the main window's position
// procedure for the displayed instant: a head with three tail strokes, the name and magnitude.
#include "chart/chart_renderer.h"
#include "chart/model/minor_body_layers.h"
#include "state/colours.h"
#include "state/text_catalogues.h"

namespace chart {

void TChartRenderer::DrawComets() {
    if (!Checked("CheckBox13")) return;
    vcl::TCanvas& c = Canvas();
    c.Brush.SetStyle(vcl::bsClear);
    c.Pen.SetWidth(2);
    c.Font.SetColor(ColourTable[126]);
    c.Pen.SetColor(ColourTable[126]);
    DrawMinorBodies(MinorBodyLayer(chart_, page_, CometCount, settings_.Value("SpinEdit41"), Checked("CheckBox43"),
                                   "  ", CometStep(procedures_)),
                    true);
}

}  // namespace chart
