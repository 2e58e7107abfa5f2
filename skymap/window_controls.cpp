#include "skymap/window_controls.h"

#include "vcl/gui/stdctrls.h"
#include "state/control_store.h"

vcl::TControl* TWindowControls::Find(std::string_view name) const { return vcl::FindControl(window_, name); }

void TWindowControls::SetText(const std::string& name, const std::string& text) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TLabel*>(c)) return x->SetCaption(text);
    if (auto* x = dynamic_cast<vcl::TPanel*>(c)) return x->SetCaption(text);
    if (auto* x = dynamic_cast<vcl::TEdit*>(c)) return x->SetText(text);
    if (auto* x = dynamic_cast<vcl::TSpinEdit*>(c)) return x->SetText(text);
    if (auto* x = dynamic_cast<vcl::TComboBox*>(c)) return x->SetText(text);
    if (auto* x = dynamic_cast<vcl::TMemo*>(c)) return x->SetText(text);
    if (auto* x = dynamic_cast<vcl::TButton*>(c)) return x->SetCaption(text);
    if (auto* x = dynamic_cast<vcl::TCheckBox*>(c)) return x->SetCaption(text);
    if (auto* x = dynamic_cast<vcl::TRadioButton*>(c)) return x->SetCaption(text);
    if (auto* x = dynamic_cast<vcl::TGroupBox*>(c)) return x->SetCaption(text);
    ControlStore().SetText(name, text);
}

std::string TWindowControls::GetText(const std::string& name) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TLabel*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<vcl::TPanel*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<vcl::TEdit*>(c)) return x->Text();
    if (auto* x = dynamic_cast<vcl::TSpinEdit*>(c)) return x->Text();
    if (auto* x = dynamic_cast<vcl::TComboBox*>(c)) return x->Text();
    if (auto* x = dynamic_cast<vcl::TMemo*>(c)) return x->Text();
    if (auto* x = dynamic_cast<vcl::TButton*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<vcl::TCheckBox*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<vcl::TRadioButton*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<vcl::TGroupBox*>(c)) return x->Caption();
    return ControlStore().GetText(name);
}

void TWindowControls::SetLines(const std::string& name, const std::vector<std::string>& lines) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TMemo*>(c)) return x->Lines.Assign(lines);
    if (auto* x = dynamic_cast<vcl::TListBox*>(c)) return x->Items.Assign(lines);
    if (auto* x = dynamic_cast<vcl::TComboBox*>(c)) return x->Items.Assign(lines);
    ControlStore().SetLines(name, lines);
}

void TWindowControls::SetLines(const std::string& name, std::vector<std::string>&& lines) {
    if (Find(name)) return SetLines(name, static_cast<const std::vector<std::string>&>(lines));
    ControlStore().SetLines(name, std::move(lines));
}

std::vector<std::string> TWindowControls::GetLines(const std::string& name) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TMemo*>(c)) return x->Lines.Lines();
    if (auto* x = dynamic_cast<vcl::TListBox*>(c)) return x->Items.Lines();
    if (auto* x = dynamic_cast<vcl::TComboBox*>(c)) return x->Items.Lines();
    return ControlStore().GetLines(name);
}

void TWindowControls::SetChecked(const std::string& name, bool checked) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TCheckBox*>(c)) return x->SetChecked(checked);
    if (auto* x = dynamic_cast<vcl::TRadioButton*>(c)) return x->SetChecked(checked);
    ControlStore().SetChecked(name, checked);
}

bool TWindowControls::IsChecked(const std::string& name) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TCheckBox*>(c)) return x->Checked();
    if (auto* x = dynamic_cast<vcl::TRadioButton*>(c)) return x->Checked();
    return ControlStore().IsChecked(name);
}

void TWindowControls::SetVisible(const std::string& name, bool visible) {
    if (vcl::TControl* c = Find(name)) return c->SetVisible(visible);
    ControlStore().SetVisible(name, visible);
}

bool TWindowControls::IsVisible(const std::string& name) {
    if (vcl::TControl* c = Find(name)) return c->Visible();
    return ControlStore().IsVisible(name);
}

void TWindowControls::SetEnabled(const std::string& name, bool enabled) {
    if (vcl::TControl* c = Find(name)) return c->SetEnabled(enabled);
    ControlStore().SetEnabled(name, enabled);
}

void TWindowControls::SetValue(const std::string& name, int32_t value) {
    if (auto* x = dynamic_cast<vcl::TSpinEdit*>(Find(name))) return x->SetValue(value);
    ControlStore().SetValue(name, value);
}

int32_t TWindowControls::GetValue(const std::string& name) {
    if (auto* x = dynamic_cast<vcl::TSpinEdit*>(Find(name))) return x->Value();
    return ControlStore().GetValue(name);
}

void TWindowControls::SetColour(const std::string& name, uint32_t colour) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TShape*>(c)) return x->Brush.SetColor(static_cast<vcl::TColor>(colour));
    if (c) return c->SetColor(static_cast<vcl::TColor>(colour));
    ControlStore().SetColour(name, colour);
}

uint32_t TWindowControls::GetColour(const std::string& name) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TShape*>(c)) return static_cast<uint32_t>(x->Brush.Color());
    if (c) return static_cast<uint32_t>(c->Color());
    return ControlStore().GetColour(name);
}

void TWindowControls::SetFontColour(const std::string& name, uint32_t colour) {
    if (vcl::TControl* c = Find(name)) return c->Font.SetColor(static_cast<vcl::TColor>(colour));
    ControlStore().SetFontColour(name, colour);
}

uint32_t TWindowControls::GetFontColour(const std::string& name) {
    if (vcl::TControl* c = Find(name)) return static_cast<uint32_t>(c->Font.Color());
    return ControlStore().GetFontColour(name);
}

void TWindowControls::SetFontSize(const std::string& name, int points) {
    if (vcl::TControl* c = Find(name)) return c->Font.SetSize(points);
    ControlStore().SetFontSize(name, points);
}

void TWindowControls::SetPicture(const std::string& name, const std::string& file) {
    if (auto* x = dynamic_cast<vcl::TImage*>(Find(name))) return x->Picture.LoadFromFile(file);
    ControlStore().SetPicture(name, file);
}

TControlBox TWindowControls::GetBounds(const std::string& name) {
    const vcl::TControl* c = name == window_.Name ? &window_ : Find(name);
    if (c) return {c->Left(), c->Top(), c->Width(), c->Height()};
    return ControlStore().GetBounds(name);
}

void TWindowControls::SetBounds(const std::string& name, const TControlBox& box) {
    vcl::TControl* c = name == window_.Name ? &window_ : Find(name);
    if (c) return c->SetBounds(box.Left, box.Top, box.Width, box.Height);
    ControlStore().SetBounds(name, box);
}

void TWindowControls::SetVerticalScrollBar(const std::string& name, bool on) {
    if (auto* x = dynamic_cast<vcl::TMemo*>(Find(name))) return x->SetScrollBars(on ? vcl::ssVertical : vcl::ssNone);
    ControlStore().SetVerticalScrollBar(name, on);
}

void TWindowControls::ShowLineAtTop(const std::string& name, int line) {
    if (auto* x = dynamic_cast<vcl::TMemo*>(Find(name))) return x->ShowLineAtTop(line);
    ControlStore().ShowLineAtTop(name, line);
}

void TWindowControls::SetHint(const std::string& name, const std::string& hint) {
    if (vcl::TControl* c = Find(name)) return c->SetHint(hint);
    ControlStore().SetHint(name, hint);
}
