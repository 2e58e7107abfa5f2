#include "shell/interaction/interaction_part.h"

#include <algorithm>

#include "chart/chart_windows.h"
#include "planners/planner_windows.h"
#include "shell/interaction/colours.h"
#include "skymap/window_controls.h"
#include "vcl/runtime/numtext.h"

using namespace interaction_look;

TCelvoInteraction::TCelvoInteraction(vcl::TForm& window, TTimeTicks& timeTicks)
    : window_(window), timeTicks_(timeTicks), controls_(std::make_unique<TWindowControls>(window)) {
    CreateTopBar();
    CreateHintLine();
    CreateMenuPanels();
    CreateIconBar();
    CreateTiles();
    CreatePanels();
    BindMouse();
    BindKeys();
    BindHints();
}

TCelvoInteraction::~TCelvoInteraction() = default;

vcl::TControl* TCelvoInteraction::Find(std::string_view name) const { return controls_->Find(name); }

vcl::TPanel* TCelvoInteraction::Tile(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                     int left, int top, int width, int height, std::function<void()> click) {
    auto* panel = new vcl::TPanel(parent);
    panel->Name = name;
    panel->SetBounds(left, top, width, height);
    panel->SetCaption(caption);
    panel->SetColor(TileColour);
    panel->Font.SetColor(TextColour);
    panel->SetCursor(vcl::crHandPoint);
    if (click) panel->OnClick = std::move(click);
    return panel;
}

vcl::TImage* TCelvoInteraction::Icon(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                     int left, int top, int width, int height, std::function<void()> click) {
    auto* image = new vcl::TImage(parent);
    image->Name = name;
    image->SetBounds(left, top, width, height);
    image->Picture.Bitmap().SetSize(width, height);
    DrawIcon(image->Canvas(), width, height, caption);
    image->SetCursor(vcl::crHandPoint);
    if (click) image->OnClick = std::move(click);
    return image;
}

void TCelvoInteraction::BindWindow(vcl::TTimer* const (&timers)[13]) {
    BindTimers(timers);
    BindHints();
    // Notices of other parts that a click closes.
    auto* cover = dynamic_cast<vcl::TPanel*>(Find("Panel54"));
    if (cover && !cover->OnClick) cover->OnClick = [this] { Panel54Click(); };
    // The floating panels lie over the window's other controls, the cover over everything;
    // the navigation and landmark panels, opened at the top left, over the function tiles.
    if (vcl::TControl* navigation = Find("Panel274")) navigation->BringToFront();
    // The film panel, opened from it at the same corner, over it.
    if (vcl::TControl* film = Find("Panel428")) film->BringToFront();
    if (vcl::TControl* landmark = Find("Panel260")) landmark->BringToFront();
    // Jupiter's moons fill the client area, over the function tiles at the left edge and under
    // the command bar, which the panel's rows leave free.
    if (vcl::TControl* jupiter = Find("Panel41")) jupiter->BringToFront();
    if (vcl::TControl* commandBar = Find("Panel1")) commandBar->BringToFront();
    // The icon bar and its tile lie over the information panel, which reaches the bottom
    // right corner too.
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Panel140, Panel339, Panel318, Panel350,
                                                                  Find("Panel126"), Panel275, Panel276, Panel103,
                                                                  Panel248, Memo25})
        if (c) c->BringToFront();
    if (cover) cover->BringToFront();
    // The panels opened later come in front of these (the controls access brings each one to
    // the front as it opens), but the top bar and the command bar stay in front of a panel
    // that reaches under them (Jupiter's moons, the backdrops, a tall panel on a low screen),
    // and the cover over everything.
    for (vcl::TControl* bar : {Find("Panel140"), Find("Panel1")})
        if (bar) bar->SetStacking(vcl::TStacking::Bar);
    if (cover) cover->SetStacking(vcl::TStacking::Cover);
}

void TCelvoInteraction::SetMapCursor(bool cross) { window_.SetCursor(cross ? vcl::crCross : vcl::crDefault); }

void TCelvoInteraction::MinimiseWindow() {
    window_.SetFormStyle(vcl::fsNormal);
    window_.SetWindowState(vcl::wsMinimized);
}

void TCelvoInteraction::ShowSaturnWindow() {
    if (Saturn) Saturn->ShowModal();
}

void TCelvoInteraction::ShowChartGenerator() {
    if (!Mapa) return;
    Mapa->SetBounds(window_.Left(), window_.Top(), window_.Width(), window_.Height());
    Mapa->MarkShowing();
    Mapa->ShowModal();
}
