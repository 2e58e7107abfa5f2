/*
 * Turns a control's name into the object that holds it and forwards each read or write there. Most
 * operations pass a small lambda to Route, which picks the main window, another window or the
 * plain store as receiver. Operations that need the control object itself, such as bounds, memo
 * scrolling and pictures, go through Find and use the store when it gives nothing suitable. A
 * TIndexScope replaces Find's tree walks by a map lookup for as long as it lives; Route does not
 * read that map.
 */
#include "shell/celvo_controls.h"

#include <map>
#include <memory>

#include "chart/chart_windows.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "skymap/window_controls.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/errors.h"
#include "state/pictures.h"
#include "state/control_store.h"

namespace shell {

// The match is exact and case-sensitive. An unknown name and a known window whose pointer is still
// null both give nullptr, so callers need only one test.
vcl::TForm* FormNamed(std::string_view name) {
    // Not static on purpose: the table copies the window pointers at each call, so a window
    // created later is seen. A static table would keep the values of the first call.
    const struct {
        const char* name;
        vcl::TForm* form;
    } forms[] = {{"Celvo", Celvo},   {"Efemerydy", Efemerydy}, {"PrzegZak", PrzegZak}, {"Saturn", Saturn},
                 {"Widok", Widok},   {"Roczna", Roczna},       {"Annular", Annular},   {"Mapa", Mapa},
                 {"EDYT", EDYT},     {"DSO", DSO},             {"Kartot", Kartot},     {"Notatnik", Notatnik}};
    for (const auto& f : forms)
        if (name == f.name) return f.form;
    return nullptr;
}

}  // namespace shell

// Calls f once and returns its result, so f must give the same type for either kind of receiver.
// "Annular.Edit3" has its dot at 7: the window is "Annular" and f gets "Edit3". If that window or
// control is absent, f gets the store and the whole "Annular.Edit3", which keeps equal control
// names of different windows apart there.
template <class F>
decltype(auto) TCelvoControls::Route(const std::string& name, F f) {
    const auto dot = name.find('.');
    if (dot == std::string::npos) {
        // This adapter, like the one below, lives only until f returns; f must not keep the
        // reference or return anything that points into it.
        TWindowControls main(main_);
        return f(static_cast<TControls&>(main), name);
    }
    if (vcl::TForm* form = shell::FormNamed(std::string_view(name).substr(0, dot))) {
        TWindowControls window(*form);
        const std::string control = name.substr(dot + 1);
        if (window.Find(control)) return f(static_cast<TControls&>(window), control);
    }
    return f(static_cast<TControls&>(ControlStore()), name);
}

// A window's own name is not resolved here: without a dot it is looked up as a control of the main
// window. Callers that accept window names ask FormNamed first.
vcl::TControl* TCelvoControls::Find(std::string_view name) const {
    if (indexed_) {
        // While indexed, a miss is final and no tree is walked.
        const auto it = index_.find(std::string(name));
        return it == index_.end() ? nullptr : it->second;
    }
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return TWindowControls(main_).Find(name);
    vcl::TForm* form = shell::FormNamed(name.substr(0, dot));
    return form ? TWindowControls(*form).Find(name.substr(dot + 1)) : nullptr;
}

