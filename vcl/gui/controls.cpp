#include "vcl/gui/controls.h"

#include <QCursor>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "vcl/gui/detail.h"
#include "vcl/gui/forms.h"

namespace vcl {

TColor ColorToRGB(TColor color) {
    if ((static_cast<uint32_t>(color) & 0xFF000000u) == 0xFF000000u) {
        switch (color & 0xFF) {
            case 0x05: return 0xFFFFFF;   // window
            case 0x08: return 0x000000;   // window text
            case 0x0D: return 0xD77800;   // highlight
            case 0x0E: return 0xFFFFFF;   // highlight text
            case 0x0F: return 0xF0F0F0;   // button face
            case 0x10: return 0xA0A0A0;   // button shadow
            case 0x12: return 0x000000;   // button text
            case 0x14: return 0xFFFFFF;   // button highlight
            case 0x18: return 0xE1FFFF;   // info background
            default: return 0xF0F0F0;
        }
    }
    return color & 0x00FFFFFF;
}

namespace detail {

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

TMouseButton ButtonFromQt(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return mbRight;
        case Qt::MiddleButton: return mbMiddle;
        default: return mbLeft;
    }
}

Qt::CursorShape CursorFromVcl(TCursor cursor) {
    switch (cursor) {
        case crNone: return Qt::BlankCursor;
        case crCross: return Qt::CrossCursor;
        case crIBeam: return Qt::IBeamCursor;
        case crSizeNESW: return Qt::SizeBDiagCursor;
        case crSizeNS: return Qt::SizeVerCursor;
        case crSizeNWSE: return Qt::SizeFDiagCursor;
        case crSizeWE: return Qt::SizeHorCursor;
        case crUpArrow: return Qt::UpArrowCursor;
        case crHourGlass: return Qt::WaitCursor;
        case crNo: return Qt::ForbiddenCursor;
        case crAppStart: return Qt::BusyCursor;
        case crHelp: return Qt::WhatsThisCursor;
        case crHandPoint: return Qt::PointingHandCursor;
        case crSizeAll: return Qt::SizeAllCursor;
        default: return Qt::ArrowCursor;
    }
}

namespace {
TControl* ControlOf(QObject* object) {
    auto* link = dynamic_cast<ControlLink*>(object);
    return link ? link->control : nullptr;
}
}  // namespace

}  // namespace detail

// ---------------------------------------------------------------------------------
TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& list = owner_->owned_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) {
        TComponent* c = owned_.back();
        owned_.pop_back();
        c->owner_ = nullptr;
        delete c;
    }
}

TComponentName& TComponentName::Set(std::string name) {
    if (name == static_cast<const std::string&>(*this)) return *this;
    std::string old = std::move(static_cast<std::string&>(*this));
    std::string::operator=(std::move(name));
    owner_->Renamed(old);
    return *this;
}

// ---------------------------------------------------------------------------------
namespace {

// The names under each parent that has been asked for one: name -> the first control of
// that name under it in depth-first order (the main window holds thousands of controls, and
// the program looks names up many times a redraw, many of them names of the control store
// that no control carries). A parent's index is made whole by one walk of its tree at its
// first look-up; a name it lacks is carried by no control under it. What a look-up finds
// changes only when a control takes or gives up a name (a control is made unnamed, and its
// parent never changes), so each such change mends the indexes of the control's ancestors
// alone. Unnamed controls are not indexed.
class TNameIndex {
public:
    using TNames = std::unordered_map<std::string, TControl*>;

    // The index of everything under `parent`; nullptr when asked from another thread than
    // the GUI thread, which then searches itself.
    const TNames* Under(const TWinControl& parent) {
        if (std::this_thread::get_id() != thread_) return nullptr;
        auto [it, made] = byParent_.try_emplace(&parent);
        if (made) Walk(parent, it->second);
        return &it->second;
    }
    // `c` now carries `name` (not empty).
    void Named(TControl* c, const std::string& name) {
        for (TWinControl* a = c->Parent(); a; a = a->Parent()) {
            const auto names = byParent_.find(a);
            if (names == byParent_.end()) continue;
            auto [it, added] = names->second.try_emplace(name, c);
            if (!added && it->second != c && Precedes(c, it->second)) it->second = c;
        }
    }
    // `c` no longer carries `name` (not empty). An index that found `c` under that name is
    // dropped (made again when next asked): the next of that name could be anywhere.
    void Unnamed(TControl* c, const std::string& name) {
        for (TWinControl* a = c->Parent(); a; a = a->Parent()) {
            const auto names = byParent_.find(a);
            if (names == byParent_.end()) continue;
            const auto it = names->second.find(name);
            if (it != names->second.end() && it->second == c) byParent_.erase(names);
        }
    }
    // `control` is gone: its own index goes too (a new control may take its address).
    void Dropped(const TControl* control) { byParent_.erase(control); }

private:
    static void Walk(const TWinControl& parent, TNames& names) {
        for (TControl* c : parent.Controls()) {
            if (!c->Name.empty()) names.try_emplace(c->Name, c);
            if (auto* w = dynamic_cast<const TWinControl*>(c)) Walk(*w, names);
        }
    }
    // True when `a` comes before `b` in a depth-first walk (a parent before what it holds).
    static bool Precedes(const TControl* a, const TControl* b) {
        std::vector<const TControl*> pa, pb;  // from the top down to each
        for (const TControl* x = a; x; x = x->Parent()) pa.push_back(x);
        for (const TControl* x = b; x; x = x->Parent()) pb.push_back(x);
        std::reverse(pa.begin(), pa.end());
        std::reverse(pb.begin(), pb.end());
        size_t i = 0;
        while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
        if (i == pa.size()) return true;  // `a` holds `b`
        if (i == pb.size() || i == 0) return false;
        const auto& siblings = static_cast<const TWinControl*>(pa[i - 1])->Controls();
        return std::find(siblings.begin(), siblings.end(), pa[i]) < std::find(siblings.begin(), siblings.end(), pb[i]);
    }

