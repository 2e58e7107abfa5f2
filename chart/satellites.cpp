// Layers 7 and 8: the Iridium flare and the ISS pass picked on the sky map, marked when the
// chart's instant is within a minute of theirs.
#include "chart/chart_renderer.h"
#include "chart/model/first_layers.h"
#include "core/time_globals.h"
#include "state/colours.h"
#include "state/satellite_events.h"
#include "state/view_settings.h"

namespace chart {

void TChartRenderer::DrawSatelliteEvents() {
    vcl::TCanvas& c = Canvas();
    const std::pair<const char*, const TSatelliteEvent*> events[] = {{"CheckBox47", &IridiumFlare},
                                                                     {"CheckBox50", &IssPass}};
    for (const auto& [gate, event] : events) {
        if (!Checked(gate)) continue;
        const auto marker = SatelliteMarker(chart_, *event, CurrentJD);
        if (!marker) continue;
        c.Pen.SetWidth(2);
        c.Font.SetName(MapFontNames[2]);
        c.Font.SetSize(10);
        c.Font.SetColor(ColourTable[173]);
        c.Pen.SetColor(ColourTable[173]);
        c.Brush.SetColor(ColourTable[173]);
        c.Brush.SetStyle(vcl::bsSolid);
        const TChartPoint p = marker->P;
        c.Ellipse(p.X - 12, p.Y - 12, p.X + 12, p.Y + 12);
        c.Brush.SetStyle(vcl::bsClear);
        c.TextOut(marker->Text.At.X, marker->Text.At.Y, marker->Text.Text);
    }
}

}  // namespace chart
