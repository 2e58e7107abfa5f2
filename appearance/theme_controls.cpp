#include "appearance/theme_controls.h"

#include <cstdlib>

#include "appearance/model/theme_table.h"
#include "vcl/gui/detail.h"
#include "vcl/gui/stdctrls.h"
#include "state/control_store.h"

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
    static const std::string kCaptions = "/captions";
    if (name.size() > kCaptions.size() && name.ends_with(kCaptions)) {
        // The captions a panel carries without names of their own.
        const auto it = index_.find(name.substr(0, name.size() - kCaptions.size()));
        if (it == index_.end()) return;
        if (auto* panel = dynamic_cast<vcl::TWinControl*>(it->second))
            for (vcl::TControl* c : panel->Controls())
                if (c->Name.empty() && !dynamic_cast<vcl::TWinControl*>(c))
                    c->Font.SetColor(static_cast<vcl::TColor>(colour));
        return;
    }
    TControls* fallback = nullptr;
    if (vcl::TControl* c = Find(name, fallback)) return c->Font.SetColor(static_cast<vcl::TColor>(colour));
    fallback->SetFontColour(name, colour);
}

namespace {

uint32_t Bgr(vcl::TColor c) {
    const QRgb rgb = vcl::detail::ToQRgb(c);
    return static_cast<uint32_t>(qRed(rgb)) | static_cast<uint32_t>(qGreen(rgb)) << 8 |
           static_cast<uint32_t>(qBlue(rgb)) << 16;
}

// Colours that are values: the film panel's board and caption colours, the colour editor
// (with its swatches and the clock colour sample), the film caption sample, and the panels
// that are colour samples (a legend's keys, which show by night the colours of the marks
// they name).
bool HoldsChosenColour(const vcl::TControl& c) {
    for (const char* name : {"Panel429", "Panel373", "Panel174", "Panel117", "Label657"})
        if (c.Name == name) return true;
    const auto* panel = dynamic_cast<const vcl::TPanel*>(&c);
    return panel && panel->ColourSample();
}

void KeepControl(vcl::TControl& c, TReplacedColours& replaced) {
    const uint32_t ink = Bgr(c.Font.Color());
    if (!appearance::IsNightText(ink)) {
        TReplacedColours::TWas& was = replaced.Was[&c];
        if (!was.Font) {
            was.Font = true;
            was.FontColour = c.Font.Color();
        }
        was.FontSet = static_cast<vcl::TColor>(appearance::NightTextFor(ink));
        c.Font.SetColor(was.FontSet);
    }
    if (c.ParentColor()) return;
    const uint32_t ground = Bgr(c.Color());
    if (!appearance::IsNightGround(ground)) {
        TReplacedColours::TWas& was = replaced.Was[&c];
        if (!was.Colour) {
            was.Colour = true;
            was.Colour_ = c.Color();
        }
        was.ColourSet = static_cast<vcl::TColor>(appearance::NightGroundFor(ground));
        c.SetColor(was.ColourSet);
    }
}

// The fields the user types in.
bool TypingField(const vcl::TControl& c) {
    if (auto* memo = dynamic_cast<const vcl::TMemo*>(&c)) return !memo->ReadOnly();
    return dynamic_cast<const vcl::TEdit*>(&c) || dynamic_cast<const vcl::TSpinEdit*>(&c);
}

// By night a field the user types in keeps apart from the ground it stands on, as the themed
// fields do (black on the panels' dark red): a field whose ground came out as its parent's (a
// light field on a light panel, a black one on a black panel or on the map) takes black, or
// on a black ground the night panel's dark red.
void KeepApart(vcl::TControl& c, const vcl::TWinControl& parent, TReplacedColours& replaced) {
    constexpr int kClearStep = 16;  // of 255, in the red that both grounds are
    const int field = static_cast<int>(Bgr(c.Color()) & 0xFF), around = static_cast<int>(Bgr(parent.Color()) & 0xFF);
    if (std::abs(field - around) >= kClearStep) return;
    TReplacedColours::TWas& was = replaced.Was[&c];
    if (!was.Colour) {
        was.Colour = true;
        was.Colour_ = c.Color();
    }
    was.ColourSet = static_cast<vcl::TColor>(around >= kClearStep ? 0x000000 : appearance::kNightPanel);
    c.SetColor(was.ColourSet);
}

void KeepTree(vcl::TWinControl& parent, TReplacedColours& replaced) {
    for (vcl::TControl* c : parent.Controls()) {
        if (dynamic_cast<vcl::TImage*>(c) || dynamic_cast<vcl::TShape*>(c)) continue;  // pictures: tinted
        if (HoldsChosenColour(*c)) continue;
        KeepControl(*c, replaced);
        if (TypingField(*c)) KeepApart(*c, parent, replaced);
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) KeepTree(*w, replaced);
    }
}

void Restore(vcl::TControl& c, const TReplacedColours::TWas& was) {
    if (was.Font && c.Font.Color() == was.FontSet) c.Font.SetColor(was.FontColour);
    if (was.Colour && c.Color() == was.ColourSet) c.SetColor(was.Colour_);
}

void RestoreTree(vcl::TWinControl& parent, TReplacedColours& replaced) {
    for (vcl::TControl* c : parent.Controls()) {
        const auto it = replaced.Was.find(c);
        if (it != replaced.Was.end()) Restore(*c, it->second);
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) RestoreTree(*w, replaced);
    }
}

}  // namespace

void KeepToNightPalette(vcl::TWinControl& window, TReplacedColours& replaced) {
    KeepControl(window, replaced);
    KeepTree(window, replaced);
}

void RestoreReplacedColours(vcl::TWinControl& window, TReplacedColours& replaced) {
    const auto it = replaced.Was.find(&window);
    if (it != replaced.Was.end()) Restore(window, it->second);
    RestoreTree(window, replaced);
}