void TCelvoControls::SetText(const std::string& name, const std::string& text) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetText(n, text); });
}
std::string TCelvoControls::GetText(const std::string& name) {
    return Route(name, [](TControls& c, const std::string& n) { return c.GetText(n); });
}
void TCelvoControls::SetLines(const std::string& name, const std::vector<std::string>& lines) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetLines(n, lines); });
}
void TCelvoControls::SetLines(const std::string& name, std::vector<std::string>&& lines) {
    // The lambda captures the caller's vector by reference and Route runs it once, so the lines
    // are moved at most one time.
    Route(name, [&](TControls& c, const std::string& n) { c.SetLines(n, std::move(lines)); });
}
std::vector<std::string> TCelvoControls::GetLines(const std::string& name) {
    return Route(name, [](TControls& c, const std::string& n) { return c.GetLines(n); });
}
void TCelvoControls::SetChecked(const std::string& name, bool checked) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetChecked(n, checked); });
}
bool TCelvoControls::IsChecked(const std::string& name) {
    return Route(name, [](TControls& c, const std::string& n) { return c.IsChecked(n); });
}
void TCelvoControls::SetVisible(const std::string& name, bool visible) {
    // Panels that share a place with others are stacked in the order they were opened, the
    // last in front: the settings and the tips in the window's middle, the GoTo panel and the
    // two menus at the right edge under the big clock moved to the top (the cover over the
    // window while a task runs stays in front of them all).
    static const char* const kStacked[] = {"Panel10", "Panel351", "Panel317", "Panel339", "Panel318"};
    vcl::TControl* raised = nullptr;
    if (visible)
        for (const char* stacked : kStacked)
            if (name == stacked) {
                // Visibility must be read before the Route call below changes it. A panel already
                // showing is not raised, so showing it again leaves the stacking as it is.
                vcl::TControl* c = Find(name);
                if (c && !c->Visible()) raised = c;
            }
    Route(name, [&](TControls& c, const std::string& n) { c.SetVisible(n, visible); });
    if (raised) {
        raised->BringToFront();
        // The cover is raised after the panel, because the last one brought to front ends on top.
        if (vcl::TControl* cover = Find("Panel54"); cover && cover->Visible()) cover->BringToFront();
    }
}
bool TCelvoControls::IsVisible(const std::string& name) {
    return Route(name, [](TControls& c, const std::string& n) { return c.IsVisible(n); });
}
void TCelvoControls::SetEnabled(const std::string& name, bool enabled) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetEnabled(n, enabled); });
}
void TCelvoControls::SetValue(const std::string& name, int32_t value) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetValue(n, value); });
}
int32_t TCelvoControls::GetValue(const std::string& name) {
    return Route(name, [](TControls& c, const std::string& n) { return c.GetValue(n); });
}
void TCelvoControls::SetColour(const std::string& name, uint32_t colour) {
    // A window's own name colours the window.
    if (vcl::TForm* form = shell::FormNamed(name)) return form->SetColor(static_cast<vcl::TColor>(colour));
    Route(name, [&](TControls& c, const std::string& n) { c.SetColour(n, colour); });
}
uint32_t TCelvoControls::GetColour(const std::string& name) {
    if (vcl::TForm* form = shell::FormNamed(name)) return static_cast<uint32_t>(form->Color());
    return Route(name, [](TControls& c, const std::string& n) { return c.GetColour(n); });
}
void TCelvoControls::SetFontColour(const std::string& name, uint32_t colour) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetFontColour(n, colour); });
}
uint32_t TCelvoControls::GetFontColour(const std::string& name) {
    return Route(name, [](TControls& c, const std::string& n) { return c.GetFontColour(n); });
}
void TCelvoControls::SetFontSize(const std::string& name, int points) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetFontSize(n, points); });
}
void TCelvoControls::SetPicture(const std::string& name, const std::string& file) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetPicture(n, file); });
}
void TCelvoControls::SetHint(const std::string& name, const std::string& hint) {
    Route(name, [&](TControls& c, const std::string& n) { c.SetHint(n, hint); });
}

// Returns the files that could not be read, each once, in the order first met. With rows A→x, B→y,
// C→x and y unreadable, x is decoded once for A and C, B keeps its picture, and the result is {y}.
std::vector<std::string> TCelvoControls::SetPictures(const std::vector<TPictureRow>& rows) {
    std::vector<std::string> failed;
    std::map<std::string, std::unique_ptr<vcl::TBitmap>> decoded;  // nullptr: the file failed
    for (const TPictureRow& r : rows) {
        auto at = decoded.find(r.file);
        if (at == decoded.end()) {
            auto bitmap = std::make_unique<vcl::TBitmap>();
            try {
                bitmap->LoadFromFile(r.file);
            } catch (const vcl::EInOutError&) {
                // The empty entry stays in the map, so later rows with this file neither retry it
                // nor report it again. Other exception types leave the method.
                bitmap.reset();
                failed.push_back(r.file);
            }
            at = decoded.emplace(r.file, std::move(bitmap)).first;
        }
        if (!at->second) continue;
        if (auto* image = dynamic_cast<vcl::TImage*>(Find(r.control))) {
            image->Picture.Assign(*at->second);
            image->SetCenter(true);
            image->SetProportional(true);
        } else {
            // Reached when the name has no control or one that is not a TImage; only files that
            // decoded get this far.
            ControlStore().SetPicture(r.control, r.file);
        }
    }
    return failed;
}

