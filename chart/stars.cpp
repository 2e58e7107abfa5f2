// Layer 16: the stars of the declination zones as black discs over the whole bitmap, their
// widths growing by a pixel at each half step of the radius; a star too faint for a disc of
// its own is one black pixel.
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"
#include "chart/model/star_layers.h"

namespace chart {

void TChartRenderer::DrawStars() {
    vcl::TCanvas& c = Canvas();
    const auto radius = [this](long double m) { return StarSizeRadius(m, settings_); };
    stars_ = StarLayer(chart_, ChartStarLimit, radius);
    for (TStarDisc& s : stars_) {
        c.Pen.SetColor(vcl::clBlack);
        c.Brush.SetColor(vcl::clBlack);
        // The disc's width in half-radius steps; the labels keep clear of what is drawn.
        const int32_t d = StarSizeDiameter(s.M, settings_);
        s.R = d / 2;
        const TDiscCorners e = StarDiscCorners(s.P.X, s.P.Y, d);
        if (d > 1)
            c.Ellipse(e.X1, e.Y1, e.X2, e.Y2);
        else
            c.SetPixel(s.P.X, s.P.Y, vcl::clBlack);
    }
}

}  // namespace chart
