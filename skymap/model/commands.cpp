#include "skymap/model/commands.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/commands.h"
#include "state/sites.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/text_catalogues.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/limits.h"
#include "skymap/model/night_visibility.h"
#include "core/celvo_astro.h"
#include "skymap/model/view.h"
#include "state/display_switches.h"
#include "state/map_layers.h"
#include "state/main_window_state.h"
#include "state/night_visibility_track.h"
#include "state/satellite_events.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "core/window_globals.h"

using namespace skymap;

// --- navigation ------------------------------------------------------------------------

void TSkyMapCommands::Label169Click() {
    TurnViewLeft(MapClientHeight());
    RequestRedraw();
}

void TSkyMapCommands::Label170Click() {
    TurnViewRight(MapClientHeight());
    RequestRedraw();
}

void TSkyMapCommands::Button35Click() {
    RaiseView(MapClientHeight());
    RequestRedraw();
}

void TSkyMapCommands::Button36Click() {
    LowerView(MapClientHeight());
    RequestRedraw();
}

void TSkyMapCommands::Label171Click() {
    ShowBaseView();
    RequestRedraw();
}

void TSkyMapCommands::Label32Click() {
    FaceCompassPoint(90.001L);
    RequestRedraw();
}

void TSkyMapCommands::Label33Click() {
    FaceCompassPoint(270.0L);
    RequestRedraw();
}

void TSkyMapCommands::Label34Click() {
    FaceCompassPoint(180.0L);
    RequestRedraw();
}

void TSkyMapCommands::Label35Click() {
    FaceCompassPoint(0.0L);
    RequestRedraw();
}

void TSkyMapCommands::Button41Click() {
    FaceDiagonal(45.0L);
    RequestRedraw();
}

void TSkyMapCommands::Button42Click() {
    FaceDiagonal(-45.0L);
    RequestRedraw();
}

void TSkyMapCommands::Button43Click() {
    FaceDiagonal(-135.0L);
    RequestRedraw();
}

void TSkyMapCommands::Button44Click() {
    FaceDiagonal(135.0L);
    RequestRedraw();
}

// --- display switches --------------------------------------------------------------------

bool TSkyMapCommands::LayerCommand(const std::string& control) {
    TMapLayer* layer = MapLayerOfCommand(control);
    if (!layer) return false;
    SwitchMapLayer(*layer);
    RequestRedraw();
    return true;
}

void TSkyMapCommands::FlipAndRedraw(int& flag) {
    Flip(flag);
    RequestRedraw();
}

void TSkyMapCommands::CycleAndRedraw(int& flag) {
    Cycle(flag);
    RequestRedraw();
}

void TSkyMapCommands::Label13Click() { LayerCommand("Label13"); }
void TSkyMapCommands::Label14Click() { LayerCommand("Label14"); }
void TSkyMapCommands::Label15Click() { FlipAndRedraw(ShowDescriptions); }
void TSkyMapCommands::Label16Click() { FlipAndRedraw(ShowFovCircles); }
void TSkyMapCommands::Label31Click() { FlipAndRedraw(ShowEcliptic); }
void TSkyMapCommands::Label47Click() { LayerCommand("Label47"); }
void TSkyMapCommands::Label48Click() { LayerCommand("Label48"); }
void TSkyMapCommands::Label52Click() { FlipAndRedraw(ShowFlamsteed); }
void TSkyMapCommands::Label64Click() { LayerCommand("Label64"); }
void TSkyMapCommands::Label97Click() { LayerCommand("Label97"); }
void TSkyMapCommands::Label142Click() { FlipAndRedraw(ShowPlanets); }
void TSkyMapCommands::Label191Click() { FlipAndRedraw(ShowUserObjects); }
void TSkyMapCommands::Label192Click() { FlipAndRedraw(ShowConstellationLines); }
void TSkyMapCommands::Label237Click() { FlipAndRedraw(ShowBigAsterisms); }
void TSkyMapCommands::Label238Click() { LayerCommand("Label238"); }
void TSkyMapCommands::Image13Click() { FlipAndRedraw(ShowFlamsteed); }
void TSkyMapCommands::Image14Click() { LayerCommand("Image14"); }
void TSkyMapCommands::Image15Click() { LayerCommand("Image15"); }
void TSkyMapCommands::Image16Click() { LayerCommand("Image16"); }
void TSkyMapCommands::Image17Click() { LayerCommand("Image17"); }
void TSkyMapCommands::Image18Click() { LayerCommand("Image18"); }
void TSkyMapCommands::Image19Click() { LayerCommand("Image19"); }
void TSkyMapCommands::Image22Click() { FlipAndRedraw(ShowBigAsterisms); }
void TSkyMapCommands::Image25Click() { LayerCommand("Image25"); }
void TSkyMapCommands::Image62Click() { LayerCommand("Image62"); }
void TSkyMapCommands::Image72Click() { LayerCommand("Image72"); }
void TSkyMapCommands::Image73Click() { LayerCommand("Image73"); }
void TSkyMapCommands::Image81Click() { FlipAndRedraw(ShowLayer73); }
void TSkyMapCommands::Image101Click() { FlipAndRedraw(ShowConstellationBoundaries); }
void TSkyMapCommands::Image104Click() { FlipAndRedraw(ShowDeepStarLabels); }
void TSkyMapCommands::Image105Click() { FlipAndRedraw(ShowImageMarkers); }
void TSkyMapCommands::Image115Click() { LayerCommand("Image115"); }
void TSkyMapCommands::Image264Click() { FlipAndRedraw(ShowMeteorShowers); }
void TSkyMapCommands::Image280Click() { LayerCommand("Image280"); }
void TSkyMapCommands::Image281Click() { LayerCommand("Image281"); }
void TSkyMapCommands::Image286Click() { LayerCommand("Image286"); }
void TSkyMapCommands::Image320Click() { LayerCommand("Image320"); }
void TSkyMapCommands::Image330Click() { FlipAndRedraw(IridiumFlare.Show); }

