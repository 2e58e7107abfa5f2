// Ephemeris tracks, asteroids, the comet list, comets and the night-visibility track: each
// step paints what its model (skymap/model/minor_bodies.h) computed.
#include "skymap/model/minor_bodies.h"

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/horizontal.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/text_catalogues.h"
#include "skymap/model/planets.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

const char* const TrackBoxes[] = {"", "CheckBox51", "CheckBox52", "CheckBox53", "CheckBox54", "CheckBox55"};

void PaintBodies(vcl::TCanvas& canvas, const std::vector<skymap::TMinorBodyItem>& items, bool comet) {
    for (const skymap::TMinorBodyItem& b : items) {
        const int x = b.P.X, y = b.P.Y;
        canvas.TextOut(x + 8, y - 12, b.Name);
        canvas.TextOut(x + 8, y + 2, b.Magnitude);
        if (comet) {
            canvas.Ellipse(x - 4, y - 4, x + 4, y + 4);
            canvas.MoveTo(x, y - 7);
            canvas.LineTo(x + 2, y - 17);
            canvas.MoveTo(x + 3, y - 5);
            canvas.LineTo(x + 8, y - 15);
            canvas.MoveTo(x + 5, y - 4);
            canvas.LineTo(x + 13, y - 12);
        } else {
            canvas.MoveTo(x - 5, y - 5);
            canvas.LineTo(x + 5, y + 5);
            canvas.MoveTo(x + 5, y - 5);
            canvas.LineTo(x - 5, y + 5);
        }
    }
}

// The comets' places of this redraw, which the comet list was made of and the comets are
// drawn from.
std::vector<sky::TMinorBodyPlace>& CometPlaces() {
    static std::vector<sky::TMinorBodyPlace> places;
    return places;
}

void MinorBodyPen(vcl::TCanvas& canvas, int dayEntry) {
    const int32_t colour = DisplayMode == 2 ? ColourTable[dayEntry] : ThemeTextColour;
    canvas.Brush.SetStyle(vcl::bsClear);
    canvas.Pen.SetWidth(2);
    canvas.Pen.SetColor(colour);
    canvas.Font.SetColor(colour);
    canvas.Font.SetSize(8);
}

}  // namespace

void TCelvoSkyMap::DrawEphemerisTracks(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Pen.SetWidth(1);
    canvas.Font.SetName(MapFontNames[3]);
    canvas.Font.SetSize(8);
    canvas.Brush.SetColor(ThemeBackColour);
    canvas.Brush.SetStyle(vcl::bsClear);
    const int32_t colour = DisplayMode == 2 ? ColourTable[50] : ThemeTextColour;
    canvas.Pen.SetColor(colour);
    canvas.Font.SetColor(colour);
    const skymap::TTrackOptions options = skymap::TTrackOptions::FromControls();
    const sky::TSkyFrame& frame = paint.Sky.Frame;
    const skymap::TProjection projection = skymap::TProjection::Current();
    const skymap::TTrackPlacer place = [&](double ra, double dec) {
        return skymap::PlaceOnMap(frame, projection, sky::UnitFromRaDec(ra, dec));
    };
    const int slots = std::min(EphemerisTrackCount, EphemerisTrackSlots);
    for (int j = 1; j <= slots; ++j) {
        if (!controls::IsChecked(TrackBoxes[j])) continue;
        const skymap::TTrackDrawing d = skymap::ComputeTrack(EphemerisTrack[j], options, place);
        for (const auto& [a, b] : d.Lines) {
            canvas.MoveTo(a.X, a.Y);
            canvas.LineTo(b.X, b.Y);
        }
        for (const TMapPoint& p : d.Marks) canvas.Ellipse(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
        for (const skymap::TTrackText& t : d.Labels) canvas.TextOut(t.At.X, t.At.Y, t.Text);
    }
}

// The asteroid layer's draw (a row of the table of map layers).
void DrawAsteroids(skymap::TLayerPaint& p) {
    const std::vector<skymap::TMinorBodyItem> items = skymap::ComputeAsteroidLayer(p.Sky, p.Pick);
    MinorBodyPen(p.Canvas, 22);
    PaintBodies(p.Canvas, items, false);
}

void TCelvoSkyMap::FillCometList(skymap::TLayerPaint& paint) {
    std::vector<sky::TMinorBodyPlace>& places = CometPlaces();
    places = skymap::ComputeCometPlaces(paint.Sky);
    // The list holds the magnitudes and names of the comets placed: made again only when
    // those change (the same instant redrawn keeps them).
    std::vector<double> key{static_cast<double>(CometElementsGeneration())};
    for (const sky::TMinorBodyPlace& p : places) key.push_back(p.Positioned ? p.Magnitude : 1e300);
    if (cometListShown_ && key == cometListKey_) return;
    cometListKey_ = std::move(key);
    std::vector<std::string> lines = skymap::CometListLines(places);
    // The list is set again only when its lines change, so a selection stays put.
    if (cometListShown_ && lines == cometListLines_) return;
    cometListLines_ = std::move(lines);
    cometListShown_ = true;
    controls::SetLines("ListBox18", cometListLines_);
}

// The comet layer's draw (a row of the table of map layers), from the places of this
// redraw's comet list.
void DrawComets(skymap::TLayerPaint& p) {
    const std::vector<skymap::TMinorBodyItem> items = skymap::ComputeCometLayer(p.Sky, CometPlaces(), p.Pick);
    MinorBodyPen(p.Canvas, 23);
    PaintBodies(p.Canvas, items, true);
}

void TCelvoSkyMap::DrawNightVisibilityTrack(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    const std::string widest = "00:00";
    for (const skymap::TNightVisibilityMark& m :
         skymap::ComputeNightVisibilityTrack(canvas.TextWidth(widest), canvas.TextHeight(widest))) {
        canvas.Brush.SetStyle(vcl::bsClear);
        canvas.Brush.SetColor(ThemeBackColour);
        if (DisplayMode == 2) {
            canvas.Pen.SetColor(ColourTable[41]);
            canvas.Font.SetColor(ColourTable[41]);
            canvas.Brush.SetColor(ColourTable[25]);
            ThemeBackColour = ColourTable[25];
        }
        canvas.Ellipse(m.P.X - 3, m.P.Y - 3, m.P.X + 3, m.P.Y + 3);
        if (m.Labelled)
            canvas.TextOut(m.P.X - skymap::NightVisibilityCaptionLeft, m.P.Y + skymap::NightVisibilityCaptionDown, m.Time);
    }
}
