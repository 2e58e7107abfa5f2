// Layer 16: the stars of the declination zones as black discs over the whole bitmap; a star
// too faint for a disc of its own is one black pixel.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"
#include "chart/model/star_layers.h"

namespace chart {

void TChartRenderer::DrawStars() {
    vcl::TCanvas& c = Canvas();
    const auto radius = [this](long double m) { return StarSizeRadius(m, settings_); };
    stars_ = StarLayer(chart_, ChartStarLimit, radius);
    for (const TStarDisc& s : stars_) {
        c.Pen.SetColor(vcl::clBlack);
        c.Brush.SetColor(vcl::clBlack);
        if (s.R > 0)
            c.Ellipse(s.P.X - s.R, s.P.Y - s.R, s.P.X + s.R, s.P.Y + s.R);
        else
            c.SetPixel(s.P.X, s.P.Y, vcl::clBlack);
    }
}

}  // namespace chart
