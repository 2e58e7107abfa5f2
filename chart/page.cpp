// Layer 20, the page: the bitmap's outline, the white margins round the page, the title, the
// footer, the site and date, the centre's coordinates and the epoch.
#include "chart/chart_renderer.h"
#include "chart/model/page_layout.h"
#include "core/window_globals.h"
#include "state/control_text.h"
#include "state/sites.h"

namespace chart {

void TChartRenderer::DrawPage() {
    vcl::TCanvas& c = Canvas();
    const int32_t left = page_.Left, top = page_.Top, right = left + page_.Width, bottom = top + page_.Height;
    c.Pen.SetWidth(1);
    c.Pen.SetColor(vcl::clBlack);
    c.Brush.SetStyle(vcl::bsClear);
    c.Rectangle(0, 0, ChartWidth, ChartHeight);

    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(vcl::clWhite);
    c.Pen.SetColor(vcl::clWhite);
    // An empty margin (a page touching an edge) paints nothing, so the outline shows there.
    const vcl::TRect margins[] = {{0, 0, ChartWidth, top},
                                  {0, bottom, ChartWidth, ChartHeight},
                                  {0, 0, left, ChartHeight},
                                  {right, 0, ChartWidth, ChartHeight}};
    for (const vcl::TRect& m : margins)
        if (m.Right > m.Left && m.Bottom > m.Top) c.Rectangle(m);

    // The texts have the white background of the margins.
    const std::string& title = settings_.Text("Edit2");
    c.Font.SetSize(24);
    c.Font.SetColor(vcl::clBlack);
    c.TextOut(TitleLeft(title), top - 40, title);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetSize(16);
    c.TextOut(left, bottom + 6, FooterText);
    c.Font.SetSize(14);  // the program has no web address for the second footer line
    if (Checked("CheckBox24")) {
        c.TextOut(left, top - 65, SiteTitle);
        c.TextOut(left, top - 35, controls::GetText("Label591"));
    }
    c.Font.SetName("Arial");
    if (Checked("CheckBox42")) {
        c.Font.SetSize(18);
        c.TextOut(right - 180, top - 80, CentreRaText(chart_.CentreRA, UiLanguage == "english"));
        c.TextOut(right - 180, top - 50, CentreDecText(chart_.CentreDec, chart_.North, UiLanguage == "english"));
    }
    if (Checked("CheckBox42") || Checked("CheckBox11")) {
        c.Font.SetSize(10);
        c.TextOut(right - 85, top - 20, UiLanguage == "english" ? EpochTextEnglish : EpochText);
    }
}

}  // namespace chart
