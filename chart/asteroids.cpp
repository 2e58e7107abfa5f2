// Layer 10: the asteroids brighter than their limit, placed by the main window's position
// procedure for the displayed instant: an oblique cross with the name and magnitude; and the
// painting of the minor bodies the comet layer shares.
#include "chart/chart_renderer.h"
#include "chart/model/minor_body_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawMinorBodies(const std::vector<TMinorBodyMark>& marks, bool comet) {
    vcl::TCanvas& c = Canvas();
    for (const TMinorBodyMark& m : marks) {
        const int32_t x = m.P.X, y = m.P.Y;
        c.Font.SetSize(settings_.Value("SpinEdit20"));
        if (m.Name) c.TextOut(m.Name->At.X, m.Name->At.Y, m.Name->Text);
        if (m.Magnitude) c.TextOut(m.Magnitude->At.X, m.Magnitude->At.Y, m.Magnitude->Text);
        if (comet) {
            c.Ellipse(x - 4, y - 4, x + 4, y + 4);
            Line({x, y - 7}, {x + 2, y - 17});
            Line({x + 3, y - 5}, {x + 8, y - 15});
            Line({x + 5, y - 4}, {x + 13, y - 12});
        } else {
            Line({x - 5, y - 5}, {x + 5, y + 5});
            Line({x + 5, y - 5}, {x - 5, y + 5});
        }
    }
    c.Pen.SetColor(vcl::clBlack);
}

void TChartRenderer::DrawAsteroids() {
    if (!Checked("CheckBox8")) return;
    vcl::TCanvas& c = Canvas();
    c.Font.SetColor(ColourTable[125]);
    c.Pen.SetColor(ColourTable[125]);
    c.Brush.SetStyle(vcl::bsClear);
    c.Pen.SetWidth(2);
    const double limit = settings_.Value("SpinEdit6");
    DrawMinorBodies(MinorBodyLayer(chart_, page_, ChartAsteroidCount(), limit, Checked("CheckBox36"), "",
                                   AsteroidStep(procedures_, limit)),
                    false);
}

}  // namespace chart
