// Layer 15: the constellation figures, lines one pixel wide.
#include "chart/chart_renderer.h"
#include "chart/model/star_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawFigures() {
    vcl::TCanvas& c = Canvas();
    if (Checked("CheckBox1")) {
        c.Pen.SetWidth(1);
        c.Pen.SetColor(ColourTable[145]);
        for (const TChartSegment& s : FigureLayer(chart_, "./konst_linie2.txt")) Line(s.A, s.B);
    }
    c.Pen.SetWidth(1);
}

}  // namespace chart
