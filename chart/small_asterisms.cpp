// Layer 3: the small asterisms inside the page, a circle of their size and their name.
#include "chart/chart_renderer.h"
#include "chart/model/first_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawSmallAsterisms() {
    vcl::TCanvas& c = Canvas();
    c.Font.SetColor(ColourTable[133]);
    c.Pen.SetColor(ColourTable[133]);
    c.Brush.SetColor(ColourTable[160]);
    c.Brush.SetStyle(vcl::bsSolid);
    c.Pen.SetWidth(1);
    const auto asterisms = ReadSmallAsterisms("./asteryzmy_pol.txt");
    for (const TSmallAsterismMark& a : SmallAsterismLayer(chart_, page_, asterisms, settings_.Value("SpinEdit12"))) {
        c.Font.SetSize(settings_.Value("SpinEdit39"));
        c.Pen.SetWidth(1);
        c.Brush.SetColor(ColourTable[160]);
        c.Brush.SetStyle(Checked("CheckBox39") ? vcl::bsSolid : vcl::bsClear);
        c.Ellipse(a.P.X - a.R, a.P.Y - a.R, a.P.X + a.R, a.P.Y + a.R);
        c.Brush.SetStyle(vcl::bsClear);
        if (Checked("CheckBox18")) QueueLabel(a.Name, a.P, a.R, AsterismNamePriority, false, "asterism");
    }
}

}  // namespace chart