namespace {

// Every named control under `parent`, first of a name wins (the tree walk's order).
void IndexControls(const vcl::TWinControl& parent, const std::string& prefix,
                   std::unordered_map<std::string, vcl::TControl*>& index) {
    for (vcl::TControl* c : parent.Controls()) {
        // The key holds the window prefix and the control's name, not its parents: a Panel138 at
        // any depth in Saturn becomes "Saturn.Panel138". An unnamed container gets no key, but its
        // children are still visited.
        if (!c->Name.empty()) index.emplace(prefix + c->Name, c);
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) IndexControls(*w, prefix, index);
    }
}

}  // namespace

// Scopes may nest: only the one that finds no index in use builds it, and the inner ones do
// nothing. Windows that do not exist yet are skipped, so Find gives nullptr for their controls
// until the scope ends.
TCelvoControls::TIndexScope::TIndexScope(TCelvoControls& controls) : controls_(controls), outer_(!controls.indexed_) {
    if (!outer_) return;
    auto& index = controls_.index_;
    index.clear();
    IndexControls(controls_.main_, "", index);
    for (const char* form : {"Efemerydy", "PrzegZak", "Saturn", "Widok", "Roczna", "Annular", "Mapa", "EDYT", "DSO",
                             "Kartot", "Notatnik"})
        if (vcl::TForm* f = shell::FormNamed(form)) IndexControls(*f, std::string(form) + ".", index);
    // Set last, so an exception during indexing leaves Find walking the trees instead of trusting
    // a partial map.
    controls_.indexed_ = true;
}

// Only the building scope clears the map, so an inner scope ending early leaves it usable and no
// control pointers stay behind after the outer one.
TCelvoControls::TIndexScope::~TIndexScope() {
    if (!outer_) return;
    controls_.indexed_ = false;
    controls_.index_.clear();
}

// A window name wins over a control name: "Saturn" gives the window's own box, and the store
// answers only when neither exists.
TControlBox TCelvoControls::GetBounds(const std::string& name) {
    const vcl::TControl* c = shell::FormNamed(name);
    if (!c) c = Find(name);
    if (c) return {c->Left(), c->Top(), c->Width(), c->Height()};
    return ControlStore().GetBounds(name);
}

// Resolves in the same order as GetBounds, so both reach the same target for a name.
void TCelvoControls::SetBounds(const std::string& name, const TControlBox& box) {
    vcl::TControl* c = shell::FormNamed(name);
    if (!c) c = Find(name);
    if (c) return c->SetBounds(box.Left, box.Top, box.Width, box.Height);
    ControlStore().SetBounds(name, box);
}

// Applies to a TMemo only; a missing control or one of another type sends the setting to the
// store.
void TCelvoControls::SetVerticalScrollBar(const std::string& name, bool on) {
    if (auto* memo = dynamic_cast<vcl::TMemo*>(Find(name))) return memo->SetScrollBars(on ? vcl::ssVertical : vcl::ssNone);
    ControlStore().SetVerticalScrollBar(name, on);
}

void TCelvoControls::ShowLineAtTop(const std::string& name, int line) {
    if (auto* memo = dynamic_cast<vcl::TMemo*>(Find(name))) return memo->ShowLineAtTop(line);
    ControlStore().ShowLineAtTop(name, line);
}