void TSkyMapCommands::Label10Click() {
    Cycle(GridMode);
    controls::SetChecked("CheckBox1", GridMode != 0);
    RequestRedraw();
}
void TSkyMapCommands::Label11Click() { CycleAndRedraw(BayerMode); }
void TSkyMapCommands::Label12Click() { CycleAndRedraw(ConstellationNameMode); }
void TSkyMapCommands::Label30Click() { CycleAndRedraw(HorizonMode); }
void TSkyMapCommands::Label51Click() { LayerCommand("Label51"); }
void TSkyMapCommands::Label60Click() { LayerCommand("Label60"); }
void TSkyMapCommands::Label61Click() { LayerCommand("Label61"); }
void TSkyMapCommands::Image10Click() { CycleAndRedraw(ConstellationNameMode); }
void TSkyMapCommands::Image11Click() { LayerCommand("Image11"); }
void TSkyMapCommands::Image12Click() { CycleAndRedraw(BayerMode); }
void TSkyMapCommands::Image23Click() { LayerCommand("Image23"); }
void TSkyMapCommands::Image24Click() { LayerCommand("Image24"); }

void TSkyMapCommands::Label9Click() {
    CrossMode = CrossMode != 0 ? 0 : 2;
    RequestRedraw();
}

void TSkyMapCommands::Label3Click() {
    Flip(ShowStarsTo12);
    controls::SetText("Label3", ShowStarsTo12 == 0 ? "10 mag" : "13 mag");
    RequestRedraw();
}

void TSkyMapCommands::Image60Click() {
    if (MapScale > 12000) Flip(ShowStarsTo12);
    RequestRedraw();
}

void TSkyMapCommands::Image83Click() {
    Flip(TrackTarget);
    controls::SetText("Panel120", TrackTarget == 1 ? "1" : "0");
    RequestRedraw();
}

void TSkyMapCommands::Label186Click() {
    ViewAzimuth = static_cast<long double>(SiteHomeAzimuth) + 90.0L;
    // The map centre is the point the view now looks at: the scans and look-ups of the
    // centre take that point, not the one the view looked at before it turned.
    skymap::RecomputeViewCentre(skymap::StepPoleGuard);
    Flip(ShowBuildings);
    RequestRedraw();
}

