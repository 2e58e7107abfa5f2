// The run of a printed chart: its start (bitmap, title, white page with its frame, chart
// parameters) and the order of the layers.
#include "chart/chart_renderer.h"

#include <iterator>

#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"

namespace chart {

// The renderer and its bitmap live only for this call. A stop asked for through ChartProgress ends
// here as a normal return; other errors pass on to the caller.
void TChartCommands::Button30Click() {
    TChartRenderer renderer(Settings, MinorBodies, [this](double fraction) { return ChartProgress(fraction); });
    try {
        renderer.Run();
    } catch (const EChartStopped&) {
    }
}

TChartRenderer::TChartRenderer(TMapSettings& settings, TMinorBodyProcedures minorBodies, TChartProgress progress)
    : settings_(settings), procedures_(std::move(minorBodies)), progress_(std::move(progress)) {
    bitmap_.Canvas().SetTrueColours(true);  // a printable chart, saved as drawn in any display mode
}

void TChartRenderer::Run() {
    // The name is settled before the drawing, so an error raised there comes before any layer has
    // run.
    file_ = CheckedChartFileName(settings_);
    Draw();
    SaveAndOpen();
}

void TChartRenderer::Line(TChartPoint a, TChartPoint b) {
    Canvas().MoveTo(a.X, a.Y);
    Canvas().LineTo(b.X, b.Y);
}

void TChartRenderer::QueueLabel(const TChartLabel& label, TChartPoint object, int32_t clearance, long double priority,
                                bool region, const std::string& kind) {
    TQueuedLabel q;
    // The label files pad names with blanks: the cell ends with the last letter.
    q.Text = label.Text;
    while (!q.Text.empty() && q.Text.back() == ' ') q.Text.pop_back();
    q.Request.At = label.At;
    q.Request.Width = Canvas().TextWidth(q.Text);
    q.Request.Height = Canvas().TextHeight(q.Text);
    q.Request.Object = object;
    q.Request.Clearance = clearance;
    q.Request.Priority = priority;
    q.Request.Region = region;
    // Priorities up to AsterismNamePriority yield to a fixed magnitude, the setting in tenths: a
    // SpinEdit47 of 45 gives 4.5. A label above it yields to its own priority, so a star or object
    // of magnitude 7 gives 7.
    q.Request.Yield = priority <= AsterismNamePriority ? settings_.Value("SpinEdit47") / 10.0L : priority;
    // The kind goes before the text so that equal names of different kinds stay apart, as in
    // "asterism:" followed by the name. Without a kind the key is left unset.
    if (!kind.empty() && !q.Text.empty()) q.Request.Key = kind + ":" + q.Text;
    // The whole font is copied, since the canvas's font goes on changing before DrawLabels writes
    // the text; it must be the font the cell was just measured in.
    q.Font = Canvas().Font;
    queued_.push_back(std::move(q));
}

void TChartRenderer::DrawLabels() {
    std::vector<TLabelRequest> requests;
    requests.reserve(queued_.size());
    for (const TQueuedLabel& q : queued_) requests.push_back(q.Request);
    // The requests are passed in queue order and the places are read back by the same index, so
    // places[k] belongs to queued_[k].
    const std::vector<TLabelPlace> places = PlaceLabels(requests, stars_, page_);
    vcl::TCanvas& c = Canvas();
    // The later layers find the canvas's font as the labels' layers left it.
    const vcl::TFont font = c.Font;
    const vcl::TBrushStyle brush = c.Brush.Style();
    const vcl::TColor ground = c.Brush.Color();
    c.Brush.SetStyle(vcl::bsClear);
    for (size_t k = 0; k < queued_.size(); ++k) {
        if (!places[k].Shown) continue;
        if (places[k].OverStars) {
            // The fainter stars under the label give way to it.
            const vcl::TColor pen = c.Pen.Color();
            const int width = c.Pen.Width();
            // Giving a clear brush a colour makes it solid in the VCL, which the white ground
            // needs; the style goes back to clear after the rectangle, for the text.
            c.Brush.SetColor(vcl::clWhite);
            c.Pen.SetColor(vcl::clWhite);
            c.Pen.SetWidth(1);
            const TLabelBox& b = places[k].Box;
            c.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
            c.Pen.SetColor(pen);
            c.Pen.SetWidth(width);
            c.Brush.SetStyle(vcl::bsClear);
        }
        c.Font = queued_[k].Font;
        c.TextOut(places[k].At.X, places[k].At.Y, queued_[k].Text);
        drawnLabels_.push_back({queued_[k].Text, places[k].Box, places[k].OverStars, queued_[k].Request.Yield,
                                queued_[k].Request.Object});
    }
    c.Font = font;
    // Colour first, then style: in the other order a brush that came in clear would leave solid.
    c.Brush.SetColor(ground);
    c.Brush.SetStyle(brush);
    queued_.clear();
}

void TChartRenderer::Start() {
    // The three lists are emptied first, so a second Draw on the same renderer does not mix in
    // labels or stars of the one before.
    queued_.clear();
    drawnLabels_.clear();
    stars_.clear();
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
    // Read after Button1Click, which brings the page up to date with its controls, and kept as a
    // copy for the layers and the label placement.
    page_ = MapPageRect;
    c.Pen.SetWidth(1);
    c.Pen.SetColor(vcl::clBlack);
    c.Brush.SetColor(vcl::clWhite);
    c.Rectangle(page_.Left, page_.Top, page_.Left + page_.Width, page_.Top + page_.Height);
}

void TChartRenderer::Draw() {
    // The order is binding: Start gives the chart and page the layers read, and DrawLabels has to
    // follow the layers that queue labels and the stars they must avoid.
    const std::function<void()> steps[] = {
        [&] { Start(); },
        [&] { if (Checked("CheckBox12")) DrawEcliptic(); },
        [&] { if (Checked("CheckBox46")) DrawBigAsterisms(); },
        [&] { if (Checked("CheckBox38")) DrawSmallAsterisms(); },
        [&] { DrawDeepSky(); },
        [&] { if (Checked("CheckBox11")) DrawGrid(); },
        [&] { if (Checked("CheckBox17")) DrawBoundaries(); },
        [&] { DrawSatelliteEvents(); },
        [&] { if (Checked("CheckBox9")) DrawConstellationNames(); },
        [&] { DrawAsteroids(); },
        [&] { DrawComets(); },
        [&] { DrawEphemerisTracks(); },
        [&] { DrawBodies(); },
        [&] { DrawObjectMark(); },
        [&] { DrawFigures(); },
        [&] { DrawStars(); },
        [&] { DrawStarLabels(); },
        [&] { DrawDoubleStars(); },
        [&] { DrawVariableStars(); },
        [&] { DrawLabels(); },
        [&] { DrawPage(); },
        [&] { if (Checked("CheckBox19")) DrawLegend(); },
    };
    constexpr size_t count = std::size(steps);
    for (size_t k = 0; k < count; ++k) {
        steps[k]();
        // Progress is told after a step even when its box is cleared. With 22 steps the first
        // gives 1/22, about 0.045, and the eleventh 0.5; the cast keeps this from being an integer
        // division. A false answer after the last step still stops the run before the save.
        if (progress_ && !progress_(static_cast<double>(k + 1) / count)) throw EChartStopped();
    }
}

}  // namespace chart
