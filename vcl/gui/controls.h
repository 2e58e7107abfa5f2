// Components and controls: the common part of every window element.
//
// Ownership: a control is created with `new TXxx(parent)` and belongs to its parent (a
// form, panel or group box), which deletes it with itself. Controls are placed
// absolutely: Left and Top in pixels of the parent's client area.
//
// Properties: `X()` reads, `SetX(v)` writes; Font is a public member whose changes apply
// at once. A control's Font follows its parent's font until it is changed itself
// (ParentFont); labels, check boxes, radio buttons and group boxes show their parent's
// colour until their own Color is set (ParentColor).
//
// Events are std::function members with no sender argument; the handler is bound by
// assignment (`Panel77->OnClick = [this] { Panel77Click(); };`). A handler runs inside
// the application's event boundary: an error escaping it (vcl::EInOutError,
// EConvertError, EListError or any other std::exception) ends the handler and is shown
// in the standard error box; the program runs on. A handler called directly from code
// (`Button8Click()`, or through SetChecked/SetText below) runs inside its caller, and an
// error goes to the caller. A handler may be rebound or cleared while it runs.
//   OnClick        left button pressed and released over the control (panels, labels,
//                  images, shapes act as buttons), or the control's own click (below)
//   OnDblClick     second press of a double click; the sequence of a double click is
//                  MouseDown, Click, MouseUp, DblClick, MouseDown (ssDouble), MouseUp;
//                  a control without OnDblClick takes the second press as a click:
//                  MouseDown, Click, MouseUp, MouseDown (ssDouble), Click, MouseUp
//   OnMouseDown / OnMouseUp (button, shift, x, y)   x, y in the control's client pixels
//   OnMouseMove (shift, x, y)   also without a button pressed
//   OnMouseEnter / OnMouseLeave   the pointer enters or leaves the control
// Hints: Hint is shown as a tooltip when ShowHint is on (by default a control follows
// its parent's ShowHint, up to the form's).
// Stacking: controls drawn on their parent's surface (labels, images, shapes) always lie
// below the parent's other controls (panels, edits, lists ...); within each group a
// later control covers an earlier one, and BringToFront/SendToBack move it to the top or
// bottom of its group. A windowed control can be kept in front of its siblings
// (SetStacking): a bar stays in front of a sibling brought to the front over it, a cover in
// front of every one; a control stacked just above a sibling (StackJustAbove) stays just
// above it when that sibling comes to the front. A form's start line stays over them all.
// Visible is the control's own flag (a visible control on a hidden panel is not seen).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/gui/graphics.h"
#include "vcl/gui/types.h"

class QWidget;
class QMouseEvent;
class QPainter;
class QPalette;

namespace vcl {

class TWinControl;
class TForm;
namespace detail {
class ControlLink;
}

using TNotifyEvent = std::function<void()>;
using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(uint16_t& key, TShiftState shift)>;
using TWheelEvent = std::function<void(TShiftState shift, int x, int y)>;

class TComponent;

// How a windowed control keeps its place when a sibling is brought to the front.
enum class TStacking : uint8_t {
    Normal,  // the sibling comes in front of it
    Bar,     // it comes back in front of a sibling that reaches under it (that overlaps it)
    Cover,   // it stays in front of every sibling
};

// A component's name: read as a std::string, changed only by assigning a whole new name,
// which the component hears of (the look-up of controls by name follows renames so).
class TComponentName : public std::string {
public:
    explicit TComponentName(TComponent* owner) : owner_(owner) {}
    TComponentName(const TComponentName&) = delete;
    TComponentName& operator=(const TComponentName& name) { return Set(name); }
    TComponentName& operator=(std::string name) { return Set(std::move(name)); }
    TComponentName& operator=(const char* name) { return Set(std::string(name)); }
    // Changes in place would go unheard: assign the new name instead.
    template <class... A> void append(A&&...) = delete;
    template <class... A> void assign(A&&...) = delete;
    template <class... A> void insert(A&&...) = delete;
    template <class... A> void erase(A&&...) = delete;
    template <class... A> void replace(A&&...) = delete;
    template <class... A> void resize(A&&...) = delete;
    template <class A> void operator+=(A&&) = delete;
    void push_back(char) = delete;
    void pop_back() = delete;
    void clear() = delete;
    void swap(std::string&) = delete;

private:
    TComponentName& Set(std::string name);
    TComponent* owner_;
};

// Anything with an owner that deletes it: controls, timers, dialogs.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    TComponentName Name{this};
    int Tag = 0;

protected:
    // Deletes the owned components, newest first (controls call it before their widget goes).
    void DestroyComponents();
    // The name changed from `old` to Name.
    virtual void Renamed(const std::string& old) { (void)old; }

private:
    friend class TComponentName;
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

class TControl : public TComponent {
public:
    // `parent` is the form, panel or group box the control is placed on.
    explicit TControl(TWinControl* parent);
    ~TControl() override;

