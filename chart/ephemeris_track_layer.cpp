// Layer 12: the stored ephemeris tracks the main window's panel has in use, with their
// connecting lines, time marks and date labels.
#include "chart/chart_renderer.h"
#include "chart/model/minor_body_layers.h"
#include "state/colours.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"

namespace chart {

void TChartRenderer::DrawEphemerisTracks() {
    if (!Checked("CheckBox15")) return;
    vcl::TCanvas& c = Canvas();
    c.Pen.SetWidth(settings_.Value("SpinEdit68"));
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetSize(settings_.Value("SpinEdit31"));
    const TTrackPanel panel = TTrackPanel::FromControls();
    const TChartPoint shift{settings_.Value("SpinEdit44"), settings_.Value("SpinEdit45")};
    for (int k = 1; k <= std::min(EphemerisTrackCount, EphemerisTrackSlots); ++k) {
        c.Pen.SetColor(ColourTable[TrackColours[k]]);
        c.Font.SetColor(ColourTable[TrackColours[k]]);
        if (!panel.InUse[k]) continue;
        const TChartTrack t = TrackLayer(chart_, page_, EphemerisTrack[k], panel, shift);
        for (const TChartSegment& s : t.Lines) Line(s.A, s.B);
        for (const TChartPoint& p : t.Marks) c.Ellipse(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
        for (const TChartLabel& l : t.Labels) c.TextOut(l.At.X, l.At.Y, l.Text);
    }
    c.Pen.SetWidth(1);
}

}  // namespace chart
