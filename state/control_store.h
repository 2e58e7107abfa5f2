// The plain store of the controls: what the Qt-free code sets on the controls is kept here
// until a window is installed, so loaders and tests run without Qt; the main window installs
// an implementation that reaches its real controls and keeps the store for the controls that
// do not exist yet.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "state/control_box.h"
#include "state/controls.h"

// The plain store: remembers what was set; unknown names read as empty, unchecked, hidden.
// Texts and visibility are kept in the stand-in captions (core/stand_in_captions.h), where
// the core's procedures keep theirs when no window shows them, so both see the same captions.
class TControlStore : public TControls {
public:
    std::map<std::string, std::vector<std::string>> Lines;
    std::map<std::string, bool> Checked;
    std::map<std::string, bool> Enabled;
    std::map<std::string, int32_t> Value;
    std::map<std::string, uint32_t> Colour;
    std::map<std::string, uint32_t> FontColour;
    std::map<std::string, int> FontSize;
    std::map<std::string, std::string> Picture;
    std::map<std::string, TControlBox> Bounds;
    std::map<std::string, bool> VerticalScrollBar;
    std::map<std::string, int> TopLine;  // the memo's first line shown
    std::map<std::string, std::string> Hint;

    void SetText(const std::string& name, const std::string& text) override;
    std::string GetText(const std::string& name) override;
    void SetLines(const std::string& name, const std::vector<std::string>& lines) override { Lines[name] = lines; }
    void SetLines(const std::string& name, std::vector<std::string>&& lines) override { Lines[name] = std::move(lines); }
    std::vector<std::string> GetLines(const std::string& name) override;
    void SetChecked(const std::string& name, bool checked) override { Checked[name] = checked; }
    bool IsChecked(const std::string& name) override;
    void SetVisible(const std::string& name, bool visible) override;
    bool IsVisible(const std::string& name) override;
    void SetEnabled(const std::string& name, bool enabled) override { Enabled[name] = enabled; }
    void SetValue(const std::string& name, int32_t value) override { Value[name] = value; }
    int32_t GetValue(const std::string& name) override;
    void SetColour(const std::string& name, uint32_t colour) override { Colour[name] = colour; }
    uint32_t GetColour(const std::string& name) override;
    void SetFontColour(const std::string& name, uint32_t colour) override { FontColour[name] = colour; }
    uint32_t GetFontColour(const std::string& name) override;
    void SetFontSize(const std::string& name, int points) override { FontSize[name] = points; }
    void SetPicture(const std::string& name, const std::string& file) override { Picture[name] = file; }
    TControlBox GetBounds(const std::string& name) override;
    void SetBounds(const std::string& name, const TControlBox& box) override { Bounds[name] = box; }
    void SetVerticalScrollBar(const std::string& name, bool on) override { VerticalScrollBar[name] = on; }
    void ShowLineAtTop(const std::string& name, int line) override { TopLine[name] = line; }
    void SetHint(const std::string& name, const std::string& hint) override { Hint[name] = hint; }
    void Clear();
};

void SetControls(TControls* controls);
// The plain store behind Controls() when no window is installed.
TControlStore& ControlStore();
