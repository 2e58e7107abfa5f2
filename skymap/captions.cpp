// Date captions and the footer status line of the map, and the window caption.
#include <algorithm>

#include "state/theme.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/controls.h"
#include "state/sites.h"
#include "skymap/model/status_texts.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

int TCelvoSkyMap::FooterTop() {
    const int height = window_.ClientHeight();
    const vcl::TControl* bar = FindMapControl("Panel1");
    const int barTop = bar && bar->Visible() ? bar->Top() : height;
    return std::min(height - 35, barTop - MapCanvas().TextHeight("Ag") - 1);
}

void TCelvoSkyMap::DrawDateCaptionsAndFooter(skymap::TLayerPaint& /*paint*/) {
    TControls& c = Controls();
    // The date captions were renewed by this redraw's clock step, so the footer shows the
    // new date at once.
    const std::string status = skymap::FooterStatusLine(c.GetText("Label217"), c.GetText("Label218"),
                                                        c.GetText("Label40"), SummerTime, UiLanguage);
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Font.SetName("Arial");
    canvas.Font.SetColor(ThemeTextColour);
    canvas.Font.SetSize(8);
    canvas.Brush.SetColor(ThemeBackColour);
    canvas.Pen.SetColor(ThemeTextColour);
    c.SetText("Label591", status);
    const std::string footer = SiteDescription + ":  " + status;
    const int top = FooterTop();
    canvas.TextOut(10, top, footer);
    skymap::MapFurniture().push_back({"footer line", 10, top, canvas.TextWidth(footer), canvas.TextHeight(footer)});
    c.SetText("Label168", status);
    const std::string caption = skymap::WindowCaption(UiLanguage);
    window_.SetCaption(caption);
    c.SetText("Label252", caption);
    canvas.Font.SetSize(10);
}
