// Layer 14: the cross at the object of the last GoTo (the main map's centre when the
// generator opened) and the object's name.
#include "chart/chart_renderer.h"
#include "chart/model/body_layers.h"
#include "chart/model/chart_globals.h"
#include "state/colours.h"
#include "state/tracking.h"

namespace chart {

void TChartRenderer::DrawObjectMark() {
    vcl::TCanvas& c = Canvas();
    const TChartMainValues main = CurrentChartMainValues();
    const TChartPoint p = ProjectChartPoint(chart_, main.SavedCentreRA, main.SavedCentreDec);
    if (Checked("CheckBox48") && !TargetTitle.empty()) {
        c.Pen.SetWidth(2);
        c.Pen.SetStyle(vcl::psSolid);
        c.Pen.SetColor(ColourTable[174]);
        for (const TChartSegment& s : ObjectCross(p)) Line(s.A, s.B);
    }
    c.Pen.SetWidth(1);
    if (Checked("CheckBox49")) {
        c.Font.SetColor(ColourTable[174]);
        c.Brush.SetStyle(vcl::bsClear);
        c.TextOut(p.X + settings_.Value("SpinEdit66"), p.Y + settings_.Value("SpinEdit67"), TargetTitle);
    }
}

}  // namespace chart
