// The star-name layer: the proper name beside each bright star the star layer draws, written
// between the star's catalogue labels and its disc (the table's stage WithEachBrightStar).
#include "core/window_globals.h"
#include "skymap/layer_paint.h"
#include "skymap/model/star_names.h"
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/theme.h"
#include "state/view_settings.h"

void DrawStarName(skymap::TLayerPaint& p) {
    const skymap::TPaintedStar& star = *p.Star;
    const skymap::TStarNameCaption caption =
        skymap::StarNameCaption(star.Line, star.Magnitude, MapScale, StarNameMode, LimitMagnitudes.StarNames, UiLanguage);
    if (!caption.Spot.Drawn) return;
    vcl::TCanvas& canvas = p.Canvas;
    // The map's second font (Arial when none is chosen); by day the name colour of the table.
    canvas.Font.SetName(MapFontNames[2].empty() ? std::string("Arial") : MapFontNames[2]);
    canvas.Font.SetSize(8);
    canvas.Font.SetColor(DisplayMode == 2 ? ColourTable[2] : ThemeTextColour);
    canvas.Brush.SetStyle(vcl::bsClear);
    if (!caption.Text.empty()) canvas.TextOut(star.P.X + caption.Spot.Dx, star.P.Y + caption.Spot.Dy, caption.Text);
}
