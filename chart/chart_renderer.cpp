// The run of a printed chart: its start (bitmap, title, white page with its frame, chart
// parameters) and the order of the layers.
#include "chart/chart_renderer.h"

#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"

namespace chart {

void TChartCommands::Button30Click() {
    TChartRenderer renderer(Settings, MinorBodies);
    renderer.Run();
}

TChartRenderer::TChartRenderer(TMapSettings& settings, TMinorBodyProcedures minorBodies)
    : settings_(settings), procedures_(std::move(minorBodies)) {}

void TChartRenderer::Run() {
    file_ = CheckedChartFileName(settings_);
    Draw();
    SaveAndOpen();
}

void TChartRenderer::Line(TChartPoint a, TChartPoint b) {
    Canvas().MoveTo(a.X, a.Y);
    Canvas().LineTo(b.X, b.Y);
}

void TChartRenderer::Start() {
    bitmap_.SetSize(ChartWidth, ChartHeight);
    std::string title = settings_.Text("Edit2");
    while (!title.empty() && title.back() == ' ') title.pop_back();
    settings_.SetText("Edit2", title);
    settings_.SetEnabled("Button48", true);
    settings_.SetEnabled("Button57", true);
    vcl::TCanvas& c = Canvas();
    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(vcl::clWhite);
    c.Rectangle(0, 0, ChartWidth, ChartHeight);
    c.Pen.SetWidth(1);
    c.Pen.SetColor(vcl::clBlack);
    chart_ = StartChartParameters(settings_);
    // The page of the page controls as they stand (also before any of them has changed).
    settings_.Button1Click();
    page_ = MapPageRect;
    c.Pen.SetWidth(1);
    c.Pen.SetColor(vcl::clBlack);
    c.Brush.SetColor(vcl::clWhite);
    c.Rectangle(page_.Left, page_.Top, page_.Left + page_.Width, page_.Top + page_.Height);
}

void TChartRenderer::Draw() {
    Start();
    if (Checked("CheckBox12")) DrawEcliptic();
    if (Checked("CheckBox46")) DrawBigAsterisms();
    if (Checked("CheckBox38")) DrawSmallAsterisms();
    DrawDeepSky();
    if (Checked("CheckBox11")) DrawGrid();
    if (Checked("CheckBox17")) DrawBoundaries();
    DrawSatelliteEvents();
    if (Checked("CheckBox9")) DrawConstellationNames();
    DrawAsteroids();
    DrawComets();
    DrawEphemerisTracks();
    DrawBodies();
    DrawObjectMark();
    DrawFigures();
    DrawStars();
    DrawStarLabels();
    DrawDoubleStars();
    DrawVariableStars();
    DrawPage();
    if (Checked("CheckBox19")) DrawLegend();
}

}  // namespace chart
