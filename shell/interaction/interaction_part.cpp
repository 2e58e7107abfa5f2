#include "shell/interaction/interaction_part.h"

#include <algorithm>

#include "chart/chart_windows.h"
#include "planners/planner_windows.h"
#include "shell/interaction/colours.h"
#include "shell/model/control_store.h"
#include "skymap/window_controls.h"
#include "vcl/runtime/numtext.h"

using namespace interaction_look;

TCelvoInteraction::TCelvoInteraction(vcl::TForm& window)
    : window_(window), controls_(std::make_unique<TWindowControls>(window)) {
    CreateTopBar();
    CreateHintLine();
    CreateMenuPanels();
    CreateIconBar();
    CreateTiles();
    CreatePanels();
    BindMouse();
    BindKeys();
    BindHints();
    PlaceBars();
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
    // The floating panels lie over the window's other controls, the cover over everything.
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Panel140, Panel339, Panel318, Panel275, Panel276,
                                                                  Panel350, Panel126, Panel103, Panel248, Memo25})
        c->BringToFront();
    if (cover) cover->BringToFront();
    PlaceBars();
}

TCelvoInteractionCommands::TBox TCelvoInteraction::ControlBox(std::string_view control) const {
    if (const vcl::TControl* c = Find(control)) return {c->Left(), c->Top(), c->Width(), c->Height()};
    return TCelvoInteractionCommands::ControlBox(control);
}

void TCelvoInteraction::SetControlLeft(std::string_view control, int left) {
    if (vcl::TControl* c = Find(control)) return c->SetLeft(left);
    TCelvoInteractionCommands::SetControlLeft(control, left);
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
    Mapa->ShowModal();
}

void TCelvoInteraction::PlaceBars() {
    const int cw = window_.ClientWidth(), ch = window_.ClientHeight();
    auto centre = [&](vcl::TControl* c) {
        if (!c) return;
        c->SetLeft(vcl::Round((cw - c->Width()) / 2.0));
        c->SetTop(vcl::Round((ch - c->Height() - 34) / 2.0) + 34);
    };
    auto rightAlign = [&](vcl::TControl* c) {
        if (!c) return;
        c->SetLeft(cw - c->Width());
        c->SetTop(34);
    };

    // The top bar over the whole width, its buttons chained from the right edge; the hint
    // line takes the room to their left.
    Panel140->SetWidth(cw + 1);
    int left = Panel140->Width();
    for (const char* name : {"Panel453", "Image84", "Panel455", "Panel454", "Panel451", "Panel439", "Panel442"}) {
        vcl::TControl* c = Find(name);
        left = left - 2 - c->Width();
        c->SetLeft(left);
    }
    int shared = left;
    for (const char* name : {"Panel450", "Panel449"}) {
        vcl::TControl* c = Find(name);
        shared = left - 2 - c->Width();
        c->SetLeft(shared);
    }
    left = shared;
    for (const char* name : {"Panel447", "Panel446", "Panel445", "Panel444", "Panel443", "Panel448", "Panel441",
                             "Panel440", "Panel452"}) {
        vcl::TControl* c = Find(name);
        left = left - 2 - c->Width();
        c->SetLeft(left);
    }
    for (vcl::TLabel* l : {Label252, Label349}) l->SetWidth(std::max(50, left - 12));

    rightAlign(Panel339);
    rightAlign(Panel318);
    centre(Panel350);
    centre(Panel103);
    centre(Panel248);
    centre(Memo25);

    // The icon bar at the bottom of the right edge, above the command bar, keeps its side: in
    // view, or out of view beyond the edge; its "Graphs" tile at the edge just above it.
    const int w = window_.Width();
    const bool iconBarInView = Panel275->Left() + Panel275->Width() <= placedClientWidth_;
    placedClientWidth_ = cw;
    Panel275->SetTop(ch - Panel275->Height() - 26);
    Panel275->SetLeft(iconBarInView ? w - Panel275->Width() - (cw == w ? 0 : 7) : w);
    Panel276->SetLeft(w - Panel276->Width() - (cw == w ? 0 : 7));
    Panel276->SetTop(Panel275->Top() - Panel276->Height() - 4);
    Panel105->SetBounds(4, ch - 85, Panel105->Width(), Panel105->Height());

    // The function tiles in two columns at the left edge, above the "MENU" panel.
    const int bottom = ch - 92;
    const char* const permanent[] = {"Panel143", "Panel277", "Panel278", "Panel279",
                                     "Panel280", "Panel281", "Panel297", "Panel300"};
    for (int i = 0; i < 8; ++i) Find(permanent[i])->SetTop(bottom - (8 - i) * TileStep);
    for (int i = 0; i < 18; ++i) Find(interaction::ExtraTiles[i])->SetTop(bottom - (18 - i) * TileStep);

    // The information panel along the bottom, clear of the object-layer panel.
    const vcl::TControl* layers = Find("Panel113");
    const int reserve = layers && layers->Visible() ? layers->Width() : 0;
    int height = Controls().GetValue("SpinEdit19");
    if (height < 80) height = 200;
    Panel126->SetBounds(2, ch - 2 - height, std::max(100, cw - reserve - 4), height);
    Find("Panel129")->SetLeft(20);
    vcl::TControl* close = Find("Panel130");
    close->SetLeft(cw - reserve - 25 - close->Width());
    vcl::TControl* title = Find("Panel434");
    title->SetLeft(vcl::Round((cw - reserve - title->Width()) / 2.0));
    Memo3->SetBounds(4, 26, std::max(50, cw - reserve - 12), std::max(20, height - 38));
}
