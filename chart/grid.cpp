// Layer 5: the equatorial grid, every 10 degrees and every hour, with its labels.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/first_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawGrid() {
    vcl::TCanvas& c = Canvas();
    ChartClipMargin = GridMargin;
    c.Font.SetName("Arial");
    c.Pen.SetColor(ColourTable[146]);
    c.Pen.SetWidth(1);
    c.Brush.SetStyle(vcl::bsClear);
    const int32_t size = settings_.Value("SpinEdit46");
    c.Font.SetSize(size);
    c.Font.SetColor(ColourTable[146]);
    const TGridLayer grid = GridLayer(chart_, page_, Checked("CheckBox21"), size);
    for (const TChartLabel& l : grid.DeclinationLabels) c.TextOut(l.At.X, l.At.Y, l.Text);
    for (const TChartLabel& l : grid.HourLabels) c.TextOut(l.At.X, l.At.Y, l.Text);
    for (const TChartSegment& s : grid.Lines) {
        c.Pen.SetWidth(s.Width);
        Line(s.A, s.B);
    }
    // The last circle (24 h) leaves the pen 1 pixel wide.
    c.Pen.SetWidth(1);
}

}  // namespace chart
