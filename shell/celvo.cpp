#include "shell/celvo.h"

#include "chart/chart_windows.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "shell/model/control_store.h"
#include "shell/model/settings_file.h"
#include "shell/model/shell_globals.h"

TCelvo* Celvo = nullptr;

namespace {
// Intervals of the twelve timers (ms); 0 for the two that have no handler.
constexpr int kTimerIntervals[13] = {0, 1000, 800, 1000, 7000, 400, 5000, 1000, 500, 0, 1000, 0, 400};
}

TCelvo::TCelvo() {
    SetAstro(this);
    SetCaption("Velmora");
    SetColor(vcl::clBlack);
    SetBounds(40, 40, 1280, 800);
    for (int i = 1; i <= 12; ++i) {
        Timer[i] = new vcl::TTimer(this);
        Timer[i]->Name = "Timer" + std::to_string(i);
        Timer[i]->SetEnabled(false);
        if (kTimerIntervals[i] > 0) Timer[i]->SetInterval(kTimerIntervals[i]);
    }
    Timer[5]->OnTimer = [this] { Button1Click(); };
    Timer[8]->OnTimer = [this] {
        if (SuspendPeriodicRedraw == 0) Button1Click();
    };

    Panel1 = new vcl::TPanel(this);
    Register(Panel1, "Panel1");
    Panel1->SetBounds(0, ClientHeight() - 24, ClientWidth(), 24);
    Panel1->SetColor(0x202020);
    Label2 = new vcl::TLabel(Panel1);
    Register(Label2, "Label2");
    Label2->SetCaption("KONIEC");
    Label2->Font.SetColor(0x00C0FF);
    Label2->SetLeft(8);
    Label2->SetTop(4);
    Label2->OnClick = [this] { Label2Click(); };

    Panel54 = new vcl::TPanel(this);
    Register(Panel54, "Panel54");
    Panel54->SetCaption("/");
    Panel54->SetColor(vcl::clBlack);
    Panel54->SetBounds(0, 0, ClientWidth(), ClientHeight());
    Panel54->Hide();

    Panel250 = new vcl::TPanel(this);
    Register(Panel250, "Panel250");
    Panel250->SetBounds(0, 0, 620, 90);
    Panel250->SetColor(0x303030);
    Panel250->Font.SetColor(vcl::clWhite);
    Panel250->SetCaption("Przed uruchomieniem programu musisz zainstalować planetoidy.");
    Panel250->Hide();
    Panel250->OnClick = [this] { Panel250->Hide(); };

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] {
        Panel1->SetBounds(0, ClientHeight() - 24, ClientWidth(), 24);
        Panel54->SetBounds(0, 0, ClientWidth(), ClientHeight());
    };
}

TCelvo::~TCelvo() {
    SetAstro(nullptr);
    if (Celvo == this) Celvo = nullptr;
}

void TCelvo::Register(vcl::TControl* control, const std::string& name) {
    control->Name = name;
    controls_[name] = control;
}

void TCelvo::SetControlText(std::string_view control, const std::string& text) {
    auto it = controls_.find(control);
    if (it != controls_.end()) {
        if (auto* l = dynamic_cast<vcl::TLabel*>(it->second)) return l->SetCaption(text);
        if (auto* p = dynamic_cast<vcl::TPanel*>(it->second)) return p->SetCaption(text);
    }
    TCelvoAstro::SetControlText(control, text);
}

std::string TCelvo::ControlText(std::string_view control) const {
    auto it = controls_.find(control);
    if (it != controls_.end()) {
        if (auto* l = dynamic_cast<vcl::TLabel*>(it->second)) return l->Caption();
        if (auto* p = dynamic_cast<vcl::TPanel*>(it->second)) return p->Caption();
    }
    return TCelvoAstro::ControlText(control);
}

void TCelvo::SetControlVisible(std::string_view control, bool visible) {
    auto it = controls_.find(control);
    if (it != controls_.end()) return it->second->SetVisible(visible);
    TCelvoAstro::SetControlVisible(control, visible);
}

bool TCelvo::ControlVisible(std::string_view control) const {
    auto it = controls_.find(control);
    if (it != controls_.end()) return it->second->Visible();
    return TCelvoAstro::ControlVisible(control);
}

