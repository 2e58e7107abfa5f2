// The controls by name (Controls()) of a test window that shows its captions through the
// control hooks of the shared procedures, as the main window installs its controls access:
// texts and visibility reach the window's hooks, everything else the plain store.
#pragma once
#include <string>
#include <vector>

#include "core/celvo_astro.h"
#include "state/control_box.h"
#include "state/control_store.h"
#include "state/controls.h"
#include "state/pictures.h"

// Keeps no control state of its own: each call goes on either to the window given at construction
// or to the one shared ControlStore(). Values sent to the store therefore outlive this object, and
// a test that needs a clean start has to clear the store itself.
class THookedControls : public TControls {
public:
    // Building the object installs it, so code that goes through Controls() reaches the window
    // from here on. The window is held by reference and has to outlive this object.
    explicit THookedControls(TCelvoAstro& window) : window_(window) { SetControls(this); }
    ~THookedControls() override {
        // Uninstalls only itself. If A is installed and then B, destroying A finds B in place and
        // leaves it there; an unconditional reset would cut B off.
        if (&Controls() == this) SetControls(nullptr);
    }
    // SetControls() was given this object's address, and a copy would not be installed by a copy
    // constructor, so copying is ruled out.
    THookedControls(const THookedControls&) = delete;
    THookedControls& operator=(const THookedControls&) = delete;

    // The window's four hooks must not come back through Controls() for the same call: with this
    // object installed that would recurse without end.
    void SetText(const std::string& n, const std::string& t) override { window_.SetControlText(n, t); }
    std::string GetText(const std::string& n) override { return window_.ControlText(n); }
    void SetVisible(const std::string& n, bool v) override { window_.SetControlVisible(n, v); }
    bool IsVisible(const std::string& n) override { return window_.ControlVisible(n); }

    void SetLines(const std::string& n, const std::vector<std::string>& l) override { Store().SetLines(n, l); }
    // Inside the body l is an lvalue, so without std::move the store's copying overload would be
    // chosen.
    void SetLines(const std::string& n, std::vector<std::string>&& l) override { Store().SetLines(n, std::move(l)); }
    std::vector<std::string> GetLines(const std::string& n) override { return Store().GetLines(n); }
    void SetChecked(const std::string& n, bool c) override { Store().SetChecked(n, c); }
    bool IsChecked(const std::string& n) override { return Store().IsChecked(n); }
    void SetEnabled(const std::string& n, bool e) override { Store().SetEnabled(n, e); }
    void SetValue(const std::string& n, int32_t v) override { Store().SetValue(n, v); }
    int32_t GetValue(const std::string& n) override { return Store().GetValue(n); }
    void SetColour(const std::string& n, uint32_t c) override { Store().SetColour(n, c); }
    uint32_t GetColour(const std::string& n) override { return Store().GetColour(n); }
    void SetFontColour(const std::string& n, uint32_t c) override { Store().SetFontColour(n, c); }
    uint32_t GetFontColour(const std::string& n) override { return Store().GetFontColour(n); }
    void SetFontSize(const std::string& n, int p) override { Store().SetFontSize(n, p); }
    void SetHint(const std::string& n, const std::string& h) override { Store().SetHint(n, h); }
    void SetPicture(const std::string& n, const std::string& f) override { Store().SetPicture(n, f); }
    std::vector<std::string> SetPictures(const std::vector<TPictureRow>& rows) override { return Store().SetPictures(rows); }
    TControlBox GetBounds(const std::string& n) override { return Store().GetBounds(n); }
    void SetBounds(const std::string& n, const TControlBox& b) override { Store().SetBounds(n, b); }
    void SetVerticalScrollBar(const std::string& n, bool on) override { Store().SetVerticalScrollBar(n, on); }
    void ShowLineAtTop(const std::string& n, int line) override { Store().ShowLineAtTop(n, line); }

private:
    static TControlStore& Store() { return ControlStore(); }
    TCelvoAstro& window_;
};
