// Layer 17: the star names, Bayer letters and Flamsteed numbers of the star label file, and
// a stroke through each labelled star that the double-star list names (once for each line
// that names it).
#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"
#include "chart/model/star_layers.h"
#include "state/colours.h"

namespace chart {

void TChartRenderer::DrawStarLabels() {
    vcl::TCanvas& c = Canvas();
    c.Pen.SetColor(vcl::clBlack);
    c.Brush.SetColor(vcl::clWhite);
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetColor(vcl::clBlack);
    TStarLabelOptions o;
    o.Names = Checked("CheckBox2");
    o.Pleiades = Checked("CheckBox37");
    o.Bayer = Checked("CheckBox3");
    o.Flamsteed = Checked("CheckBox4");
    o.NameLimit = settings_.Value("SpinEdit47") / 10.0L;
    o.BayerLimit = settings_.Value("SpinEdit56") / 10.0L;
    o.FlamsteedLimit = settings_.Value("SpinEdit21") / 10.0L;
    o.Language = ChartLanguage;
    const std::vector<TStarLabelLine> lines = ReadStarLabels(StarLabelFileName);
    // The double-star list is read once a run, and only when there is a label to mark.
    std::optional<TDoubleStarKeys> keys;
    const auto doubles = [&keys](const std::string& key) {
        if (!keys) keys = ReadDoubleStarKeys(DoubleStarKeyFileName);
        const auto it = keys->find(key);
        return it == keys->end() ? 0 : it->second;
    };
    const auto radius = [this](long double m) { return StarSizeRadius(m, settings_); };
    for (const TStarLabelDraw& d : StarLabelLayer(chart_, page_, lines, o, radius, doubles)) {
        // A star named in two lines of the file (a pair, each with its own line) gets each
        // label once, by the brighter star.
        const auto write = [&](const std::vector<TChartLabel>& labels, const std::string& kind) {
            for (const TChartLabel& l : labels) QueueLabel(l, d.Star, d.Radius, d.Magnitude, false, kind);
        };
        if (d.NameStep) {
            c.Font.SetSize(settings_.Value("SpinEdit13"));
            c.Font.SetColor(ColourTable[121]);
            write(d.Names, "name");
        }
        if (d.BayerStep) {
            c.Font.SetColor(ColourTable[122]);
            c.Brush.SetColor(vcl::clWhite);
            c.Brush.SetStyle(vcl::bsClear);
            c.Font.SetSize(settings_.Value("SpinEdit15"));
            c.Font.SetName("Symbol");
            write(d.Bayer, "bayer " + d.Constellation);
        }
        c.Font.SetName("Arial");
        if (d.FlamsteedStep) {
            c.Font.SetColor(ColourTable[123]);
            c.Brush.SetStyle(vcl::bsClear);
            c.Font.SetSize(settings_.Value("SpinEdit1"));
            write(d.Flamsteed, "flamsteed " + d.Constellation);
        }
        for (int32_t k = 0; k < d.Strokes; ++k) Line(d.Stroke.A, d.Stroke.B);
    }
}

}  // namespace chart
