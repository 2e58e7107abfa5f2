// Layer 20, the legend under the page: a symbol and a word for each kind of object, and the
// star discs of the magnitude scale.
#include <cmath>

#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"
#include "core/window_globals.h"
#include "core/time_globals.h"
#include "state/colours.h"

namespace chart {

// Draws in two passes: the symbol entries, then the magnitude scale. Both passes share one canvas,
// so pen, brush and font stay as the last step left them, and a new symbol has to set what it
// needs.
void TChartRenderer::DrawLegend() {
    vcl::TCanvas& c = Canvas();
    // Joins successive points and adds no closing line, so a closed shape needs its first point
    // repeated at the end; fewer than two points draw nothing.
    const auto polyline = [&](const std::vector<TChartPoint>& points) {
        for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
    };
    const auto strokes = [&](const std::vector<TChartSegment>& segments) {
        for (const TChartSegment& s : segments) Line(s.A, s.B);
    };
    for (const TLegendEntry& e : LegendEntries(page_)) {
        const TChartPoint p = e.At;
        if (e.Symbol == TLegendSymbol::StarGroup || e.Symbol == TLegendSymbol::GalaxyCluster) c.Pen.SetWidth(2);
        c.Pen.SetColor(ColourTable[e.Pen]);
        c.Pen.SetWidth(1);
        // An entry with neither Clear nor a brush number keeps the brush as it stands. After the
        // first entry that means hollow, since the text step below leaves the style clear.
        if (e.Clear) {
            c.Brush.SetStyle(vcl::bsClear);
        } else if (e.Brush > 0) {
            c.Brush.SetColor(ColourTable[e.Brush]);
            // Set after the colour, so that the fill check box has the last word on whether the
            // symbol is filled.
            c.Brush.SetStyle(Checked("CheckBox39") ? vcl::bsSolid : vcl::bsClear);
        }
        const int32_t r = e.Radius;
        switch (e.Symbol) {
        case TLegendSymbol::GalaxyRing:
            // The ring is set pixel by pixel in the pen colour, so neither the brush nor the
            // entry's radius affects it.
            for (const TChartPoint& q : GalaxyRingPixels(p, 5, 7, 120, PiConst)) c.SetPixel(q.X, q.Y, ColourTable[e.Pen]);
            break;
        case TLegendSymbol::GlobularCluster:
            c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
            // The cross follows the disc, because a filled ellipse drawn later would cover it.
            Line({p.X, p.Y - r}, {p.X, p.Y + r});
            Line({p.X - r, p.Y}, {p.X + r, p.Y});
            break;
        case TLegendSymbol::Circle: c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r); break;
        case TLegendSymbol::Square: c.Rectangle(p.X - r, p.Y - r, p.X + r, p.Y + r); break;
        case TLegendSymbol::VariableStar: polyline(VariableStarTriangle(p)); break;
        case TLegendSymbol::DoubleStar: strokes(OpenCross(p, 10, 5)); break;
        case TLegendSymbol::StarGroup:
            strokes(OpenCross(p, 8, 5));
            strokes(OpenPlus(p));
            break;
        case TLegendSymbol::GalaxyCluster: polyline(Octagon(p)); break;
        }
        c.Font.SetSize(12);
        // Text output paints its background with the brush, so a solid one would leave a box
        // behind the word.
        c.Brush.SetStyle(vcl::bsClear);
        // Entry 0 stands for black here and is not looked up in the colour table.
        c.Font.SetColor(e.TextColour > 0 ? ColourTable[e.TextColour] : vcl::clBlack);
        const TChartPoint t = LegendTextAt(e);
        c.TextOut(t.X, t.Y, UiLanguage == "english" ? e.EnglishText : e.Text);
    }
    for (const TMagnitudeStep& m : MagnitudeScale(page_, ChartStarLimit, settings_)) {
        c.Brush.SetColor(vcl::clBlack);
        c.Pen.SetColor(vcl::clBlack);
        c.Brush.SetStyle(vcl::bsSolid);
        // The discs as the stars of the chart have them.
        const int32_t d = StarSizeDiameter(m.Magnitude, settings_);
        const TDiscCorners e = StarDiscCorners(m.Centre.X, m.Centre.Y, d);
        // A diameter of 1 or less becomes a single pixel, as so small an ellipse could leave
        // nothing visible.
        if (d > 1) c.Ellipse(e.X1, e.Y1, e.X2, e.Y2);
        else c.SetPixel(m.Centre.X, m.Centre.Y, vcl::clBlack);
        c.Font.SetColor(vcl::clBlack);
        c.Brush.SetStyle(vcl::bsClear);
        c.Font.SetSize(10);
        c.TextOut(m.Caption.At.X, m.Caption.At.Y, m.Caption.Text);
    }
}

}  // namespace chart
