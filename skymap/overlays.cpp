// Overlays of the map: the distance line, sky-picture markers, the centre cross or the
// information box, the field-of-view circles and the camera frame.
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/horizontal.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "skymap/model/overlays.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"
#include "vcl/runtime/numtext.h"
#include "core/window_globals.h"

namespace {

void Line(vcl::TCanvas& canvas, const skymap::TOverlaySegment& s) {
    canvas.MoveTo(s.From.X, s.From.Y);
    canvas.LineTo(s.To.X, s.To.Y);
}

// Mode 2 takes the numbered entry of the colour table; every other mode takes the theme colour the
// caller passes.
int32_t DayOr(int32_t entry, int32_t nightColour) { return DisplayMode == 2 ? ColourTable[entry] : nightColour; }

}  // namespace

// The captions are refreshed even when the line itself is skipped. DrawLayers calls this for any
// nonzero On, but the line and the switch-off caption need exactly 1.
void TCelvoSkyMap::DrawDistanceLine(skymap::TLayerPaint& /*paint*/) {
    TControls& c = Controls();
    vcl::TCanvas& canvas = MapCanvas();
    const bool english = UiLanguage == "english";
    c.SetText("Label46", english ? "Angular distance" : "Odległość kątowa");
    c.SetText("Label166", DistanceMeasuring.On == 1
                              ? (english ? "Switch distance measuring off" : "Wyłącz liczenie odległości")
                              : " ");
    if (DistanceMeasuring.On == 1 && DistanceMeasuring.Skip == 0) {
        canvas.Brush.SetStyle(vcl::bsClear);
        canvas.Pen.SetStyle(vcl::psSolid);
        canvas.Pen.SetWidth(2);
        canvas.Pen.SetColor(0x0033CC);
        canvas.MoveTo(MapCentreX, MapCentreY);
        // The casts drop the fraction, so 10.9 is drawn at 10, while the text position below is
        // worked out from the unrounded point.
        canvas.LineTo(static_cast<int>(DistancePoint.X), static_cast<int>(DistancePoint.Y));
        canvas.Font.SetColor(0x0033CC);
        canvas.Font.SetSize(12);
        const TMapPoint at = skymap::DistanceTextPoint(MapCentreX, MapCentreY, DistancePoint.X, DistancePoint.Y);
        canvas.TextOut(at.X, at.Y, c.GetText("Label108"));
        // Later layers draw on the same canvas, so the larger font and the wider pen are put back.
        canvas.Font.SetSize(10);
        canvas.Pen.SetWidth(1);
    }
    // Skip holds back the line for one drawing only: it is cleared here whether or not the line
    // was drawn.
    DistanceMeasuring.Skip = 0;
}

