// Layer 6: the constellation boundaries.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/first_layers.h"
#include "state/colours.h"
#include "state/text_catalogues.h"

namespace chart {

void TChartRenderer::DrawBoundaries() {
    vcl::TCanvas& c = Canvas();
    c.Pen.SetColor(ColourTable[144]);
    c.Pen.SetWidth(1);
    // The margin is a global written before BoundaryLayer runs and not put back here, so it
    // outlives this layer; with no outlines it keeps its earlier value.
    if (BoundaryOutlineCount > 0) ChartClipMargin = BoundaryMargin;
    for (const TChartSegment& s : BoundaryLayer(chart_)) Line(s.A, s.B);
}

}  // namespace chart
