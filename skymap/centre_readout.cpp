// The centre readout, clock captions, the Sun and Moon altitude gauge and the closing
// status texts of the map.
#include <algorithm>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/controls.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "skymap/model/captions.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/status_texts.h"
#include "skymap/model/view.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"
#include "vcl/runtime/numtext.h"

namespace {

std::string FormattedAngle(long double value) {
    AngleToFormat = value;
    Astro()->Button6Click();
    return AngleText;
}

}  // namespace

void TCelvoSkyMap::ShowCentreReadout(skymap::TLayerPaint& paint) {
    TControls& c = Controls();
    ObjectRA = CentreRA;
    ObjectDec = CentreDec;
    PlaceObjectIn(paint.Sky.Frame);
    // The notice of a GoTo target below the horizon gives the target's own place under its
    // altitude and azimuth, not that of the horizon point the view looks at.
    const bool target = skymap::BelowHorizonTarget.Active == 1;
    const long double dec = target ? skymap::BelowHorizonTarget.DecDegrees : CentreDec;
    const long double ra = target ? skymap::BelowHorizonTarget.RaHours : CentreRA;
    const skymap::TCentreReadout r =
        skymap::CentreReadout(ObjectAltitude, ObjectAzimuth, FormattedAngle(dec), FormattedAngle(ra), UiLanguage);
    c.SetText("Label28", r.Altitude);
    c.SetText("Label29", r.Azimuth);
    c.SetText("Label18", r.Declination);
    c.SetText("Label19", r.RightAscension);
    const long double jd = paint.Sky.Instant().UT;
    MidnightJD = vcl::Int(jd + 0.5L) - 0.5L;
    c.SetText("Label27", "JD " + vcl::NumberInLanguage(vcl::FixedStr(jd, 0, 5), UiLanguage == "english"));
    // The GoTo panel's "ALWAYS IN THE CENTRE" switch shows the tracking in force, however it
    // was turned on or off (a planet icon, a list's double click, a turn of the view).
    const std::string tracking = TrackTarget == 1 ? "1" : "0";
    if (c.GetText("Panel120") != tracking) c.SetText("Panel120", tracking);
    skymap::ShowInstantCaptions();
}

void TCelvoSkyMap::ShowCentreInformation(skymap::TLayerPaint& /*paint*/) { skymap::ShowCentreCaptions(); }