namespace {

// The room of the map the marks of the night visibility keep to, read from the panels that
// stand over the map while the mode is on: under the top bar, above the command bar and the
// return notice (which the redraw shows where the layout put it, just above the bar), and
// between the column of tiles at the left edge and the graphs tile, the icon bar, the objects
// tile and the stopwatch at the right. A side none of whose panels exists keeps the fallback
// room's edge; a panel hidden or out of the client area does not narrow the room.
skymap::TNightVisibilityRoom NightVisibilityRoom(int width, int height) {
    constexpr int Gap = 4;  // between a mark and a panel
    const skymap::TNightVisibilityRoom fallback = skymap::FallbackNightVisibilityRoom(width, height);
    struct TSide {
        std::vector<const char*> Panels;
        int Fallback, Edge;
        bool Found = false;
        int At = 0;
    };
    TSide top{{"Panel140"}, fallback.Top, 0};
    TSide bottom{{"Panel1", "Panel121"}, fallback.Bottom, height};
    TSide left{{"Panel280", "Panel297", "Panel278", "Panel143", "Panel279", "Panel281", "Panel277", "Panel300"},
               fallback.Left, 0};
    TSide right{{"Panel276", "Panel275", "Panel139", "Panel14"}, fallback.Right, width};
    for (TSide* side : {&top, &bottom, &left, &right}) {
        side->At = side->Edge;
        for (const char* name : side->Panels) {
            const TControlBox b = controls::GetBounds(name);
            if (b.Width <= 0 || b.Height <= 0) continue;
            side->Found = true;
            // The notice is hidden until the redraw that follows the switch shows it.
            const bool shown = controls::IsVisible(name) || std::string_view(name) == "Panel121";
            const bool inClient = b.Left < width && b.Right() > 0 && b.Top < height && b.Bottom() > 0;
            if (!shown || !inClient) continue;
            if (side == &top) side->At = std::max(side->At, b.Bottom());
            if (side == &bottom) side->At = std::min(side->At, b.Top);
            if (side == &left) side->At = std::max(side->At, b.Right());
            if (side == &right) side->At = std::min(side->At, b.Left);
        }
    }
    const auto edge = [](const TSide& side, int inward) { return side.Found ? side.At + inward * Gap : side.Fallback; };
    skymap::TNightVisibilityRoom room{edge(left, 1), edge(top, 1), edge(right, -1), edge(bottom, -1)};
    return room.Empty() ? fallback : room;
}

}  // namespace

void TSkyMapCommands::Image70Click() {
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    skymap::SwitchNightVisibility();
    ViewAzimuth = static_cast<long double>(SiteHomeAzimuth) + 90.0L;
    Flip(ShowBuildings);
    // Switched on, the view turns to the object's track (facing the site's home direction
    // could leave a northern object and all its marks behind the viewer) and shows all its
    // marks, zoomed out where the track would not fit at the user's scale. Switched off, the
    // view faces the site's direction again with the altitude, scale and turn it had before.
    skymap::TNightVisibilityView view;
    const skymap::TNightVisibilityMap onMap{MapClientWidth(), MapClientHeight(), MapScale, UpsideDownMap == 1,
                                            NightVisibilityRoom(MapClientWidth(), MapClientHeight())};
    if (NightVisObjMode == 1 && skymap::NightVisibilityView(NightVisibilityTrack, NightVisibilityCount, onMap, view)) {
        viewBeforeNightMode_ = {true, ViewAltitude, MapScale, UpsideDownMap};
        ViewAzimuth = view.ViewAzimuth;
        ViewAltitude = view.ViewAltitude;
        MapScale = view.Scale;
        UpsideDownMap = view.UpsideDown ? 1 : 0;
    }
    if (NightVisObjMode == 0 && viewBeforeNightMode_.Saved) {
        ViewAltitude = viewBeforeNightMode_.Altitude;
        MapScale = viewBeforeNightMode_.Scale;
        UpsideDownMap = viewBeforeNightMode_.UpsideDown;
        viewBeforeNightMode_.Saved = false;
    }
    // Switched off, by the notice or by the icon and tile that switched it on, the clock
    // panels and the centre's readouts the mode hid come back.
    if (NightVisObjMode == 0) {
        // Back on the map the centre is the point the view looks at again, no longer the
        // object whose night was sampled.
        skymap::RecomputeViewCentre(skymap::StepPoleGuard);
        for (const char* p : {"Panel282", "Panel273"}) controls::SetVisible(p, true);
        for (const char* p : {"Panel461", "Panel462"}) controls::SetVisible(p, CentreReadOutsFit == 1);
        // The photo button only where the redraw itself shows it: a photo for the centre, day mode.
        controls::SetVisible("Panel364", SkyPhotoAvailable == 1 && DisplayMode == 2);
    }
    RequestRedraw();
}

void TSkyMapCommands::Panel121Click() { Image70Click(); }

void TSkyMapCommands::Label163Click() {
    const bool visible = !controls::IsVisible("Panel11");
    controls::SetVisible("Panel11", visible);
    if (visible) {
        DistanceMeasuring.On = 1;
        CrossMode = 2;
        DistanceMeasuring.Skip = 1;
    } else {
        DistanceMeasuring.On = 0;
        DistanceMeasuring.Skip = 0;
    }
    RequestRedraw();
}

