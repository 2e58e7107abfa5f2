/*
 * Reads and writes window controls by name, and hands a call to ControlStore() when the name leads
 * to no control or to one of a kind the property does not fit. Find resolves names, a plain one in
 * the main window and "Window.Control" in another form, while the colour and bounds methods ask
 * Window first, so that a form can be addressed too. Lookups walk the live controls until a
 * TIndexScope is opened. From then until the outermost scope ends, Find answers from index_ alone,
 * with indexed_ telling it which way to go. Getters and setters of a property test the same kinds,
 * so that a value is read back from where it was written.
 */
#include "skymap/window_controls.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "state/control_store.h"
#include "state/main_window_state.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/errors.h"

// The empty name is refused first, so it cannot match a main window or form that has no name. The
// main window is compared before the application is asked, and so is found even while
// vcl::Application is null.
vcl::TForm* TWindowControls::Window(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (name == main_.Name) return &main_;
    return vcl::Application ? vcl::Application->FormNamed(name) : nullptr;
}

// The name is split at its first dot: "FormA.Edit1" means Edit1 in the window FormA. Null comes
// back for an empty name, an unknown window or a missing control, and callers take that as the
// sign to use the store.
vcl::TControl* TWindowControls::Find(std::string_view name) const {
    const auto dot = name.find('.');
    if (indexed_) {
        if (const auto it = index_.find(std::string(name)); it != index_.end()) return it->second;
        // The main window's controls are indexed by their plain names.
        if (dot != std::string_view::npos && name.substr(0, dot) == main_.Name) {
            // With a main window named "Main", "Main.Edit40" misses under its full name and is
            // looked up again as "Edit40", the key its controls are filed under.
            const auto it = index_.find(std::string(name.substr(dot + 1)));
            if (it != index_.end()) return it->second;
        }
        // A miss is final while the index stands, with no walk to back it up. A control created or
        // renamed after the scope opened is therefore not found under its new name until the scope
        // ends.
        return nullptr;
    }
    if (dot == std::string_view::npos) return name.empty() ? nullptr : vcl::FindControl(main_, name);
    vcl::TForm* window = Window(name.substr(0, dot));
    const std::string_view control = name.substr(dot + 1);
    // A name ending in its dot, such as "FormA.", leaves an empty control part and gives null
    // instead of a search for a nameless control.
    return window && !control.empty() ? vcl::FindControl(*window, control) : nullptr;
}

// A dynamic_cast of null gives null, so one chain serves both a missing control and one of another
// kind; either falls through to the store. A kind added here has to be added to GetText as well,
// or its text would be written to the control and read from the store.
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

// For a combo box this replaces the drop-down items, while SetText sets its text.
void TWindowControls::SetLines(const std::string& name, const std::vector<std::string>& lines) {
    vcl::TControl* c = Find(name);
    if (auto* x = dynamic_cast<vcl::TMemo*>(c)) return x->Lines.Assign(lines);
    if (auto* x = dynamic_cast<vcl::TListBox*>(c)) return x->Items.Assign(lines);
    if (auto* x = dynamic_cast<vcl::TComboBox*>(c)) return x->Items.Assign(lines);
    ControlStore().SetLines(name, lines);
}

// The vector is moved only when no control bears the name. Otherwise the cast picks the const
// overload, which copies, and which still turns to the store if the control holds no lines.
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
    vcl::TControl* c = Find(name);
    if (!c) return ControlStore().SetVisible(name, visible);
    // Taken before SetVisible changes the state. Showing a control that is already visible does
    // not count as opening, so repeated calls leave the stacking order alone.
    const bool opened = visible && !c->Visible();
    c->SetVisible(visible);
    // What opens comes in front of what is already shown: a control of a window's own (a
    // panel, list or memo on the window, not inside a panel) turned from hidden to shown is
    // brought to the front, under the controls the window keeps in front (its bars over what
    // reaches under them, its cover). The function tiles of the left column and the clock
    // panels at the top left are the window's furniture, not something opened: one shown again
    // (the "Colours" tile by day, the clock after a mode that hid it) keeps its place behind the
    // panels open over it (the date bar slid out over the clock); so do FUNKCJE's extra tiles
    // beside the column, which stay behind a date bar slid out before them. So does the notice of a
    // centre under the horizon, which the redraw shows, not the user: it never covers the
    // panel the user is typing into (the ephemeris panel, whose data step moves the instant).
    static const std::set<std::string_view> furniture = {"Panel143", "Panel277", "Panel278", "Panel279",
                                                         "Panel280", "Panel281", "Panel297", "Panel300",
                                                         "Panel282", "Panel273", "Panel119"};
    // (looked up only for a window's own control that opens, not at every call of the redraw)
    auto extraTile = [c] {
        return std::find_if(std::begin(ExtraFunctionTiles), std::end(ExtraFunctionTiles),
                            [c](const char* t) { return c->Name == t; }) != std::end(ExtraFunctionTiles);
    };
    // The parent test limits raising to controls lying directly on a form; one inside a panel, or
    // without a parent, stays where it is. The name searches come last, so they run only once the
    // cheaper tests have passed.
    if (opened && dynamic_cast<vcl::TForm*>(c->Parent()) && !furniture.count(c->Name) && !extraTile()) c->BringToFront();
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

