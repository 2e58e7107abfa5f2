// Satellite events: the flare and pass markers picked from the user date list, shown within a
// minute of the instant the view was turned onto them.
#include "state/colours.h"
#include "state/satellite_events.h"
#include "state/view_settings.h"
#include "skymap/model/view_aim.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawSatelliteEvents(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    const skymap::TProjection projection = skymap::TProjection::Current();
    for (TSatelliteEvent* event : {&IridiumFlare, &IssPass}) {
        if (!skymap::SatelliteEventShown(*event, paint.Sky.Instant().UT)) continue;
        const int32_t colour = ColourTable[57];
        canvas.Pen.SetStyle(vcl::psSolid);
        canvas.Pen.SetWidth(2);
        canvas.Font.SetName(MapFontNames[2]);
        canvas.Font.SetSize(10);
        canvas.Font.SetColor(colour);
        canvas.Pen.SetColor(colour);
        canvas.Brush.SetColor(colour);
        canvas.Brush.SetStyle(vcl::bsSolid);
        const skymap::TSatelliteMark mark = skymap::SatelliteEventMark(*event, projection);
        if (mark.AboveHorizon) canvas.Ellipse(mark.P.X - 12, mark.P.Y - 12, mark.P.X + 12, mark.P.Y + 12);
        canvas.Brush.SetStyle(vcl::bsClear);
        if (mark.AboveHorizon) canvas.TextOut(mark.P.X - 50, mark.P.Y - 32, event->Label);
        canvas.Pen.SetWidth(1);
    }
}

// The centre goes to the event the view was turned onto before the centre's readout and the
// below-horizon notice are written, so that they give the event's place on this redraw.
void TCelvoSkyMap::FixCentreOnSatelliteEvents(skymap::TLayerPaint& paint) {
    for (TSatelliteEvent* event : {&IridiumFlare, &IssPass})
        if (skymap::SatelliteEventShown(*event, paint.Sky.Instant().UT)) skymap::FixCentreOnEvent(*event);
}
