// The controls of the program's windows by name, for the code without Qt (Controls()) and for
// the parts' own look-ups. A plain name ("Edit27") is a control of the window the adapter is
// made for (the main window); a name with a window's instance name in front ("Annular.Edit3",
// "Mapa.Panel1") is a control of that window, found among the application's windows by their
// names; a window's instance name alone ("Celvo") is the window itself. A name that no window
// carries keeps its value in the plain store, which holds the values of controls that do not
// exist yet.
//
// The main window installs one for itself; the sky map part installs one for its window when
// nothing else has been installed, so that a window made of that part alone (and its panels,
// its lamps and the values the settings file puts into its controls) meets in one place. The
// parts that look their own controls up by name use the same class, so a name reaches the same
// control whichever of them asks.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "state/control_box.h"
#include "state/controls.h"
#include "state/pictures.h"
#include "vcl/gui/forms.h"

class TWindowControls : public TControls {
public:
    explicit TWindowControls(vcl::TForm& main) : main_(main) {}

    // The control of that name, nullptr when no window has it.
    vcl::TControl* Find(std::string_view name) const;
    // The window of that instance name: the main window by its own name, else the
    // application's window of that name; nullptr when there is none.
    vcl::TForm* Window(std::string_view name) const;

    void SetText(const std::string& name, const std::string& text) override;
    std::string GetText(const std::string& name) override;
    void SetLines(const std::string& name, const std::vector<std::string>& lines) override;
    void SetLines(const std::string& name, std::vector<std::string>&& lines) override;
    std::vector<std::string> GetLines(const std::string& name) override;
    void SetChecked(const std::string& name, bool checked) override;
    bool IsChecked(const std::string& name) override;
    // A control of a window's own (not one inside a panel) comes in front of its siblings when
    // it turns from hidden to shown: the window's panels are stacked in the order they were
    // opened, the last in front.
    void SetVisible(const std::string& name, bool visible) override;
    bool IsVisible(const std::string& name) override;
    void SetEnabled(const std::string& name, bool enabled) override;
    void SetValue(const std::string& name, int32_t value) override;
    int32_t GetValue(const std::string& name) override;
    // A window's own name colours the window.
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
    // once, instead of a look-up of the window per name: for passes that reach hundreds of
    // controls (the layout). No control or window may be created or destroyed meanwhile.
    class TIndexScope {
    public:
        explicit TIndexScope(TWindowControls& controls);
        ~TIndexScope();
        TIndexScope(const TIndexScope&) = delete;
        TIndexScope& operator=(const TIndexScope&) = delete;

    private:
        TWindowControls& controls_;
        bool outer_;
    };

private:
    vcl::TForm& main_;
    bool indexed_ = false;
    std::unordered_map<std::string, vcl::TControl*> index_;  // "Panel1", "Saturn.Panel138"
};