// A window's name is tried before a control's, so a plain name shared by both colours the window.
void TWindowControls::SetColour(const std::string& name, uint32_t colour) {
    if (vcl::TForm* window = Window(name)) return window->SetColor(static_cast<vcl::TColor>(colour));
    vcl::TControl* c = Find(name);
    // A shape shows its colour through its brush, so it must be tested before the general case,
    // which sets the control's own colour.
    if (auto* x = dynamic_cast<vcl::TShape*>(c)) return x->Brush.SetColor(static_cast<vcl::TColor>(colour));
    if (c) return c->SetColor(static_cast<vcl::TColor>(colour));
    ControlStore().SetColour(name, colour);
}

uint32_t TWindowControls::GetColour(const std::string& name) {
    if (vcl::TForm* window = Window(name)) return static_cast<uint32_t>(window->Color());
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

// Nothing is caught here: an exception from loading the file reaches the caller, whereas
// SetPictures collects failed files.
void TWindowControls::SetPicture(const std::string& name, const std::string& file) {
    if (auto* x = dynamic_cast<vcl::TImage*>(Find(name))) return x->Picture.LoadFromFile(file);
    ControlStore().SetPicture(name, file);
}

void TWindowControls::SetHint(const std::string& name, const std::string& hint) {
    if (vcl::TControl* c = Find(name)) return c->SetHint(hint);
    ControlStore().SetHint(name, hint);
}

// Each distinct file is loaded once per call, however many rows name it. For rows with files a, b,
// a, where a cannot be read, the result is {a}: the third row finds the failure already noted and
// neither retries nor reports it again.
std::vector<std::string> TWindowControls::SetPictures(const std::vector<TPictureRow>& rows) {
    std::vector<std::string> failed;
    std::map<std::string, std::unique_ptr<vcl::TBitmap>> decoded;  // nullptr: the file failed
    for (const TPictureRow& r : rows) {
        auto at = decoded.find(r.file);
        if (at == decoded.end()) {
            auto bitmap = std::make_unique<vcl::TBitmap>();
            try {
                bitmap->LoadFromFile(r.file);
            } catch (const vcl::EInOutError&) {
                // The null pointer is stored in the map as the mark of a failed file. Only
                // EInOutError is treated this way; other exceptions end the whole call.
                bitmap.reset();
                failed.push_back(r.file);
            }
            at = decoded.emplace(r.file, std::move(bitmap)).first;
        }
        // A row whose file failed is skipped entirely, so its control keeps the picture it had and
        // the store is not told.
        if (!at->second) continue;
        if (auto* image = dynamic_cast<vcl::TImage*>(Find(r.control))) {
            // The bitmap stays owned by the map, since later rows may need it, and is freed when
            // the call returns.
            image->Picture.Assign(*at->second);
            image->SetCenter(true);
            image->SetProportional(true);
        } else {
            ControlStore().SetPicture(r.control, r.file);
        }
    }
    return failed;
}

// Like the colours, bounds are looked up among the windows first, then among the controls.
TControlBox TWindowControls::GetBounds(const std::string& name) {
    const vcl::TControl* c = Window(name);
    if (!c) c = Find(name);
    if (c) return {c->Left(), c->Top(), c->Width(), c->Height()};
    return ControlStore().GetBounds(name);
}

void TWindowControls::SetBounds(const std::string& name, const TControlBox& box) {
    vcl::TControl* c = Window(name);
    if (!c) c = Find(name);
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

namespace {

// Every named control under `parent`, first of a name wins (the tree walk's order).
void IndexControls(const vcl::TWinControl& parent, const std::string& prefix,
                   std::unordered_map<std::string, vcl::TControl*>& index) {
    for (vcl::TControl* c : parent.Controls()) {
        // emplace leaves an existing key alone, so the first control met keeps the name. A control
        // is entered before those inside it.
        if (!c->Name.empty()) index.emplace(prefix + c->Name, c);
        // The prefix is passed down unchanged: an edit within a panel of FormA is filed as
        // "FormA.Edit1", without the panel's name.
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) IndexControls(*w, prefix, index);
    }
}

}  // namespace

// outer_ records whether this scope found no index in place. A nested scope does nothing, on entry
// or exit, and shares the outer one's index.
TWindowControls::TIndexScope::TIndexScope(TWindowControls& controls)
    : controls_(controls), outer_(!controls.indexed_) {
    if (!outer_) return;
    auto& index = controls_.index_;
    index.clear();
    // Main window controls get no prefix, others their form's name and a dot. Of several forms
    // sharing a name, only the one Window returns is indexed, which keeps the answers the same as
    // without an index.
    IndexControls(controls_.main_, "", index);
    if (vcl::Application)
        for (vcl::TForm* form : vcl::Application->Forms())
            if (form != &controls_.main_ && !form->Name.empty() && controls_.Window(form->Name) == form)
                IndexControls(*form, form->Name + ".", index);
    // Set last, so that an exception while indexing leaves Find walking the controls; the
    // destructor would not run to reset the flag.
    controls_.indexed_ = true;
}

// The index holds plain pointers it does not own, so controls must outlive the scope in which they
// are looked up. Dropping it here makes later lookups see the windows as they then are.
TWindowControls::TIndexScope::~TIndexScope() {
    if (!outer_) return;
    controls_.indexed_ = false;
    controls_.index_.clear();
}
