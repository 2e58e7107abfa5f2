// The main window's controls as one theme pass sees them: the window's controls indexed by
// name once, at the start of the pass, so that each of the theme table's assignments finds
// its control at once. Names the window does not carry go to the plain store as they would
// through Controls(); names of other windows ("Saturn.Panel138") go through Controls().
// Valid for one pass only: the pass neither creates nor destroys controls. A font colour set
// for "PanelN/captions" goes to the captions on that panel that carry no name of their own.
#pragma once
#include <string>
#include <unordered_map>
#include <utility>

#include "state/control_box.h"
#include "state/controls.h"
#include "vcl/gui/forms.h"

class TIndexedControls : public TControls {
public:
    TIndexedControls(vcl::TForm& window, TControls& controls);

    void SetText(const std::string& name, const std::string& text) override { all_.SetText(name, text); }
    std::string GetText(const std::string& name) override { return all_.GetText(name); }
    void SetLines(const std::string& name, const std::vector<std::string>& lines) override;
    std::vector<std::string> GetLines(const std::string& name) override { return all_.GetLines(name); }
    void SetChecked(const std::string& name, bool checked) override { all_.SetChecked(name, checked); }
    bool IsChecked(const std::string& name) override { return all_.IsChecked(name); }
    void SetVisible(const std::string& name, bool visible) override;
    bool IsVisible(const std::string& name) override { return all_.IsVisible(name); }
    void SetEnabled(const std::string& name, bool enabled) override { all_.SetEnabled(name, enabled); }
    void SetValue(const std::string& name, int32_t value) override { all_.SetValue(name, value); }
    int32_t GetValue(const std::string& name) override { return all_.GetValue(name); }
    void SetColour(const std::string& name, uint32_t colour) override;
    void SetFontColour(const std::string& name, uint32_t colour) override;
    void SetFontSize(const std::string& name, int points) override { all_.SetFontSize(name, points); }
    void SetPicture(const std::string& name, const std::string& file) override { all_.SetPicture(name, file); }
    uint32_t GetColour(const std::string& name) override { return all_.GetColour(name); }
    uint32_t GetFontColour(const std::string& name) override { return all_.GetFontColour(name); }
    void SetHint(const std::string& name, const std::string& hint) override { all_.SetHint(name, hint); }
    TControlBox GetBounds(const std::string& name) override { return all_.GetBounds(name); }
    void SetBounds(const std::string& name, const TControlBox& box) override { all_.SetBounds(name, box); }
    void SetVerticalScrollBar(const std::string& name, bool on) override { all_.SetVerticalScrollBar(name, on); }
    void ShowLineAtTop(const std::string& name, int line) override { all_.ShowLineAtTop(name, line); }

private:
    // The window's control of that name, nullptr when it has none; then `fallback` is where
    // the name goes instead: the plain store, or Controls() for another window's control.
    vcl::TControl* Find(const std::string& name, TControls*& fallback);
    TControls& all_;
    std::unordered_map<std::string, vcl::TControl*> index_;
};

// The colours a night pass replaced, by control, so that the next day pass gives them back.
struct TReplacedColours {
    struct TWas {
        bool Font = false, Colour = false;
        vcl::TColor FontColour = vcl::clBlack, Colour_ = vcl::clBtnFace;  // as they were
        vcl::TColor FontSet = vcl::clBlack, ColourSet = vcl::clBtnFace;   // as the night pass set them
    };
    std::unordered_map<const vcl::TControl*, TWas> Was;
};

// By night, after the theme table: every control of the window whose text or ground colour is
// outside the night palette takes the palette's place for it (the night text, a dark ground),
// and the colours it had are kept in `replaced`. Controls whose colour is a value the user
// chose (the film board and caption colours, the colour editor's swatches) keep it.
void KeepToNightPalette(vcl::TWinControl& window, TReplacedColours& replaced);
// By day, before the theme table: the colours the night pass replaced are given back, where
// nothing else has changed them since.
void RestoreReplacedColours(vcl::TWinControl& window, TReplacedColours& replaced);
