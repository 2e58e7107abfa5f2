// The controls of the twelve windows by name, for the code without Qt (Controls()) and for
// the hooks of the shared procedures: a plain name ("Edit27") is a control of the main
// window, a name with a window's instance name in front ("Annular.Edit3", "Mapa.Panel1") a
// control of that window, and a window's instance name alone ("Celvo") the window itself.
// A name that no window carries yet keeps its value in the plain store.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "state/control_box.h"
#include "state/controls.h"
#include "vcl/gui/forms.h"
#include "state/pictures.h"

class TCelvoControls : public TControls {
public:
    explicit TCelvoControls(vcl::TForm& main) : main_(main) {}

    // The control of that name, nullptr when no window has it.
    vcl::TControl* Find(std::string_view name) const;

    void SetText(const std::string& name, const std::string& text) override;
    std::string GetText(const std::string& name) override;
    void SetLines(const std::string& name, const std::vector<std::string>& lines) override;
    void SetLines(const std::string& name, std::vector<std::string>&& lines) override;
    std::vector<std::string> GetLines(const std::string& name) override;
    void SetChecked(const std::string& name, bool checked) override;
    bool IsChecked(const std::string& name) override;
    void SetVisible(const std::string& name, bool visible) override;
    bool IsVisible(const std::string& name) override;
    void SetEnabled(const std::string& name, bool enabled) override;
    void SetValue(const std::string& name, int32_t value) override;
    int32_t GetValue(const std::string& name) override;
    void SetColour(const std::string& name, uint32_t colour) override;
    uint32_t GetColour(const std::string& name) override;
    void SetFontColour(const std::string& name, uint32_t colour) override;
    uint32_t GetFontColour(const std::string& name) override;
    void SetFontSize(const std::string& name, int points) override;
    void SetPicture(const std::string& name, const std::string& file) override;
    void SetHint(const std::string& name, const std::string& hint) override;
    // Each file decoded once and shared by every image control that shows it; a control
    // larger than its picture shows it centred, a smaller one scaled down to fit.
    std::vector<std::string> SetPictures(const std::vector<TPictureRow>& rows) override;
    TControlBox GetBounds(const std::string& name) override;
    void SetBounds(const std::string& name, const TControlBox& box) override;
    void SetVerticalScrollBar(const std::string& name, bool on) override;
    void ShowLineAtTop(const std::string& name, int line) override;

    // While one lives, names are found through an index of every window's controls made
    // once, instead of a walk of the control trees per name: for passes that reach hundreds
    // of controls (the layout). No control may be created or destroyed meanwhile.
    class TIndexScope {
    public:
        explicit TIndexScope(TCelvoControls& controls);
        ~TIndexScope();
        TIndexScope(const TIndexScope&) = delete;
        TIndexScope& operator=(const TIndexScope&) = delete;

    private:
        TCelvoControls& controls_;
        bool outer_;
    };

private:
    // Runs f with the controls of the window that holds `name` and the control's own name;
    // with the plain store and the whole name when no window holds it.
    template <class F>
    decltype(auto) Route(const std::string& name, F f);
    vcl::TForm& main_;
    bool indexed_ = false;
    std::unordered_map<std::string, vcl::TControl*> index_;  // "Panel1", "Saturn.Panel138", "Celvo"
};

namespace shell {
// The window of that instance name ("Celvo", "Annular" ...), nullptr when it does not exist.
vcl::TForm* FormNamed(std::string_view name);
}
