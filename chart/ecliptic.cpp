// Layer 1: the ecliptic, with small circles at the solstices and equinoxes.
#include "chart/chart_renderer.h"
#include "chart/model/first_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawEcliptic() {
    vcl::TCanvas& c = Canvas();
    c.Pen.SetColor(ColourTable[147]);
    c.Pen.SetWidth(2);
    TChartPoint previous;
    for (const TEclipticStep& step : EclipticLayer(chart_, EclipticMargin)) {
        if (step.Line) Line(previous, step.P);
        // Filled with the brush in force (the white of the page).
        if (step.Mark) c.Ellipse(step.P.X - 3, step.P.Y - 3, step.P.X + 3, step.P.Y + 3);
        previous = step.P;
    }
}

}  // namespace chart
