#include "appearance/site_controls.h"

#include "appearance/model/appearance_part.h"

namespace {
constexpr vcl::TColor kPanelColour = 0x202020;
constexpr vcl::TColor kTextColour = 0x40C0FF;
}  // namespace

TSiteControls::TSiteControls(vcl::TWinControl* window, vcl::TWinControl* settings,
                             TCelvoAppearance& commands)
    : next_(&Controls()) {
    Panel207 = new vcl::TPanel(window);
    Panel207->SetBounds(300, 60, 440, 540);
    Panel207->SetColor(kPanelColour);
    Panel207->Font.SetColor(kTextColour);
    Panel207->Hide();
    auto* title = new vcl::TLabel(Panel207);
    title->SetCaption("Wybór miejsca obserwacji");
    title->SetBounds(12, 8, 300, 18);
    auto* hint = new vcl::TLabel(Panel207);
    hint->SetCaption("Dwukliknij, aby wybrać");
    hint->SetBounds(12, 28, 300, 18);
    ListBox13 = new vcl::TListBox(Panel207);
    ListBox13->SetBounds(12, 50, 416, 430);
    Panel209 = new vcl::TPanel(Panel207);
    Panel209->SetCaption("Dodaj");
    Panel209->SetBounds(12, 494, 90, 28);
    Panel208 = new vcl::TPanel(Panel207);
    Panel208->SetCaption("Usuń");
    Panel208->SetBounds(112, 494, 90, 28);
    Label329 = new vcl::TLabel(Panel207);
    Label329->SetCaption("ZAMKNIJ");
    Label329->SetBounds(350, 500, 80, 18);

    Memo13 = new vcl::TMemo(settings);
    Memo13->SetBounds(11, 85, 554, 360);
    Memo13->SetReadOnly(true);
    Memo13->Hide();
    Memo8 = new vcl::TMemo(settings);
    Memo8->SetBounds(572, 85, 269, 360);
    Memo8->Hide();
    Label337 = new vcl::TLabel(settings);
    Label337->SetCaption("Dwukliknij, aby zapisać");
    Label337->SetBounds(572, 450, 269, 18);
    Label337->Hide();

    named_ = {{"Panel207", Panel207}, {"ListBox13", ListBox13}, {"Panel209", Panel209},
              {"Panel208", Panel208}, {"Label329", Label329},   {"Memo8", Memo8},
              {"Memo13", Memo13},     {"Label337", Label337}};
    for (auto& [name, control] : named_) control->Name = name;

    TCelvoAppearance* c = &commands;
    ListBox13->OnDblClick = [c] { c->ListBox13DblClick(); };
    Panel209->OnClick = [c] { c->Panel209Click(); };
    Panel208->OnClick = [c] { c->Panel208Click(); };
    Label329->OnClick = [c] { c->Label329Click(); };
    Panel207->OnClick = [c] { c->Panel207Click(); };
    Memo8->OnDblClick = [c] { c->Memo8DblClick(); };
    // A double click on the caption begins with its click, which already saves.
    Label337->OnClick = [c] { c->Label337Click(); };
    SetControls(this);
}

TSiteControls::~TSiteControls() {
    if (&Controls() == this) SetControls(next_ == &ControlStore() ? nullptr : next_);
}

void TSiteControls::PlaceEditor() {
    Memo13->SetTop(85);
    Memo8->SetBounds(572, 85, 269, Memo8->Height());
}

vcl::TControl* TSiteControls::Find(const std::string& name) const {
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
}

void TSiteControls::SetText(const std::string& name, const std::string& text) {
    vcl::TControl* c = Find(name);
    if (auto* l = dynamic_cast<vcl::TLabel*>(c)) return l->SetCaption(text);
    if (auto* p = dynamic_cast<vcl::TPanel*>(c)) return p->SetCaption(text);
    if (auto* m = dynamic_cast<vcl::TMemo*>(c)) return m->SetText(text);
    next_->SetText(name, text);
}

std::string TSiteControls::GetText(const std::string& name) {
    vcl::TControl* c = Find(name);
    if (auto* l = dynamic_cast<vcl::TLabel*>(c)) return l->Caption();
    if (auto* p = dynamic_cast<vcl::TPanel*>(c)) return p->Caption();
    return next_->GetText(name);
}

void TSiteControls::SetLines(const std::string& name, const std::vector<std::string>& lines) {
    if (name == "ListBox13") return ListBox13->Items.Assign(lines);
    if (auto* m = dynamic_cast<vcl::TMemo*>(Find(name))) return m->Lines.Assign(lines);
    next_->SetLines(name, lines);
}

std::vector<std::string> TSiteControls::GetLines(const std::string& name) {
    if (name == "ListBox13") return ListBox13->Items.Lines();
    if (auto* m = dynamic_cast<vcl::TMemo*>(Find(name))) return m->Lines.Lines();
    return next_->GetLines(name);
}

void TSiteControls::SetVisible(const std::string& name, bool visible) {
    if (vcl::TControl* c = Find(name)) return c->SetVisible(visible);
    next_->SetVisible(name, visible);
}

bool TSiteControls::IsVisible(const std::string& name) {
    if (vcl::TControl* c = Find(name)) return c->Visible();
    return next_->IsVisible(name);
}

void TSiteControls::SetEnabled(const std::string& name, bool enabled) {
    if (vcl::TControl* c = Find(name)) return c->SetEnabled(enabled);
    next_->SetEnabled(name, enabled);
}

void TSiteControls::SetColour(const std::string& name, uint32_t colour) {
    if (vcl::TControl* c = Find(name)) return c->SetColor(static_cast<vcl::TColor>(colour));
    next_->SetColour(name, colour);
}

void TSiteControls::SetFontColour(const std::string& name, uint32_t colour) {
    if (vcl::TControl* c = Find(name)) return c->Font.SetColor(static_cast<vcl::TColor>(colour));
    next_->SetFontColour(name, colour);
}