void TCelvo::FormCreate() {
    TCelvoStartup startup(*this);
    shell::FormCreate(startup);
}

void TCelvo::FormActivate() {
    TCelvoStartup startup(*this);
    shell::FormActivate(startup);
}

void TCelvo::Label2Click() {
    shell::ExitCommand([this] { Close(); },
                       [this] { return TWindowGeometry{Width(), Height(), Top(), Left()}; });
}

void TCelvo::Button72Click() {
    // The extras of the function menu are tiles that come with the menus; none is shown yet.
    for (const char* tile : {"Panel284", "Panel285", "Panel286", "Panel287", "Panel288", "Panel289", "Panel290",
                             "Panel291", "Panel292", "Panel293", "Panel294", "Panel295", "Panel296", "Panel298",
                             "Panel299", "Panel301", "Panel303", "Panel304"})
        SetControlVisible(tile, false);
}

void TCelvo::Label87Click() {
    CylindricalProjection = 1 - CylindricalProjection;
    SetControlText("Label87", CylindricalProjection == 1 ? "cyl. TAK" : "cyl. NIE");
}

// --- the start-up loader's view ---

void TCelvoStartup::LayoutGroup(int) {
    // The panels the groups place come with their subsystems; what exists is placed by
    // the window's own resize handler.
    if (w_.OnResize) w_.OnResize();
}

void TCelvoStartup::PlaceSecondaryWindows() {
    if (Mapa) Mapa->SetBounds(0, 0, w_.ClientWidth(), w_.ClientHeight());
    if (DSO) DSO->SetBounds(0, 0, DSO->Width(), DSO->Height());
    if (EDYT) EDYT->SetBounds(0, 0, EDYT->Width(), EDYT->Height());
}

void TCelvoStartup::FitEphemerisWindow() {
    // The occultation window keeps its size (taking its client size as its outer size
    // would shrink it by its frame at every start).
}

void TCelvoStartup::ApplyStartWindowChoices() {
    vcl::TForm* three[] = {&w_, Mapa, DSO};
    auto each = [&](auto f) {
        for (vcl::TForm* form : three)
            if (form) f(*form);
    };
    auto& c = Controls();
    if (StartMaxFlags[4]) {
        each([](vcl::TForm& f) { f.SetWindowState(vcl::wsMaximized); });
        c.SetChecked("RadioButton31", true);
    }
    if (StartMaxFlags[5]) {
        const TWindowGeometry& g = SavedWindowGeometry;
        w_.SetBounds(g.Left, g.Top, g.Width, g.Height);
    }
    if (StartMaxFlags[6]) {
        w_.SetBounds(0, 0, HdValues[0], HdValues[1]);
        each([](vcl::TForm& f) { f.SetWindowState(vcl::wsNormal); });
        c.SetChecked("RadioButton33", true);
    }
    if (StartMaxFlags[7]) {
        each([](vcl::TForm& f) { f.SetBorderStyle(vcl::bsSizeable); });
        c.SetChecked("RadioButton34", true);
    }
    if (StartMaxFlags[8]) {
        each([](vcl::TForm& f) { f.SetBorderStyle(vcl::bsSizeToolWin); });
        c.SetChecked("RadioButton35", true);
    }
    if (StartMaxFlags[9]) {
        each([](vcl::TForm& f) { f.SetBorderStyle(vcl::bsNone); });
        c.SetChecked("RadioButton36", true);
    }
}

void TCelvoStartup::ShowAsteroidNotice() {
    vcl::TPanel* p = w_.Panel250;
    p->SetLeft((w_.ClientWidth() - p->Width()) / 2);
    p->SetTop((w_.ClientHeight() - p->Height()) / 2);
    p->Show();
    // The asteroid controls of both windows come with the asteroid layer and the planner.
}

namespace shell {

void CreateWindows(vcl::TApplication& app) {
    app.CreateForm(Celvo);
    app.CreateForm(Efemerydy);
    app.CreateForm(PrzegZak);
    app.CreateForm(Saturn);
    app.CreateForm(Widok);
    app.CreateForm(Roczna);
    app.CreateForm(Annular);
    app.CreateForm(Mapa);
    app.CreateForm(EDYT);
    app.CreateForm(DSO);
    app.CreateForm(Kartot);
    app.CreateForm(Notatnik);
}

}  // namespace shell
