#include "appearance/theme_controls.h"

#include "vcl/gui/stdctrls.h"

namespace {

void Index(const vcl::TWinControl& parent, std::unordered_map<std::string, vcl::TControl*>& index) {
    for (vcl::TControl* c : parent.Controls()) {
        if (!c->Name.empty()) index.emplace(c->Name, c);  // the first in tree order, as a search finds it
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) Index(*w, index);
    }
}

}  // namespace

TIndexedControls::TIndexedControls(vcl::TForm& window, TControls& controls) : all_(controls) {
    Index(window, index_);
}

vcl::TControl* TIndexedControls::Find(const std::string& name, TControls*& fallback) {
    if (name.find('.') != std::string::npos) {
        fallback = &all_;
        return nullptr;
    }
    fallback = &ControlStore();
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

void TIndexedControls::SetLines(const std::string& name, const std::vector<std::string>& lines) {
    TControls* fallback = nullptr;
    vcl::TControl* c = Find(name, fallback);
    if (auto* x = dynamic_cast<vcl::TListBox*>(c)) return x->Items.Assign(lines);
    if (auto* x = dynamic_cast<vcl::TMemo*>(c)) return x->Lines.Assign(lines);
    all_.SetLines(name, lines);
}

void TIndexedControls::SetVisible(const std::string& name, bool visible) {
    TControls* fallback = nullptr;
    if (vcl::TControl* c = Find(name, fallback)) return c->SetVisible(visible);
    fallback->SetVisible(name, visible);
}

void TIndexedControls::SetColour(const std::string& name, uint32_t colour) {
    TControls* fallback = nullptr;
    vcl::TControl* c = Find(name, fallback);
    if (auto* x = dynamic_cast<vcl::TShape*>(c)) return x->Brush.SetColor(static_cast<vcl::TColor>(colour));
    if (c) return c->SetColor(static_cast<vcl::TColor>(colour));
    fallback->SetColour(name, colour);
}

void TIndexedControls::SetFontColour(const std::string& name, uint32_t colour) {
    TControls* fallback = nullptr;
    if (vcl::TControl* c = Find(name, fallback)) return c->Font.SetColor(static_cast<vcl::TColor>(colour));
    fallback->SetFontColour(name, colour);
}
