// Objects of the user list: a diamond and a label for each one at the horizon or above.
// The list is saved to "./user_list.txt" only when it differs from what was written last.
#include "skymap/model/user_objects.h"

#include "core/window_globals.h"
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/control_lines.h"
#include "state/theme.h"
#include "state/user_list.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawUserObjects(skymap::TLayerPaint& paint) {
    const std::vector<std::string> lines = controls::GetLines("ListBox11");
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Brush.SetStyle(vcl::bsClear);
    const int32_t colour = DisplayMode == 2 ? ColourTable[20] : ThemeTextColour;
    canvas.Pen.SetColor(colour);
    canvas.Font.SetColor(colour);
    canvas.Font.SetSize(8);
    canvas.Pen.SetWidth(2);
    const bool english = UiLanguage == "english";
    for (const skymap::TUserObjectMark& m : skymap::ComputeUserObjectLayer(paint.Sky, lines)) {
        const std::vector<TMapPoint> corners = skymap::UserObjectDiamond(m.P);
        canvas.MoveTo(corners.front().X, corners.front().Y);
        for (size_t k = 1; k < corners.size(); ++k) canvas.LineTo(corners[k].X, corners[k].Y);
        canvas.TextOut(m.P.X + 6, m.P.Y - 25, userlist::ShownLine(m.Label, english));
    }
    canvas.Pen.SetWidth(1);
    userlist::SaveUserListIfChanged(lines);
}