    int Left() const;
    int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string_view hint) { hint_ = std::string(hint); }
    bool ShowHint() const;
    void SetShowHint(bool show) { showHint_ = show ? 1 : 0; }

    TFont Font;
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    TWinControl* Parent() const { return parent_; }
    // The form the control is on (the form itself for a form).
    TForm* OwnerForm() const;

    // To the top of its group, under the siblings kept in front of it: the bars it overlaps
    // (each with what stands on it) and the covers.
    void BringToFront();
    void SendToBack();
    // In front of `sibling` (a control of the same parent) and behind whatever was in front of
    // it; a control already in front of it stays where it is. From then on it stands on the
    // sibling: it comes to the front with it while the two overlap.
    void StackJustAbove(const TControl& sibling);
    TStacking Stacking() const { return stacking_; }
    void SetStacking(TStacking stacking) { stacking_ = stacking; }
    void Repaint();
    void Refresh() { Repaint(); }
    void Invalidate();
    void SetFocus();
    bool Focused() const;

    // The control's own click, as the user's click runs it (no event boundary: an
    // error goes to the caller).
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // For the layer: the Qt widget that shows the control.
    QWidget* Widget() const { return widget_; }

    // For the layer's widgets (called from Qt events).
    virtual void MousePressed(QMouseEvent* event);
    virtual void MouseReleased(QMouseEvent* event);
    virtual void MouseDoubleClicked(QMouseEvent* event);
    virtual void MouseMoved(QMouseEvent* event);
    virtual void MouseEntered();
    virtual void MouseLeft();
    // Custom-drawn controls (panels, labels, images, shapes, forms) paint here.
    virtual bool CustomPainted() const { return false; }
    virtual void Paint(QPainter& painter);
    // The parent's font or colour changed.
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    static void DimDisabledText(QPalette& palette);
    // The display mode changed: the control shows its colours again as the mode shows them.
    void DisplayModeChanged() {
        ApplyFont();
        ApplyColor();
    }

protected:
    // Constructor for forms (no parent).
    explicit TControl(std::nullptr_t);
    // Subclasses create their widget and hand it over here (once, in their constructor).
    void Attach(QWidget* widget, detail::ControlLink* link, bool graphic);
    // Apply font and colours to the widget (standard widgets); custom-drawn ones repaint.
    virtual void ApplyFont();
    virtual void ApplyColor();
    // Whether the control fires OnClick from mouse presses (false for those whose own
    // widget reports clicks: buttons, check boxes, list boxes ...).
    virtual bool ClicksFromMouse() const { return true; }
    void FireMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    bool IsGraphic() const { return graphic_; }
    // Sets a drawing property and repaints when it changed.
    template <class T>
    void SetAndRepaint(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    bool HasOwnColor() const { return !parentColor_; }

    QWidget* widget_ = nullptr;
    detail::ControlLink* link_ = nullptr;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    bool parentColor_ = false;
    TColor color_ = clBtnFace;

private:
    void FontChanged();
    std::string hint_;
    int showHint_ = -1;  // -1: as the parent
    TCursor cursor_ = crDefault;
    bool graphic_ = false;
    TStacking stacking_ = TStacking::Normal;
    const TControl* standsOn_ = nullptr;  // the sibling it was stacked just above
    // To the top, with the siblings that stand on it.
    void RaiseWithWhatStandsOnIt();
    bool pressed_ = false;
    bool inheritingFont_ = false;

    void Renamed(const std::string& old) override;
};

// A control that holds other controls (form, panel, group box).
class TWinControl : public TControl {
public:
    explicit TWinControl(TWinControl* parent) : TControl(parent) {}
    ~TWinControl() override;

    // The widget children are placed on.
    virtual QWidget* ClientWidget() const { return widget_; }
    const std::vector<TControl*>& Controls() const { return children_; }
    int ControlCount() const { return static_cast<int>(children_.size()); }

protected:
    explicit TWinControl(std::nullptr_t) : TControl(nullptr) {}
    friend class TControl;
    std::vector<TControl*> children_;
};

// The control of that name anywhere under `parent` (depth first, the first found), nullptr
// when there is none. Controls are made, named and looked up on the GUI thread.
TControl* FindControl(const TWinControl& parent, std::string_view name);

// A control made on its parent, named and placed (the parent owns it).
template <class T>
T* MakeControl(TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
    T* control = new T(parent);
    control->Name = name;
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace vcl
