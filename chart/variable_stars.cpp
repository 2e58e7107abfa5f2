// Layer 19: the variable stars, a triangle point up and the name beside it.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"
#include "chart/model/star_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawVariableStars() {
    if (!Checked("CheckBox31")) return;
    vcl::TCanvas& c = Canvas();
    c.Pen.SetWidth(1);
    c.Font.SetName("Arial");
    c.Font.SetColor(ColourTable[127]);
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetSize(settings_.Value("SpinEdit54"));
    c.Pen.SetColor(ColourTable[5]);
    const std::string filter = CurrentChartMainValues().VariableTypeFilter;
    for (const TCatalogueMark& m :
         VariableStarLayer(chart_, page_, "./gw_zmienne_ssw.txt", settings_.Value("SpinEdit12"), filter)) {
        if (Checked("CheckBox23")) QueueLabel({{m.P.X + 8, m.P.Y - 6}, "  " + m.Label}, m.P, 10, m.Magnitude);
        const std::vector<TChartPoint> t = VariableStarTriangle(m.P);
        c.MoveTo(t[0].X, t[0].Y);
        for (size_t k = 1; k < t.size(); ++k) c.LineTo(t[k].X, t[k].Y);
    }
}

}  // namespace chart