    std::thread::id thread_ = std::this_thread::get_id();
    std::unordered_map<const TControl*, TNames> byParent_;
};

// Made by the first control (on the GUI thread) and never destroyed, so that controls that
// outlive the program's static objects can still leave it.
TNameIndex& NameIndex() {
    static TNameIndex* index = new TNameIndex;
    return *index;
}

}  // namespace

TControl::TControl(TWinControl* parent) : TComponent(parent), parent_(parent) {
    NameIndex();
    if (parent_) {
        parent_->children_.push_back(this);
        Font.Assign(parent_->Font);
    }
    Font.SetOnChange([this] { FontChanged(); });
}

TControl::TControl(std::nullptr_t) : TComponent(nullptr) {
    NameIndex();
    Font.SetOnChange([this] { FontChanged(); });
}

void TControl::Renamed(const std::string& old) {
    if (!old.empty()) NameIndex().Unnamed(this, old);
    if (!Name.empty()) NameIndex().Named(this, Name);
}

TControl::~TControl() {
    DestroyComponents();
    if (!Name.empty()) NameIndex().Unnamed(this, Name);
    NameIndex().Dropped(this);
    if (link_) link_->control = nullptr;
    if (parent_) {
        for (TControl* c : parent_->children_)
            if (c->standsOn_ == this) c->standsOn_ = nullptr;
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (widget_) {
        widget_->blockSignals(true);
        for (QObject* child : widget_->findChildren<QObject*>()) child->blockSignals(true);
        delete widget_;
        widget_ = nullptr;
    }
}

TWinControl::~TWinControl() {
    // Children first, while the list they unregister from still exists.
    DestroyComponents();
}

void TControl::Attach(QWidget* widget, detail::ControlLink* link, bool graphic) {
    widget_ = widget;
    link_ = link;
    graphic_ = graphic;
    if (parent_ && parent_->ClientWidget() && widget_->parentWidget() != parent_->ClientWidget())
        widget_->setParent(parent_->ClientWidget());
    ApplyFont();
    ApplyColor();
    if (parent_ && graphic_) {
        // Controls drawn on their parent's surface (labels, images, shapes) lie below the
        // parent's windowed controls, whatever the order of creation.
        for (QObject* obj : parent_->ClientWidget()->children()) {
            TControl* c = detail::ControlOf(obj);
            if (c && c != this && !c->graphic_) {
                widget_->stackUnder(static_cast<QWidget*>(obj));
                break;
            }
        }
    }
    if (parent_) widget_->setVisible(visible_);
}

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
    if (widget_) widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (!widget_) return;
    QWidget* window = widget_->window();
    QWidget* focus = visible || widget_->isWindow() ? nullptr : window->focusWidget();
    const bool heldFocus = focus && (focus == widget_ || widget_->isAncestorOf(focus));
    widget_->setVisible(visible);
    // A hidden control's focus goes back to its window, as when Esc leaves a field. Qt would
    // hand it on to the next control of the window's chain (the text of another open panel,
    // say) or leave it with a writable text box, whose Tab is its own: either way the keys
    // would go to a box the user is not typing into.
    if (heldFocus) window->setFocus(Qt::OtherFocusReason);
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
}

bool TControl::ShowHint() const {
    if (showHint_ >= 0) return showHint_ == 1;
    return parent_ ? parent_->ShowHint() : false;
}

TForm* TControl::OwnerForm() const {
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_ && parent_) ParentFontChanged();
}

void TControl::FontChanged() {
    if (!inheritingFont_) parentFont_ = false;
    ApplyFont();
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        const auto children = w->children_;
        for (TControl* c : children)
            if (c->parentFont_) c->ParentFontChanged();
    }
}