void TCelvoSkyMap::DrawAltitudeGauge(skymap::TLayerPaint& paint) {
    vcl::TCanvas& canvas = MapCanvas();
    const long double elongation = skymap::GaugeMoonElongation(paint.Sky.Frame);
    skymap::TAltitudeGauge g =
        skymap::AltitudeGauge(window_.ClientHeight(), DrawnSunAltitude, DrawnMoonAltitude, elongation,
                              paint.Sky.Instant().UT, DisplayMode == 2, PrinterColoursActive == 1, UiLanguage);
    // The column of tiles along the left edge (GoTo down to FUNKCJE) stands over the map for
    // good: on a window too low for the gauge to stay clear of it below, the gauge moves right
    // of it. What opens over the map (the navigation panel with the anchor line below it, the
    // date form, the coordinates the column's tile slides out, FUNKCJE's extra tiles beside
    // the column) leaves the gauge at its place, where it is again when they close.
    canvas.Font.SetSize(8);
    const int textWidth = std::max(canvas.TextWidth(g.SunText), canvas.TextWidth(g.MoonText)) + 4;
    const int gaugeWidth = std::max(26, textWidth), gaugeHeight = 272;
    static const char* const columnTiles[] = {"Panel280", "Panel297", "Panel278", "Panel143",
                                              "Panel279", "Panel281", "Panel277", "Panel300"};
    const auto leftColumn = [](const vcl::TControl& c) {
        return std::any_of(std::begin(columnTiles), std::end(columnTiles),
                           [&c](const char* tile) { return c.Name == tile; });
    };
    int x0 = g.X0;
    for (int round = 0; round < 4; ++round) {
        int moved = x0;
        for (const vcl::TControl* c : window_.Controls()) {
            if (!c->Visible() || c->Left() + c->Width() <= 0 || !leftColumn(*c)) continue;
            const bool across = c->Left() < x0 + gaugeWidth && x0 < c->Left() + c->Width();
            const bool down = c->Top() < g.Y0 + gaugeHeight && g.Y0 < c->Top() + c->Height();
            if (across && down) moved = std::max(moved, c->Left() + c->Width() + 6);
        }
        if (moved == x0) break;
        x0 = moved;
    }
    skymap::MapFurniture().push_back({"altitude gauge", x0, g.Y0, gaugeWidth, gaugeHeight});
    const int dx = x0 - g.X0;
    g.X0 += dx;
    g.SunX += dx;
    g.MoonX += dx;
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Pen.SetWidth(1);
    canvas.Pen.SetColor(g.PenColour);
    canvas.Brush.SetStyle(vcl::bsSolid);
    canvas.Brush.SetColor(g.UpperBrush);
    canvas.Rectangle(g.X0, g.Y0, g.X0 + 25, g.Y0 + 120);
    canvas.Brush.SetColor(g.LowerBrush);
    canvas.Rectangle(g.X0, g.Y0 + 119, g.X0 + 25, g.Y0 + 240);
    for (int k : {0, 40, 80, 119, 159, 199, 239}) {
        canvas.MoveTo(g.X0, g.Y0 + k);
        canvas.LineTo(g.X0 + 25, g.Y0 + k);
    }
    canvas.Font.SetSize(8);
    canvas.Font.SetColor(g.FontColour);
    canvas.Brush.SetStyle(vcl::bsClear);
    canvas.TextOut(g.X0 + 2, g.Y0 + 244, g.SunText);
    canvas.TextOut(g.X0 + 2, g.Y0 + 258, g.MoonText);
    canvas.Pen.SetStyle(vcl::psClear);
    canvas.Brush.SetStyle(vcl::bsSolid);
    canvas.Brush.SetColor(g.SunColour);
    canvas.Ellipse(g.SunX - 10, g.SunY - 10, g.SunX + 10, g.SunY + 10);
    canvas.Brush.SetColor(g.MoonColour);
    canvas.Ellipse(g.MoonX - 10, g.MoonY - 10, g.MoonX + 10, g.MoonY + 10);
    canvas.Pen.SetStyle(vcl::psSolid);
    canvas.Brush.SetStyle(vcl::bsClear);
}

void TCelvoSkyMap::DrawClosingTexts(skymap::TLayerPaint& /*paint*/) {
    vcl::TCanvas& canvas = MapCanvas();
    const bool day = DisplayMode == 2, english = UiLanguage == "english";
    canvas.Font.SetColor(day ? 0xFFFFFF : 0x0044BB);
    canvas.Font.SetSize(8);
    canvas.Brush.SetStyle(vcl::bsClear);
    SkyStatusText = skymap::SkyStatusMessage(DrawnSunAltitude, DrawnSunAzimuth, ObserverLatitude, SunDec, UiLanguage);
    const std::string line = skymap::SkyStatusLine(SkyStatusText, UiLanguage);
    // The lines stand 15 pixels apart above the footer line.
    const int footer = FooterTop();
    auto text = [&](const char* name, int top, const std::string& t) {
        canvas.TextOut(10, top, t);
        if (!t.empty()) skymap::MapFurniture().push_back({name, 10, top, canvas.TextWidth(t), canvas.TextHeight(t)});
    };
    if (!line.empty()) text("sky status line", footer - 15, line);
    if (day && AlwaysNightSky == 1) text("real-sky note", footer - 30, english ? "Real Sky is OFF" : "Wyłączony realizm nieba");
    canvas.Font.SetSize(8);
    canvas.Font.SetColor(day ? 0x3388EE : 0x1166AA);
    text("eclipse line", footer - 45, EclipseStatusText);
}
