// Layer 2: the large asterisms, each named once at its point nearest the chart's middle.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/first_layers.h"
#include "state/colours.h"
#include "state/view_settings.h"

namespace chart {

void TChartRenderer::DrawBigAsterisms() {
    vcl::TCanvas& c = Canvas();
    c.Pen.SetWidth(2);
    c.Font.SetName(MapFontNames[2]);
    c.Font.SetColor(ColourTable[171]);
    c.Pen.SetColor(ColourTable[171]);
    c.Font.SetSize(14);
    c.Brush.SetStyle(vcl::bsClear);
    const auto figures = ReadBigAsterisms(BigAsterismFile(ChartLanguage));
    for (const TBigAsterismFigure& f : BigAsterismLayer(chart_, page_, figures)) {
        for (const TChartSegment& s : f.Segments) Line(s.A, s.B);
        // The name stands 50 pixels up and left of the figure's point it names.
        if (f.Name) QueueLabel(*f.Name, {f.Name->At.X + 50, f.Name->At.Y + 50}, 6, AsterismNamePriority, true, "asterism");
    }
}

}  // namespace chart