void TControl::ParentFontChanged() {
    if (!parent_) return;
    inheritingFont_ = true;
    Font.Assign(parent_->Font);
    inheritingFont_ = false;
}

TColor TControl::Color() const {
    if (parentColor_ && parent_) return parent_->Color();
    return color_;
}

void TControl::SetColor(TColor color) {
    const bool same = !parentColor_ && color_ == color;
    color_ = color;
    parentColor_ = false;
    if (!same) ParentColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    if (parentColor_ == parentColor) return;
    parentColor_ = parentColor;
    ParentColorChanged();
}

void TControl::ParentColorChanged() {
    ApplyColor();
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        for (TControl* c : w->children_)
            if (c->parentColor_) c->ParentColorChanged();
    }
}

void TControl::ApplyFont() {
    if (!widget_) return;
    if (CustomPainted()) {
        widget_->update();
        return;
    }
    widget_->setFont(Font.ToQFont());
    QPalette pal = widget_->palette();
    const QColor text = detail::ToQColor(ShownInk(Font.Color()));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(g, r, text);
    DimDisabledText(pal);
    widget_->setPalette(pal);
}

// A disabled control shows its text part of the way from its ground to its own text colour,
// whatever colours it was given, so that it looks disabled in every display mode: a third of
// the way by day, half of it by night. The night's red on black reaches little more than 5:1
// at its brightest, so a disabled text kept near the enabled texts' contrast would look just
// like them; at half their brightness it still reads in the dark and plainly stands back.
void TControl::DimDisabledText(QPalette& pal) {
    const int parts = DisplayPalette().Night ? 2 : 3;
    const auto dim = [&](QPalette::ColorRole text, QPalette::ColorRole ground) {
        const QColor t = pal.color(QPalette::Active, text), g = pal.color(QPalette::Active, ground);
        pal.setColor(QPalette::Disabled, text,
                     QColor((t.red() + (parts - 1) * g.red()) / parts, (t.green() + (parts - 1) * g.green()) / parts,
                            (t.blue() + (parts - 1) * g.blue()) / parts));
    };
    dim(QPalette::WindowText, QPalette::Window);
    dim(QPalette::Text, QPalette::Base);
    dim(QPalette::ButtonText, QPalette::Button);
}

void TControl::ApplyColor() {
    if (!widget_) return;
    if (CustomPainted()) {
        widget_->update();
        return;
    }
    QPalette pal = widget_->palette();
    const QColor c = detail::ToQColor(ShownGround(Color()));
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    // The style draws a button's face lighter than its colour: by night the face is given at
    // a quarter of its ground, so that the face drawn stays a ground the night text reads on.
    pal.setColor(QPalette::Button, DisplayPalette().Night ? QColor(c.red() / 4, c.green() / 4, c.blue() / 4) : c);
    DimDisabledText(pal);
    widget_->setPalette(pal);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (!widget_) return;
    if (cursor == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(detail::CursorFromVcl(cursor));
}

void TControl::BringToFront() {
    if (!widget_) return;
    widget_->raise();
    if (graphic_ && parent_) {
        for (QObject* obj : parent_->ClientWidget()->children()) {
            TControl* c = detail::ControlOf(obj);
            if (c && !c->graphic_) {
                widget_->stackUnder(static_cast<QWidget*>(obj));
                break;
            }
        }
    }
    if (graphic_ || !parent_ || !parent_->ClientWidget()) return;
    RaiseWithWhatStandsOnIt();
    // The siblings kept in front come back over it, in the order they lay: the bars it reaches
    // under, then the covers; then what is kept over every control (a start line).
    QWidget* client = parent_->ClientWidget();
    std::vector<QPointer<QWidget>> siblings;
    for (QObject* obj : client->children())
        if (auto* w = qobject_cast<QWidget*>(obj); w && w != widget_) siblings.emplace_back(w);
    const QRect box = widget_->geometry();
    if (stacking_ != TStacking::Cover)
        for (const QPointer<QWidget>& w : siblings) {
            TControl* c = w ? detail::ControlOf(w.data()) : nullptr;
            if (c && c->stacking_ == TStacking::Bar && c->visible_ && w->geometry().intersects(box))
                c->RaiseWithWhatStandsOnIt();
        }
    for (const QPointer<QWidget>& w : siblings) {
        TControl* c = w ? detail::ControlOf(w.data()) : nullptr;
        if (c && c->stacking_ == TStacking::Cover) w->raise();
    }
    for (const QPointer<QWidget>& w : siblings)
        if (w && !detail::ControlOf(w.data()) && w->property(detail::kKeptOverControls).toBool()) w->raise();
}

void TControl::RaiseWithWhatStandsOnIt() {
    widget_->raise();
    if (!parent_ || !parent_->ClientWidget()) return;
    std::vector<TControl*> standing;
    for (QObject* obj : parent_->ClientWidget()->children())
        if (TControl* c = detail::ControlOf(obj); c && c != this && c->standsOn_ == this && c->visible_ && c->widget_ &&
                                                   c->widget_->geometry().intersects(widget_->geometry()))
            standing.push_back(c);
    for (TControl* c : standing) c->widget_->raise();
}

void TControl::StackJustAbove(const TControl& sibling) {
    QWidget* bar = sibling.widget_;
    if (!widget_ || !bar || widget_->parentWidget() != bar->parentWidget() || !bar->parentWidget()) return;
    standsOn_ = &sibling;
    const QObjectList& siblings = bar->parentWidget()->children();
    if (siblings.indexOf(widget_) > siblings.indexOf(bar)) return;
    QWidget* above = nullptr;
    for (qsizetype k = siblings.indexOf(bar) + 1; k < siblings.size() && !above; ++k)
        if (auto* w = qobject_cast<QWidget*>(siblings[k]); w && w != widget_) above = w;
    if (above) widget_->stackUnder(above);
    else widget_->raise();
}

void TControl::SendToBack() {
    if (!widget_) return;
    widget_->lower();
    if (!graphic_ && parent_) {
        // Windowed controls stay above the graphic ones: lower every graphic sibling.
        QObjectList list = parent_->ClientWidget()->children();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            TControl* c = detail::ControlOf(*it);
            if (c && c->graphic_) static_cast<QWidget*>(*it)->lower();
        }
    }
}