void TCelvoSkyMap::DrawPictureMarkers(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    const sky::TSkyFrame& frame = paint.Sky.Frame;
    const skymap::TProjection projection = skymap::TProjection::Current();
    canvas.Pen.SetWidth(3);
    canvas.Pen.SetColor(DayOr(53, ThemeAccentColour));
    canvas.Brush.SetStyle(vcl::bsClear);
    // Photo frames are counted from 1; entry 0 is not read.
    for (int32_t k = 1; k <= SkyPhotoCount; ++k) {
        const TSkyPhotoFrame& photo = SkyPhotoFrames[k];
        const skymap::TPlacedPoint p =
            skymap::PlaceOnMap(frame, projection, sky::UnitFromRaDec(photo.CentreRA, photo.CentreDec));
        const int32_t r = skymap::PictureMarkerRadius(MapScale, photo.HalfHeight);
        // The altitude is tested at the photo's centre alone: a circle centred just above the
        // horizon is drawn whole, and one centred exactly on it is left out.
        if (p.Altitude > 0) canvas.Ellipse(p.P.X - r, p.P.Y - r, p.P.X + r, p.P.Y + r);
    }
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawCentreCross(skymap::TLayerPaint& /*paint*/) {
    TControls& c = Controls();
    // DrawLayers lets any nonzero CrossMode through, so values other than 1 and 2 are turned away
    // here, as is every cross while Panel126 is open.
    if (c.IsVisible("Panel126") || (CrossMode != 1 && CrossMode != 2)) return;
    vcl::TCanvas& canvas = MapCanvas();
    const int32_t cx = window_.ClientWidth() / 2, cy = window_.ClientHeight() / 2;
    canvas.Brush.SetStyle(vcl::bsClear);
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetWidth(2);
    if (CrossMode == 2) {
        canvas.Pen.SetColor(DayOr(45, ThemeAccentColour));
        canvas.Font.SetColor(ThemeDimColour);
        for (const skymap::TOverlaySegment& s : skymap::GapCross(cx, cy)) Line(canvas, s);
    } else {
        const int32_t b = vcl::StrToInt(c.GetText("Edit17"));  // not a number: the conversion error
        // NearPick uses this as a strict limit on both axes: with 20, an object 19 pixels from the
        // pick point counts and one 20 pixels away does not. The star layers run before this one,
        // so a size newly typed in Edit17 reaches NearPick only after they have drawn. Text that
        // fails to convert leaves the old size in force.
        InfoBoxSize = b;
        canvas.Pen.SetColor(DayOr(45, ThemeDimColour));
        canvas.Font.SetColor(DayOr(45, ThemeDimColour));
        canvas.Font.SetName(MapFontNames[2]);
        for (const skymap::TOverlaySegment& s : skymap::InfoBox(cx, cy, b)) Line(canvas, s);
        canvas.Font.SetSize(8);
        // The language captions sit just inside cy - b and cy + b: with cy 300 and b 50 their tops
        // are at 251 and 335.
        canvas.TextOut(cx - 10, cy - b + 1, "POL");
        canvas.TextOut(cx - 10, cy + b - 15, "ENG");
    }
    // Both branches changed the pen and font colours and the pen width; the layers that follow get
    // the theme's text colour and a thin pen again.
    canvas.Pen.SetWidth(1);
    canvas.Pen.SetColor(ThemeTextColour);
    canvas.Font.SetColor(ThemeTextColour);
}

void TCelvoSkyMap::DrawFovCircles(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    const int32_t cx = window_.ClientWidth() / 2, cy = window_.ClientHeight() / 2;
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetWidth(1);
    canvas.Pen.SetColor(DayOr(44, ThemeDimColour));
    canvas.Brush.SetStyle(vcl::bsClear);
    // Declared outside the loop because the cross hair below needs the radius left by the last
    // pass.
    int32_t r = 0;
    for (int i = 1; i <= 3; ++i) {
        r = skymap::FovCircleRadius(FovCircleArcmin[i], MapScale);
        canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
    if (FovCrossHair == 1) {
        // The arms span the third circle, whatever the sizes of the other two.
        canvas.MoveTo(cx, cy - r);
        canvas.LineTo(cx, cy + r);
        canvas.MoveTo(cx - r, cy);
        canvas.LineTo(cx + r, cy);
    }
}

void TCelvoSkyMap::DrawCameraFrame(skymap::TLayerPaint& paint) {
    if (!skymap::CameraFrameDrawn(NightVisObjMode, CentreDec)) return;
    vcl::TCanvas& canvas = MapCanvas();
    const sky::TSkyFrame& frame = paint.Sky.Frame;
    const skymap::TProjection projection = skymap::TProjection::Current();
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetWidth(2);
    canvas.Pen.SetColor(DayOr(44, ThemeDimColour));
    // The outline is worked out on the sky about the view's centre and projected point by point,
    // so it follows the map's own geometry instead of being a fixed rectangle on the screen.
    const auto points =
        skymap::CameraFramePoints(CentreRA, CentreDec, CcdFrame.FrameWidth, CcdFrame.FrameHeight, CcdFrame.Angle);
    std::vector<vcl::TPoint> outline;
    for (const skymap::TSkyPoint& s : points) {
        // Through the map's own projection, turned with the map when it is upside down.
        const TMapPoint p = skymap::PlaceOnMap(frame, projection, sky::UnitFromRaDec(s.RaHours, s.DecDegrees)).P;
        outline.push_back({p.X, p.Y});
    }
    // Polyline does not join its ends, so the first point is repeated to close the frame. This
    // relies on CameraFramePoints giving at least one point, as front() needs a non-empty vector.
    outline.push_back(outline.front());
    canvas.Polyline(outline);
    canvas.Pen.SetColor(ThemeBackColour);
    canvas.Pen.SetWidth(1);
}

void TCelvoSkyMap::DrawBelowHorizonMark(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    // While such a target is in view the view looks at altitude 0, so the window's centre stands
    // for the horizon and the arrow starts 6 pixels below it.
    const int32_t cx = window_.ClientWidth() / 2, cy = window_.ClientHeight() / 2;
    canvas.Brush.SetStyle(vcl::bsClear);
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetWidth(2);
    canvas.Pen.SetColor(DayOr(45, ThemeAccentColour));
    // The arrow from the horizon down towards the target, with its altitude beside it.
    canvas.MoveTo(cx, cy + 6);
    canvas.LineTo(cx, cy + 40);
    canvas.MoveTo(cx - 8, cy + 30);
    // The left barb ends at the tip, and the right one continues from there without another
    // MoveTo.
    canvas.LineTo(cx, cy + 40);
    canvas.LineTo(cx + 8, cy + 30);
    canvas.Pen.SetWidth(1);
    canvas.Font.SetColor(DayOr(45, ThemeAccentColour));
    canvas.Font.SetSize(9);
    // Left of the arrow: at its right the view arrow's "AZY =" stands just below the horizon.
    const std::string altitude =
        vcl::NumberInLanguage(vcl::FixedStr(skymap::BelowHorizonTarget.Altitude, 0, 1), UiLanguage == "english") + "°";
    // Aligned on its right edge 12 pixels left of the shaft, which leaves 4 clear of the
    // arrowhead's 8: a text 30 pixels wide starts at cx - 42. The font size has to be set before
    // TextWidth measures.
    canvas.TextOut(cx - 12 - canvas.TextWidth(altitude), cy + 24, altitude);
}
