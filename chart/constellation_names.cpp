// Layer 9: the constellation names, abbreviated or in full.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/first_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawConstellationNames() {
    vcl::TCanvas& c = Canvas();
    c.Font.SetSize(18);
    c.Font.SetColor(ColourTable[120]);
    c.Font.SetName("Arial");
    c.Brush.SetStyle(vcl::bsClear);
    const auto points = ReadConstellationLabelPoints("./konst_opisy.txt");
    const auto names = [] { return ReadConstellationFullNames("./konstelacje_" + ChartLanguage + ".txt"); };
    for (const TChartLabel& l : ConstellationNameLayer(chart_, page_, points, Checked("RadioButton5"), names)) {
        // A name stands for no object: its other places are about its own middle.
        const TChartPoint middle{l.At.X + c.TextWidth(l.Text) / 2, l.At.Y + c.TextHeight(l.Text) / 2};
        QueueLabel(l, middle, 0, ConstellationNamePriority, true);
    }
}

}  // namespace chart
