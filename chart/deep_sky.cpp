// Layer 4: the deep-sky objects of the label file with their labels, the star-like objects
// and the galaxy clusters. The labels keep the font name the earlier layers left.
#include <algorithm>
#include <cstdlib>

#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/deep_sky_layer.h"
#include "core/time_globals.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawDeepSky() {
    TDeepSkyOptions options = TDeepSkyOptions::FromSettings(settings_);
    if (!options.ReadsFile()) return;
    options.Language = ChartLanguage;
    const auto marks = DeepSkyLayer(chart_, page_, ReadDsoLabels(DsoLabelFile), options, PiConst);
    vcl::TCanvas& c = Canvas();
    for (const TDsoMark& m : marks) {
        const int32_t x = m.P.X, y = m.P.Y, r = m.R;
        c.Font.SetSize(settings_.Value(m.SmallFont ? "SpinEdit39" : "SpinEdit17"));
        c.Pen.SetWidth(1);
        c.Pen.SetColor(ColourTable[m.Pen]);
        if (m.Fill != 0) {
            c.Brush.SetColor(ColourTable[m.Fill]);
            c.Brush.SetStyle(vcl::bsSolid);
        } else {
            c.Brush.SetStyle(vcl::bsClear);
        }
        if (m.Drawn) switch (m.Symbol) {
                case TDsoSymbol::Galaxy:
                    for (const TChartPoint& p : m.Pixels) c.SetPixel(p.X, p.Y, ColourTable[149]);
                    break;
                case TDsoSymbol::CrossedCircle:
                    c.Ellipse(x - r, y - r, x + r, y + r);
                    Line({x, y - r}, {x, y + r});
                    Line({x - r, y}, {x + r, y});
                    break;
                case TDsoSymbol::Circle: c.Ellipse(x - r, y - r, x + r, y + r); break;
                case TDsoSymbol::Square: c.Rectangle(x - r, y - r, x + r, y + r); break;
                case TDsoSymbol::StarMark:
                    for (const int sx : {-1, 1})
                        for (const int sy : {-1, 1}) Line({x + 8 * sx, y + 8 * sy}, {x + 5 * sx, y + 5 * sy});
                    Line({x, y - 10}, {x, y - 6});
                    Line({x, y + 10}, {x, y + 6});
                    Line({x - 10, y}, {x - 6, y});
                    Line({x + 10, y}, {x + 6, y});
                    break;
                case TDsoSymbol::Octagon:
                    for (size_t k = 1; k < m.Pixels.size(); ++k) Line(m.Pixels[k - 1], m.Pixels[k]);
                    break;
            }
        c.Brush.SetStyle(vcl::bsClear);
        c.Pen.SetWidth(1);
        // The labels keep clear of the whole symbol (a galaxy's outline may reach past R).
        int32_t clearance = m.R;
        for (const TChartPoint& p : m.Pixels)
            clearance = std::max({clearance, std::abs(p.X - x), std::abs(p.Y - y)});
        for (const TDsoLabel& l : m.Labels) {
            c.Font.SetColor(ColourTable[l.Colour]);
            QueueLabel(l.Text, m.P, clearance, m.Magnitude);
        }
    }
}

}  // namespace chart
