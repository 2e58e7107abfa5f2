#include "state/control_store.h"

#include <set>

#include "core/stand_in_captions.h"
#include "core/window_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/controls.h"
#include "state/pictures.h"

namespace {

template <typename Map, typename T>
T Find(const Map& map, const std::string& name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

TControlStore gStore;
TControls* gControls = &gStore;

}  // namespace

void TControlStore::SetText(const std::string& name, const std::string& text) { StandInCaptions().SetText(name, text); }
std::string TControlStore::GetText(const std::string& name) { return StandInCaptions().Text(name); }
void TControlStore::SetVisible(const std::string& name, bool visible) { StandInCaptions().SetVisible(name, visible); }
bool TControlStore::IsVisible(const std::string& name) { return StandInCaptions().IsVisible(name); }
std::vector<std::string> TControlStore::GetLines(const std::string& name) {
    return Find(Lines, name, std::vector<std::string>());
}
bool TControlStore::IsChecked(const std::string& name) { return Find(Checked, name, false); }
int32_t TControlStore::GetValue(const std::string& name) { return Find(Value, name, int32_t{0}); }
TControlBox TControlStore::GetBounds(const std::string& name) { return Find(Bounds, name, TControlBox{}); }

void TControls::SetLines(const std::string& name, std::vector<std::string>&& lines) {
    SetLines(name, static_cast<const std::vector<std::string>&>(lines));
}
void TControls::SetLeft(const std::string& name, int left) { SetPosition(name, left, GetBounds(name).Top); }
void TControls::SetTop(const std::string& name, int top) { SetPosition(name, GetBounds(name).Left, top); }
void TControls::SetPosition(const std::string& name, int left, int top) {
    TControlBox box = GetBounds(name);
    box.Left = left;
    box.Top = top;
    SetBounds(name, box);
}
uint32_t TControlStore::GetColour(const std::string& name) { return Find(Colour, name, uint32_t{0}); }
uint32_t TControlStore::GetFontColour(const std::string& name) { return Find(FontColour, name, uint32_t{0}); }

void TControlStore::Clear() {
    Lines.clear();
    Checked.clear();
    Enabled.clear();
    Value.clear();
    Colour.clear();
    FontColour.clear();
    FontSize.clear();
    Picture.clear();
    Bounds.clear();
    VerticalScrollBar.clear();
    TopLine.clear();
    Hint.clear();
}

TControls& Controls() { return *gControls; }
void SetControls(TControls* controls) { gControls = controls ? controls : &gStore; }
TControlStore& ControlStore() { return gStore; }

std::vector<std::string> TControls::SetPictures(const std::vector<TPictureRow>& rows) {
    std::vector<std::string> failed;
    std::set<std::string> checked, missing;
    for (const TPictureRow& r : rows) {
        if (checked.insert(r.file).second && !vcl::FileExists(r.file)) {
            missing.insert(r.file);
            failed.push_back(r.file);
        }
        if (!missing.count(r.file)) SetPicture(r.control, r.file);
    }
    return failed;
}

namespace {
template <typename Convert>
auto Field(const char* polish, const char* english, const char* edit, Convert convert) {
    try {
        return convert(controls::GetText(edit));
    } catch (const vcl::EConvertError& e) {
        throw vcl::EConvertError(std::string(UiLanguage == "english" ? english : polish) + ": " + e.what());
    }
}
}  // namespace

int32_t IntField(const char* polish, const char* english, const char* edit) {
    return Field(polish, english, edit, [](const std::string& t) { return vcl::StrToInt(t); });
}

long double FloatField(const char* polish, const char* english, const char* edit) {
    return Field(polish, english, edit, [](const std::string& t) { return vcl::StrToFloat(t); });
}
