// The controls of the windows as the Qt-free code sees them: captions, edit texts, list
// and memo lines, check marks, visibility, spin values, colours and pictures, each named
// as the window names it ("Edit3", "ListBox13", "Efemerydy.Edit2"), and the accessor of the
// controls in force. Without a window they are the plain store of state/control_store.h, so
// loaders and tests run without Qt; the main window installs an implementation that reaches
// its real controls. Code that only calls on the controls in force uses the free functions
// of the small headers next to this one instead (controls::SetText in state/control_text.h,
// controls::SetVisible in state/control_visibility.h, ...), and does not depend on this class.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TControlBox;  // state/control_box.h
struct TPictureRow;

class TControls {
public:
    virtual ~TControls() = default;
    virtual void SetText(const std::string& name, const std::string& text) = 0;
    virtual std::string GetText(const std::string& name) = 0;
    virtual void SetLines(const std::string& name, const std::vector<std::string>& lines) = 0;
    virtual std::vector<std::string> GetLines(const std::string& name) = 0;
    // The same, taking the lines over: a long list kept where nothing shows it is not copied.
    virtual void SetLines(const std::string& name, std::vector<std::string>&& lines);
    virtual void SetChecked(const std::string& name, bool checked) = 0;
    virtual bool IsChecked(const std::string& name) = 0;
    virtual void SetVisible(const std::string& name, bool visible) = 0;
    virtual bool IsVisible(const std::string& name) = 0;
    virtual void SetEnabled(const std::string& name, bool enabled) = 0;
    virtual void SetValue(const std::string& name, int32_t value) = 0;  // spin edits
    virtual int32_t GetValue(const std::string& name) = 0;
    virtual void SetColour(const std::string& name, uint32_t colour) = 0;      // 0x00BBGGRR
    virtual uint32_t GetColour(const std::string& name) = 0;  // as set (a shape: its fill)
    virtual void SetFontColour(const std::string& name, uint32_t colour) = 0;  // 0x00BBGGRR
    virtual uint32_t GetFontColour(const std::string& name) = 0;  // as set
    virtual void SetFontSize(const std::string& name, int points) = 0;
    // The text a control shows as its tooltip.
    virtual void SetHint(const std::string& name, const std::string& hint) = 0;
    // Shows a picture file of the program folder in an image control.
    virtual void SetPicture(const std::string& name, const std::string& file) = 0;
    // Shows many pictures, each (control, file) row in turn, reading each file once. A file
    // that is missing or cannot be read leaves its controls as they were and the rows after
    // it still load. Returns the files that failed, each once, in the order of their rows.
    // Here: a file fails when it does not exist.
    virtual std::vector<std::string> SetPictures(const std::vector<TPictureRow>& rows);
    // Place and size ("Celvo", "Efemerydy": the window itself).
    virtual TControlBox GetBounds(const std::string& name) = 0;
    virtual void SetBounds(const std::string& name, const TControlBox& box) = 0;
    // A memo's vertical scroll bar on or off.
    virtual void SetVerticalScrollBar(const std::string& name, bool on) = 0;
    // A memo scrolled so that its line `line` (0-based) is the first shown.
    virtual void ShowLineAtTop(const std::string& name, int line) = 0;

    void SetLeft(const std::string& name, int left);
    void SetTop(const std::string& name, int top);
    void SetPosition(const std::string& name, int left, int top);
};

// The controls in force: the window's once it exists, the plain store before.
TControls& Controls();

// The same in short, for the handlers that work on many controls: a file brings it in with
// `using controls::C;` (a declaration that files compiled together may each repeat).
namespace controls {
inline TControls& C() { return Controls(); }
}  // namespace controls