void TSkyMapCommands::Image57Click() {
    SpareOverlayFlag = SpareOverlayFlag == 1 ? 0 : 1;
    controls::SetColour("Shape10", SpareOverlayFlag == 1 ? 34901 : 69);
}

void TSkyMapCommands::Image9Click() { RequestRedraw(); }
void TSkyMapCommands::Image28Click() { Label10Click(); }
void TSkyMapCommands::Image29Click() { Label30Click(); }
void TSkyMapCommands::Image31Click() { Label163Click(); }
void TSkyMapCommands::Image32Click() { Label9Click(); }
void TSkyMapCommands::Image33Click() {
    Label16Click();
    controls::SetVisible("Panel339", false);
}
void TSkyMapCommands::Image34Click() { Label191Click(); }
void TSkyMapCommands::Image36Click() { Label186Click(); }
void TSkyMapCommands::Image37Click() { Label31Click(); }
void TSkyMapCommands::Image51Click() { Label192Click(); }
void TSkyMapCommands::Image92Click() { Label142Click(); }

void TSkyMapCommands::Label66Click() {
    controls::SetVisible("Panel113", !controls::IsVisible("Panel113"));
    RequestRedraw();
}

void TSkyMapCommands::Image215Click() {
    controls::SetVisible("Panel113", false);
    RequestRedraw();
}

void TSkyMapCommands::Panel113Click() {
    controls::SetVisible("Panel113", false);
    SuspendPeriodicRedraw = 0;
    SetTimerEnabled(8, true);
}

void TSkyMapCommands::Panel114Click() { Panel113Click(); }

// --- limits panel ------------------------------------------------------------------------

bool TSkyMapCommands::LimitArrowClick(const std::string& image) {
    bool increase = false;
    const int row = LimitRowOfImage(image, increase);
    if (row < 0) return false;
    StepLimit(row, increase);
    RequestRedraw();
    return true;
}

bool TSkyMapCommands::DsoTypePanelClick(const std::string& panel) { return FlipDsoType(panel); }

void TSkyMapCommands::Panel393Click() {
    TakeDoubleStarFilter();
    RequestRedraw();
}

void TSkyMapCommands::Image228Click() { Panel393Click(); }

void TSkyMapCommands::VariableTypePicked(const std::string& entry) {
    controls::SetText("Edit20", entry);
    ShowTheseVariables();
    RequestRedraw();
}

void TSkyMapCommands::Edit20Change() {
    if (!controls::GetText("Edit20").empty()) return;
    ShowTheseVariables();
    RequestRedraw();
}

void TSkyMapCommands::Edit40Change() { controls::SetText("Label216", controls::GetText("Edit40")); }

void TSkyMapCommands::Label67Click() {
    ClearAllLayers();
    RequestRedraw();
}

namespace {
// The panels opened in the notice's row: GoTo's at the top right (the GoTo panel, its search
// panels, its reference panels and the descriptions beside them), and the centred object's
// rise, transit and set jumps, which open at the notice's own place.
constexpr const char* kPanelsInTheRow[] = {"Panel317", "Panel324", "Panel325", "Panel327", "Panel329",
                                           "Panel330", "Panel331", "Panel332", "Panel376", "Panel377",
                                           "Panel378", "Panel379", "Memo17",   "Panel426"};

bool Meet(const TControlBox& a, const TControlBox& b) {
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}
}  // namespace

void TSkyMapCommands::PlaceBelowHorizonNotice() {
    TControlBox notice = controls::GetBounds("Panel119");
    const TControlBox clock = controls::GetBounds("Panel273");
    notice.Left = clock.Right() + 2;
    notice.Top = clock.Top;
    std::vector<TControlBox> shown;
    for (const char* name : kPanelsInTheRow)
        if (controls::IsVisible(name)) shown.push_back(controls::GetBounds(name));
    const int bottom = MapClientHeight() - (controls::IsVisible("Panel1") ? controls::GetBounds("Panel1").Height : 0);
    auto clear = [&](const TControlBox& place) {
        if (place.Left < 0 || place.Right() > MapClientWidth() || place.Bottom() > bottom) return false;
        for (const TControlBox& panel : shown)
            if (Meet(place, panel)) return false;
        return true;
    };
    if (!clear(notice)) {
        // Under a panel, flush with its left edge; where none has room, in the row all the same.
        for (const TControlBox& panel : shown) {
            const TControlBox under{panel.Left, panel.Bottom() + 2, notice.Width, notice.Height};
            if (clear(under)) {
                notice = under;
                break;
            }
        }
    }
    controls::SetPosition("Panel119", notice.Left, notice.Top);
}
