// The controls of a window reached by their names for the Qt-free code (Controls()): a name
// that a control of the window carries reaches that control; any other name falls back to
// the plain store, which keeps the values of controls that do not exist yet.
//
// The sky map part installs it for its window when nothing else has been installed, so
// that its own panels, its lamps and the values the settings file puts into its controls
// meet in one place; a window that installs its own look-up replaces it.
#pragma once
#include <string>

#include "state/control_box.h"
#include "state/controls.h"
#include "vcl/gui/forms.h"

class TWindowControls : public TControls {
public:
    explicit TWindowControls(vcl::TForm& window) : window_(window) {}

    // The control of the window named `name` (nullptr when there is none).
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
    TControlBox GetBounds(const std::string& name) override;
    void SetBounds(const std::string& name, const TControlBox& box) override;
    void SetVerticalScrollBar(const std::string& name, bool on) override;
    void ShowLineAtTop(const std::string& name, int line) override;
    void SetHint(const std::string& name, const std::string& hint) override;

private:
    vcl::TForm& window_;
};