void TControl::Repaint() {
    if (widget_) widget_->repaint();
}
void TControl::Invalidate() {
    if (widget_) widget_->update();
}
void TControl::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}
bool TControl::Focused() const { return widget_ && widget_->hasFocus(); }

void TControl::Click() {
    if (OnClick) {
        auto handler = OnClick;
        handler();
    }
}

void TControl::Paint(QPainter&) {}

void TControl::FireMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) {
        auto handler = OnMouseDown;
        detail::Guard([&] { handler(button, shift, x, y); });
    }
}

void TControl::MousePressed(QMouseEvent* e) {
    const TMouseButton button = detail::ButtonFromQt(e->button());
    const QPoint p = e->position().toPoint();
    if (button == mbLeft) pressed_ = true;
    FireMouseDown(button, detail::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TControl::MouseReleased(QMouseEvent* e) {
    const TMouseButton button = detail::ButtonFromQt(e->button());
    const QPoint p = e->position().toPoint();
    const TShiftState shift = detail::ShiftFromQt(e->modifiers(), e->buttons());
    if (button == mbLeft) {
        const bool click = pressed_ && widget_ && widget_->rect().contains(p);
        pressed_ = false;
        if (click && ClicksFromMouse()) detail::Guard([&] { Click(); });
    }
    if (OnMouseUp) {
        auto handler = OnMouseUp;
        detail::Guard([&] { handler(button, shift, p.x(), p.y()); });
    }
}

void TControl::MouseDoubleClicked(QMouseEvent* e) {
    const TMouseButton button = detail::ButtonFromQt(e->button());
    const QPoint p = e->position().toPoint();
    if (button == mbLeft) {
        // A control with no double-click handler takes the second press as a press of its
        // own, so quick clicks on a panel that acts as a button are all counted.
        pressed_ = !OnDblClick;
        if (OnDblClick) {
            auto handler = OnDblClick;
            detail::Guard(handler);
        }
    }
    FireMouseDown(button, detail::ShiftFromQt(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
}

void TControl::MouseMoved(QMouseEvent* e) {
    if (OnMouseMove) {
        const QPoint p = e->position().toPoint();
        auto handler = OnMouseMove;
        detail::Guard([&] { handler(detail::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y()); });
    }
}

void TControl::MouseEntered() {
    if (OnMouseEnter) {
        auto handler = OnMouseEnter;
        detail::Guard(handler);
    }
}

void TControl::MouseLeft() {
    if (OnMouseLeave) {
        auto handler = OnMouseLeave;
        detail::Guard(handler);
    }
}

namespace {

TControl* SearchControl(const TWinControl& parent, std::string_view name) {
    for (TControl* c : parent.Controls()) {
        if (c->Name == name) return c;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TControl* found = SearchControl(*w, name)) return found;
    }
    return nullptr;
}

}  // namespace

TControl* FindControl(const TWinControl& parent, std::string_view name) {
    const TNameIndex::TNames* names = name.empty() ? nullptr : NameIndex().Under(parent);
    if (!names) return SearchControl(parent, name);
    const auto it = names->find(std::string(name));
    return it != names->end() ? it->second : nullptr;
}

}  // namespace vcl
