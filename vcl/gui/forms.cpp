#include "vcl/gui/forms.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QChildEvent>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontDialog>
#include <QImage>
#include <QAbstractSpinBox>
#include <QBackingStore>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "vcl/gui/desktop.h"
#include "vcl/gui/detail.h"
#include "vcl/gui/pixel_memory.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/gui/questions.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/system_errors.h"

namespace vcl {

TApplication* Application = nullptr;

namespace detail {

void HandleCurrentException() {
    std::string kind, message;
    try {
        throw;
    } catch (const EInOutError& e) {
        kind = "EInOutError", message = e.what();
    } catch (const EConvertError& e) {
        kind = "EConvertError", message = e.what();
    } catch (const EListError& e) {
        kind = "EListError", message = e.what();
    } catch (const std::exception& e) {
        kind = "Exception", message = e.what();
    } catch (...) {
        kind = "Exception", message = "Unknown error";
    }
    if (Application)
        Application->ShowException(kind, message);
    else
        std::fprintf(stderr, "%s: %s\n", kind.c_str(), message.c_str());
}

// The top-level widget of a form: its client area.
class FormWidget : public Hosted<QWidget> {
public:
    explicit FormWidget(TForm* form) : Hosted<QWidget>(form, nullptr), form_(form) {
        setFocusPolicy(Qt::StrongFocus);
    }
    TForm* Form() const { return control ? form_ : nullptr; }
    // The start window's widget becomes the form's.
    void Adopt(TForm* form) {
        control = form;
        form_ = form;
    }
    // A widget kept over the whole client area (the start window's line).
    void SetCover(QWidget* cover) {
        cover_ = cover;
        if (cover_) cover_->setGeometry(rect());
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (control) form_->CloseRequested();
    }
    void childEvent(QChildEvent* e) override {
        Hosted<QWidget>::childEvent(e);
        // The cover stays above the controls made after it.
        if (cover_ && e->added() && e->child() != cover_) cover_->raise();
    }
    void showEvent(QShowEvent* e) override {
        Hosted<QWidget>::showEvent(e);
        PaintAnew();
    }
    void resizeEvent(QResizeEvent* e) override {
        Hosted<QWidget>::resizeEvent(e);
        PaintAnew();
        if (cover_) cover_->setGeometry(rect());
        if (control) {
            form_->FrameChanged();
            form_->Resized();
        }
    }
    void moveEvent(QMoveEvent* e) override {
        Hosted<QWidget>::moveEvent(e);
        if (control) form_->FrameChanged();
    }
    void changeEvent(QEvent* e) override {
        Hosted<QWidget>::changeEvent(e);
        // Maximised or restored, by the code or by the window system.
        if (e->type() == QEvent::WindowStateChange && control)
            form_->WindowStateChanged(static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized,
                                      windowState() & Qt::WindowMaximized);
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && control && Application)
            Application->WindowSystemActivated(form_);
        return Hosted<QWidget>::event(e);
    }

private:
    // The whole client area is painted anew, not taken from the pixels kept from the window's
    // last showing: what they show may be out of date (a hidden window is not repainted, and
    // the display mode may have given its colours other shades meanwhile), and a window
    // manager that maps a maximised window at its normal size and makes it larger at once
    // has only the part first mapped painted, the rest shown from those kept pixels.
    void PaintAnew() {
        if (isVisible()) update();
    }

    TForm* form_;
    QPointer<QWidget> cover_;
};

// The start window: its widget until a form takes it, its line, and when it was first painted.
// The line paints its ground itself (opaque, over the whole client area).
class StartLine : public QLabel {
public:
    explicit StartLine(QWidget* parent) : QLabel(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    bool painted = false;
    double paintedAt = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!painted) FaultInSurface();
        {
            QPainter ground(this);
            ground.fillRect(e->rect(), palette().color(QPalette::Window));
        }
        QLabel::paintEvent(e);
        if (painted) return;
        painted = true;
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        paintedAt = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

private:
    // The first paint writes every pixel of a fresh window-sized surface (8 MB maximised on a
    // 1920x1080 screen, shared with the display server); faulting its pages in one by one as
    // the paint reaches them costs more than the rest of the paint. Asked for all at once
    // they come in a single call. A kernel without that request leaves them to the paint.
    void FaultInSurface() {
        QBackingStore* store = window()->backingStore();
        auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        if (!image || image->isNull()) return;
#ifdef MADV_POPULATE_WRITE
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto first = reinterpret_cast<std::uintptr_t>(image->bits());
        const auto begin = first & ~(page - 1);
        const auto end = first + static_cast<std::uintptr_t>(image->sizeInBytes());
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
    }
};
struct StartWindowState {
    FormWidget* waiting = nullptr;  // shown, not yet taken by a form
    QPointer<StartLine> line;
    double paintedAt = 0;
};
StartWindowState& StartWindow() {
    static StartWindowState state;
    return state;
}

namespace {
TForm* FormOf(QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    auto* fw = dynamic_cast<FormWidget*>(w->window());
    return fw ? fw->Form() : nullptr;
}

// A widget the user types text into (a spin box's own line edit counts as its field, and so
// does a combo box that takes typed text). A read-only one takes no typing: a text shown to be
// read (the tips, a computed table) that has the focus keeps no key from the window.
bool TakesText(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w)) return !rich->isReadOnly();
    const auto* combo = qobject_cast<const QComboBox*>(w);
    return combo && combo->isEditable();
}

// A click on a field that takes no text now (a disabled edit) still means the user is typing
// into a field: until the next click elsewhere or Esc, that window's keys are held as a
// focused field holds them, though none of them lands anywhere.
QPointer<QWidget>& HeldWindow() {
    static QPointer<QWidget> held;
    return held;
}

// Whether the keys of a window belong to a field: one that takes text has the focus, or the
// user clicked a disabled one.
bool FieldHoldsKeys(QWidget* window) {
    if (!window) return false;
    if (HeldWindow() == window) return true;
    const QWidget* focus = window->focusWidget();
    return focus && focus->isVisible() && TakesText(focus);
}

// F1 to F12 type nothing: they are the form's also while a field holds the keys.
bool FunctionKey(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F12; }
}  // namespace

// Keys and the wheel reach the form as the original platform delivers them.
class EventRouter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) return Key(object, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::MouseButtonPress) Pressed(object, static_cast<QMouseEvent*>(e));
        if (e->type() == QEvent::Wheel) Wheel(object, static_cast<QWheelEvent*>(e));
        if (e->type() == QEvent::MouseMove) Moved(object, static_cast<QMouseEvent*>(e));
        return false;
    }

private:
    static void Pressed(QObject* object, const QMouseEvent* e) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || !FormOf(object)) return;
        // Qt hands a press that a disabled widget ignores on to its parents: only the widget
        // under the pointer counts.
        QWidget* window = w->window();
        QWidget* under = window->childAt(window->mapFromGlobal(e->globalPosition().toPoint()));
        if (w != (under ? under : window)) return;
        QWidget* field = w;
        if (!TakesText(field) && w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            field = w->parentWidget();
        HeldWindow() = TakesText(field) && !field->isEnabled() ? window : nullptr;
    }
    static void ToForm(TForm* form, uint16_t key, const QKeyEvent* e) {
        form->KeyDown(key, ShiftFromQt(e->modifiers(), QApplication::mouseButtons()));
    }
    static bool Key(QObject* object, QKeyEvent* e) {
        auto* w = qobject_cast<QWidget*>(object);
        TForm* form = FormOf(object);
        if (!w || !form) return false;
        QWidget* window = w->window();
        QWidget* focus = window->focusWidget();
        // Only the first delivery counts (Qt hands an unused key on to the parents).
        const bool first = w == focus || (w == window && (!focus || !window->isAncestorOf(focus)));
        if (!first) return false;
        // What is typed into a field belongs to the field: while a field holds the keys, no
        // key that types, edits or moves in it reaches the form's key table, whatever its key
        // preview. The function keys type nothing: they are the form's, and the field keeps
        // its text and the focus. Esc leaves the field: the focus goes back to the window and
        // the form gets the Esc as its own (its panels close), so that the next key no longer
        // lands in the field. With the key preview off, Esc leaves any other focused control
        // (a check box, a button) the same way for a form that has a key handler.
        if (FieldHoldsKeys(window)) {
            const bool held = HeldWindow() == window;
            if (e->key() == Qt::Key_Escape) {
                HeldWindow() = nullptr;
                window->setFocus(Qt::OtherFocusReason);
                ToForm(form, VK_ESCAPE, e);
                return true;
            }
            if (FunctionKey(e->key())) {
                ToForm(form, VirtualKeyFromQt(e->key(), false), e);
                return true;
            }
            return held;  // into the field; a clicked disabled field takes nothing
        }
        const bool control = w == focus && w != window && !form->KeyPreview() && form->OnKeyDown;
        if (control && e->key() == Qt::Key_Escape) {
            window->setFocus(Qt::OtherFocusReason);
            ToForm(form, VK_ESCAPE, e);
            return true;
        }
        if (w != window && !form->KeyPreview()) return false;
        uint16_t key = VirtualKeyFromQt(e->key(), e->modifiers() & Qt::KeypadModifier, e->nativeVirtualKey());
        if (key == 0) return false;
        form->KeyDown(key, ShiftFromQt(e->modifiers(), QApplication::mouseButtons()));
        return key == 0;
    }

    // A move over a control of a form, for the form's own handler of such moves.
    static void Moved(QObject* object, const QMouseEvent* e) {
        auto* w = qobject_cast<QWidget*>(object);
        TForm* form = FormOf(object);
        if (!w || !form || !form->OnControlMouseMove) return;
        QWidget* window = w->window();
        if (w == window) return;
        // Only the widget under the pointer counts: Qt hands a move on to the parents.
        const QPoint client = window->mapFromGlobal(e->globalPosition().toPoint());
        if (w != window->childAt(client)) return;
        auto handler = form->OnControlMouseMove;
        Guard([&] { handler(ShiftFromQt(e->modifiers(), e->buttons()), client.x(), client.y()); });
    }
    static void Wheel(QObject* object, QWheelEvent* e) {
        auto* w = qobject_cast<QWidget*>(object);
        TForm* form = FormOf(object);
        if (!w || !form) return;
        // Only the form's own area counts: over a panel or a control the wheel is that
        // control's (it scrolls, or does nothing at its end), also where Qt hands an unused
        // wheel event on to the parents. Pictures, shapes and labels placed on the form
        // itself are drawn on its area and take no wheel: there the wheel is the form's.
        // Only the first delivery counts.
        QWidget* window = w->window();
        const QPoint client = window->mapFromGlobal(e->globalPosition().toPoint());
        QWidget* under = window->childAt(client);
        if (under && !DrawnOnTheForm(under, window)) return;
        if (w != (under ? under : window)) return;
        form->Wheel(e->angleDelta().y(), ShiftFromQt(e->modifiers(), e->buttons()), client.x(), client.y());
    }
    static bool DrawnOnTheForm(QWidget* w, QWidget* window) {
        if (w->parentWidget() != window) return false;
        auto* link = dynamic_cast<ControlLink*>(w);
        TControl* c = link ? link->control : nullptr;
        return dynamic_cast<TImage*>(c) || dynamic_cast<TShape*>(c) || dynamic_cast<TLabel*>(c);
    }
};

}  // namespace detail

using detail::Guard;
using detail::ToQ;

uint16_t VirtualKeyFromQt(int key, bool keypad, uint32_t nativeKey) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<uint16_t>(keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_Print: return VK_SNAPSHOT;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return VK_MENU;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: {
            // X11's keysyms Super_R and Meta_R, or the Windows code itself, name the right key.
            constexpr uint32_t SuperL = 0xFFEB, SuperR = 0xFFEC, MetaL = 0xFFE7, MetaR = 0xFFE8;
            if (nativeKey == SuperR || nativeKey == MetaR || nativeKey == uint32_t{VK_RWIN}) return VK_RWIN;
            if (nativeKey == SuperL || nativeKey == MetaL || nativeKey == uint32_t{VK_LWIN}) return VK_LWIN;
            return key == Qt::Key_Super_R ? uint16_t{VK_RWIN} : uint16_t{VK_LWIN};
        }
        case Qt::Key_Menu: return VK_APPS;
        case Qt::Key_CapsLock: return VK_CAPITAL;
        case Qt::Key_NumLock: return VK_NUMLOCK;
        case Qt::Key_ScrollLock: return VK_SCROLL;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_Asterisk: return keypad ? uint16_t{VK_MULTIPLY} : uint16_t{'8'};
        case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
        case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
        case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
        case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
        case Qt::Key_Comma: return VK_OEM_COMMA;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return VK_OEM_1;
        case Qt::Key_Equal: return VK_OEM_PLUS;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return VK_OEM_7;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return VK_OEM_3;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return VK_OEM_4;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return VK_OEM_5;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return VK_OEM_6;
        case Qt::Key_Underscore: return VK_OEM_MINUS;
        case Qt::Key_Less: return VK_OEM_COMMA;
        case Qt::Key_Greater: return VK_OEM_PERIOD;
        case Qt::Key_Question: return VK_OEM_2;
        // Shifted digits of the keyboard row are their digit keys.
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        // Polish letters typed with AltGr are their base letter keys.
        case 0x104: return 'A';
        case 0x106: return 'C';
        case 0x118: return 'E';
        case 0x141: return 'L';
        case 0x143: return 'N';
        case 0xD3: return 'O';
        case 0x15A: return 'S';
        case 0x179:
        case 0x17B: return 'Z';
        default: return 0;
    }
}

// ---------------------------------------------------------------------------------
TForm::TForm() : TWinControl(nullptr) {
    if (detail::StartWindowState& start = detail::StartWindow(); start.waiting) {
        // The window on the screen since the start: it keeps its place, size and flags (those
        // of a form with the default styles, given when it was made).
        form_ = std::exchange(start.waiting, nullptr);
        form_->Adopt(this);
        shownAtStart_ = true;
        visible_ = false;
        // Its controls are made while it is on the screen: nothing of them is painted, nor
        // kept for painting, before Run (the line covers them until the start-up's end).
        form_->setUpdatesEnabled(false);
        Attach(form_, form_, false);
        if (start.line) start.line->raise();
        return;
    }
    form_ = new detail::FormWidget(this);
    form_->resize(640, 480);
    setWidth_ = form_->width(), setHeight_ = form_->height();
    visible_ = false;
    Attach(form_, form_, false);
    form_->setWindowTitle(QString());
    UpdateFlags();
}

TForm::~TForm() {
    DestroyComponents();
    canvas_.reset();
    if (Application) Application->ForgetForm(this);
}

int TForm::Width() const {
    const TFrame f = Frame();
    return form_->width() + f.Left + f.Right;
}
int TForm::Height() const {
    const TFrame f = Frame();
    return form_->height() + f.Top + f.Bottom;
}
int TForm::ClientWidth() const { return form_->width(); }
int TForm::ClientHeight() const { return form_->height(); }

TForm::TFrame TForm::ReportedFrame() const {
    if (!form_->isVisible()) return {};
    // The window's own: the widget's copy is renewed only when the window moves or takes
    // another size, and a window manager may frame a window anew without either.
    if (const QWindow* window = form_->windowHandle()) {
        const QMargins m = window->frameMargins();
        return {m.left(), m.top(), m.right(), m.bottom()};
    }
    const QRect outer = form_->frameGeometry(), inner = form_->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

TForm::TFrame TForm::Frame() const {
    const TFrame reported = ReportedFrame();
    if (restoringFrom_ && normalFrame_ && reported == *restoringFrom_ && WindowState() == wsNormal) return *normalFrame_;
    return reported;
}

// The frame of the normal state is noted whenever the window shows it. Leaving the maximised
// state, a window keeps its maximised frame (where the window manager draws no side or bottom
// border, say) until the window system has framed it anew: until another frame is reported,
// the one reported is not the normal one. Bounds asked for in between were measured with the
// normal frame last seen, or with the maximised one when the window was never seen framed
// otherwise: when the frame the window gets is another, they are asked for once more with it.
void TForm::FrameChanged() {
    constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!form_->isVisible() || (form_->windowState() & kNotNormal)) return;
    const TFrame reported = ReportedFrame();
    if (restoringFrom_) {
        if (reported == *restoringFrom_) return;
        restoringFrom_.reset();
        if (const std::optional<TAskedBounds> asked = std::exchange(askedWhileRestoring_, std::nullopt);
            asked && asked->Frame != reported)
            QTimer::singleShot(0, form_, [this, b = *asked] {
                if (WindowState() == wsNormal) SetBounds(b.Left, b.Top, b.Width, b.Height);
            });
    }
    // No frame on a framed window: the window manager has not reported it yet.
    if (reported == TFrame{} && borderStyle_ != bsNone) return;
    normalFrame_ = reported;
}

// The new frame of a restored window comes without a word when the window keeps its place
// and size: it is looked for a while after the restore was asked for (then the frame
// reported is taken as the normal one).
void TForm::WatchRestore() {
    constexpr int kInterval = 20, kLooks = 150;  // milliseconds; 3 s in all
    if (!restoreWatch_) {
        restoreWatch_ = new QTimer(form_);
        restoreWatch_->setInterval(kInterval);
        QObject::connect(restoreWatch_, &QTimer::timeout, form_, [this] {
            FrameChanged();
            if (!restoringFrom_) {
                restoreWatch_->stop();
            } else if (++restoreLooks_ >= kLooks) {
                restoreWatch_->stop();
                restoringFrom_.reset();
                askedWhileRestoring_.reset();
                FrameChanged();
            }
        });
    }
    restoreLooks_ = 0;
    restoreWatch_->start();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    FrameChanged();
    const TFrame f = Frame();
    if (restoringFrom_) askedWhileRestoring_ = TAskedBounds{left, top, width, height, f};
    const int clientWidth = std::max(1, width - f.Left - f.Right), clientHeight = std::max(1, height - f.Top - f.Bottom);
    ResizeHeld(clientWidth, clientHeight);
    if (!form_->isVisible()) {
        form_->resize(clientWidth, clientHeight);
        form_->move(left, top);
    } else if (f == TFrame{} && borderStyle_ != bsNone && form_->windowHandle()) {
        // A window on the screen whose frame the window manager has not reported yet: the
        // frame, not the client area, goes to left, top.
        form_->resize(clientWidth, clientHeight);
        form_->windowHandle()->setFramePosition(QPoint(left, top));
    } else {
        // The client area inside the frame the bounds are measured with.
        form_->setGeometry(left + f.Left, top + f.Top, clientWidth, clientHeight);
    }
    HoldSize();
}

void TForm::SetClientWidth(int width) {
    ResizeHeld(std::max(1, width), form_->height());
    form_->resize(setWidth_, setHeight_);
    HoldSize();
}
void TForm::SetClientHeight(int height) {
    ResizeHeld(form_->width(), std::max(1, height));
    form_->resize(setWidth_, setHeight_);
    HoldSize();
}

// A dialog window cannot be resized by the user: in the normal state its client area is held
// at the size the code gave it last. Maximised (or full screen) it takes what the window
// system gives it, and leaving that state it has the code's size again. While the code wants
// it maximised it is not held even when the window system reports it in the normal state
// (as it does for a moment after the maximise was asked): a held window manager would take
// it out of the maximised state it is about to get.
void TForm::HoldSize() {
    constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
    const bool hold = borderStyle_ == bsDialog && !maximiseAsked_ && !(form_->windowState() & kFilling);
    if (hold) {
        form_->setMinimumSize(setWidth_, setHeight_);
        form_->setMaximumSize(setWidth_, setHeight_);
    } else if (sizeHeld_) {
        form_->setMinimumSize(0, 0);
        form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    sizeHeld_ = hold;
}

// The code gives the client area another size: the hold is lifted for it (Qt bounds a size
// set on a widget by its minimum and maximum) and taken again at the new size.
void TForm::ResizeHeld(int clientWidth, int clientHeight) {
    setWidth_ = clientWidth, setHeight_ = clientHeight;
    if (!sizeHeld_) return;
    form_->setMinimumSize(0, 0);
    form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sizeHeld_ = false;
}

void TForm::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    form_->setWindowTitle(ToQ(caption_));
}

void TForm::UpdateFlags() {
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
        case bsNone: flags |= Qt::FramelessWindowHint; break;
        case bsToolWindow:
        case bsSizeToolWin: flags = Qt::Tool; break;
        case bsDialog: flags = Qt::Dialog; break;
        default: break;
    }
    if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    if (form_->windowFlags() == flags) return;
    // Another kind of window gets another frame.
    normalFrame_.reset();
    restoringFrom_.reset();
    askedWhileRestoring_.reset();
    const bool shown = form_->isVisible();
    const QRect client = form_->geometry();
    form_->setWindowFlags(flags);
    // The window is made anew; its client area keeps its place on the screen.
    if (shown) {
        form_->setGeometry(client);
        form_->show();
    }
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    UpdateFlags();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    // A window that becomes a dialog keeps the size it has.
    if (style == bsDialog && borderStyle_ != bsDialog && !sizeHeld_) setWidth_ = form_->width(), setHeight_ = form_->height();
    borderStyle_ = style;
    UpdateFlags();
    HoldSize();
}

TWindowState TForm::WindowState() const {
    const Qt::WindowStates s = form_->windowState();
    if (s & Qt::WindowMinimized) return wsMinimized;
    if (s & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    // The frame of the normal state a window leaves; the maximised frame a window being
    // restored still has.
    FrameChanged();
    const bool restoring = state == wsNormal && form_->isVisible() && (form_->windowState() & Qt::WindowMaximized);
    if (restoring) {
        restoringFrom_ = ReportedFrame();
        WatchRestore();
    } else if (state != wsNormal) {
        restoringFrom_.reset();
        askedWhileRestoring_.reset();
    }
    // A window minimised keeps its maximised state for the window system's restore.
    Qt::WindowStates s = form_->windowState() & ~Qt::WindowMinimized;
    if (state != wsMinimized) s &= ~Qt::WindowMaximized;
    if (state == wsMinimized) s |= Qt::WindowMinimized;
    if (state == wsMaximized) s |= Qt::WindowMaximized;
    // A held size is lifted before the window is maximised (a window manager does not
    // maximise a window of a fixed size); the state change holds it again when restored.
    if (state == wsMaximized) ResizeHeld(setWidth_, setHeight_);
    if (state != wsMinimized) maximiseAsked_ = state == wsMaximized;
    maximisedSeen_ = false;
    settingState_ = true;
    form_->setWindowState(s);
    settingState_ = false;
    HoldSize();
}

// A maximise the code asked for may be reported in the normal state for a moment before the
// window system maximises the window; once the window system has shown it maximised, its
// report of the normal state is the user's restore (the title bar's button), and the window
// is held at the code's size again.
void TForm::WindowStateChanged(bool wasMaximised, bool maximised) {
    if (!settingState_) {
        if (maximised) maximisedSeen_ = true;
        else if (wasMaximised && maximisedSeen_ && !(form_->windowState() & Qt::WindowMinimized)) maximiseAsked_ = false;
    }
    HoldSize();
}

void TForm::ShowWindow() {
    visible_ = true;
    form_->show();
    if (QGuiApplication::platformName() != "offscreen") {
        form_->raise();
        form_->activateWindow();
    }
}

void TForm::SetVisible(bool visible) {
    if (visible) {
        ShowWindow();
        if (Application) Application->ActivateForm(this);  // nothing when it is the active form already
        return;
    }
    if (modalLoop_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        modalLoop_->quit();
        return;
    }
    visible_ = false;
    form_->hide();
    if (Application) Application->FormHidden(this);
}

TModalResult TForm::ShowModal() {
    if (modalLoop_) return mrNone;
    TForm* previous = Application ? Application->ActiveForm() : nullptr;
    modalResult_ = mrNone;
    form_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    if (Application) Application->modalStack.push_back(this);
    ShowWindow();
    if (Application) Application->ActivateForm(this);
    if (modalResult_ == mrNone && !(Application && Application->Terminated())) loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    visible_ = false;
    form_->hide();
    form_->setWindowModality(Qt::NonModal);
    if (Application) {
        auto& stack = Application->modalStack;
        stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
        Application->ModalEnded(this, previous);
    }
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (result != mrNone && modalLoop_) modalLoop_->quit();
}

void TForm::Close() {
    if (modalLoop_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        modalLoop_->quit();
        return;
    }
    if (Application && Application->MainForm() == this) {
        visible_ = false;
        form_->hide();
        Application->MainFormClosed();
        return;
    }
    SetVisible(false);
}

void TForm::CloseRequested() {
    if (OnCloseQuery) {
        auto query = OnCloseQuery;
        bool close = false;
        Guard([&] { close = query(); });
        if (!close) return;
    }
    Close();
}

bool TForm::Active() const { return Application && Application->ActiveForm() == this; }

void TForm::RunActivate() {
    if (!OnActivate) return;
    auto handler = OnActivate;
    TForm* outer = Application ? Application->ActivatingForm() : nullptr;
    if (Application) Application->SetActivatingForm(this);
    Guard(handler);
    if (Application) Application->SetActivatingForm(outer);
}

bool TForm::FieldHoldsKeys() const { return detail::FieldHoldsKeys(Widget()); }

void TForm::KeyDown(uint16_t& key, TShiftState shift) {
    if (!OnKeyDown) return;
    auto handler = OnKeyDown;
    Guard([&] { handler(key, shift); });
}

void TForm::Wheel(int delta, TShiftState shift, int x, int y) {
    if (!OnMouseWheelUp && !OnMouseWheelDown) return;
    wheelAccumulator_ += delta;
    while (wheelAccumulator_ >= 120) {
        wheelAccumulator_ -= 120;
        if (OnMouseWheelUp) {
            auto handler = OnMouseWheelUp;
            Guard([&] { handler(shift, x, y); });
        }
    }
    while (wheelAccumulator_ <= -120) {
        wheelAccumulator_ += 120;
        if (OnMouseWheelDown) {
            auto handler = OnMouseWheelDown;
            Guard([&] { handler(shift, x, y); });
        }
    }
}

void TForm::Resized() {
    if (canvas_) canvas_->Release();
    if (OnResize) {
        auto handler = OnResize;
        Guard(handler);
    }
}

TCanvas& TForm::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(static_cast<detail::CanvasTarget*>(this));
    return *canvas_;
}

QImage* TForm::CanvasImage() {
    const int w = std::max(1, form_->width()), h = std::max(1, form_->height());
    if (!surface_ || surface_->width() != w || surface_->height() != h) {
        if (canvas_) canvas_->Release();
        bool zeroed = false;
        auto next = std::make_unique<QImage>(detail::NewImage(w, h, QImage::Format_ARGB32_Premultiplied, &zeroed));
        if (!zeroed) next->fill(Qt::transparent);  // fresh memory is transparent already
        if (surface_) {
            QPainter p(next.get());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, *surface_);
        }
        surface_ = std::move(next);
    }
    return surface_.get();
}

void TForm::CanvasDrawn() { form_->update(); }

void TForm::ApplyColor() { form_->update(); }

void TForm::Paint(QPainter& painter) {
    painter.fillRect(form_->rect(), detail::ToQColor(ShownGround(Color())));
    if (surface_) {
        if (canvas_) canvas_->Release();
        painter.drawImage(0, 0, *surface_);
    }
}

// ---------------------------------------------------------------------------------
namespace {

// The style's own drawing (frames, scroll bars, buttons, arrows, the edges it lightens or
// darkens with white and black of its own) goes by night through a layer whose pixels off
// the night palette are taken into it: whatever the style mixes, the screen stays red.
class TDisplayModeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        // The style edges the box of a check or radio button a shade darker than the ground
        // it stands on, which on a black ground is no edge at all: by night an unchecked box
        // would vanish. The edge is taken from a dim night red instead (about 40 per cent of
        // the night text, as the other edges of the night are).
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(o);
        if (button && DisplayPalette().Night && (e == PE_IndicatorCheckBox || e == PE_IndicatorRadioButton)) {
            QStyleOptionButton edged(*button);
            const QColor text = detail::ToQColor(DisplayPalette().Text);
            edged.palette.setColor(QPalette::Window, QColor(text.red() / 2, text.green() / 2, text.blue() / 2));
            Layered(edged.rect, p, [&](QPainter* q) { QProxyStyle::drawPrimitive(e, &edged, q, w); });
            return;
        }
        Layered(o ? o->rect : QRect(), p, [&](QPainter* q) { QProxyStyle::drawPrimitive(e, o, q, w); });
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        Layered(o ? o->rect : QRect(), p, [&](QPainter* q) { QProxyStyle::drawControl(e, o, q, w); });
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        Layered(o ? o->rect : QRect(), p, [&](QPainter* q) { QProxyStyle::drawComplexControl(c, o, q, w); });
    }
    // A combo box drops its list down below itself, as many lines as its drop-down count at
    // the most; shown as a pop-up over the box (the style's own way) it took every line the
    // screen held, over the box and the window's title.
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (h == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(h, o, w, r);
    }
    // By night the fields draw their caret themselves, in the night red (stdctrls.cpp): the
    // style's caret inverts the ground under it, a near-white bar on a night ground.
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_TextCursorWidth && DisplayPalette().Night) return 0;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    void drawItemPixmap(QPainter* p, const QRect& r, int alignment, const QPixmap& pixmap) const override {
        if (!DisplayPalette().Night || pixmap.isNull()) return QProxyStyle::drawItemPixmap(p, r, alignment, pixmap);
        QProxyStyle::drawItemPixmap(p, r, alignment, QPixmap::fromImage(ShownPicture(pixmap.toImage())));
    }

private:
    template <class F>
    void Layered(const QRect& rect, QPainter* p, F draw) const {
        static thread_local int depth = 0;
        if (!DisplayPalette().Night || depth > 0 || !p || rect.isEmpty() || p->transform().type() > QTransform::TxTranslate ||
            static_cast<long>(rect.width()) * rect.height() > 4000L * 3000L) {
            draw(p);
            return;
        }
        const QRect area = rect.adjusted(-4, -4, 4, 4);
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter q(&layer);
            q.setRenderHints(p->renderHints());
            q.setFont(p->font());
            q.setPen(p->pen());
            q.setBrush(p->brush());
            q.translate(-area.topLeft());
            ++depth;
            draw(&q);
            --depth;
        }
        for (int y = 0; y < layer.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = 0; x < layer.width(); ++x) {
                const QRgb c = line[x];
                if (qAlpha(c) == 0 || (qGreen(c) == 0 && qBlue(c) == 0)) continue;
                const uint32_t bgr = qRed(c) | qGreen(c) << 8 | qBlue(c) << 16;
                if (InNightPalette(bgr)) continue;
                const int v = static_cast<int>(NightShadeFor(bgr) & 0xFF);
                line[x] = qRgba(std::min(v, qAlpha(c)), 0, 0, qAlpha(c));
            }
        }
        p->drawImage(area.topLeft(), layer);
    }
};

}  // namespace

namespace {
// The first text painted reads the font configuration (some fifty files, and the caches of the
// font folders) unless it has been read by then. Its reading needs no display: a thread of its
// own reads it while the application connects to the display, through the same library and
// entry point Qt uses, which keeps what it has read. Nothing when the library is not loaded.
std::jthread ReadFontConfigurationAhead() {
    void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return {};
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(::dlsym(library, "FcInit"));
    if (!init) {
        ::dlclose(library);
        return {};
    }
    return std::jthread([library, init] {
        init();
        ::dlclose(library);
    });
}
}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (!QApplication::instance()) {
        // Joined here, or on the way out when the application cannot be made.
        std::jthread fonts = ReadFontConfigurationAhead();
        ownApp_ = std::make_unique<QApplication>(argc, argv);
        if (fonts.joinable()) fonts.join();
    }
    QApplication::setStyle(new TDisplayModeStyle(QStyleFactory::create("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    router_ = std::make_unique<detail::EventRouter>();
    qApp->installEventFilter(router_.get());
    Application = this;
    SetSound(&DesktopSound::Instance());
    SetOpener(&DesktopOpener::Instance());
}

TApplication::~TApplication() {
    while (!forms_.empty()) forms_.pop_back();
    if (qApp) qApp->removeEventFilter(router_.get());
    SetSound(nullptr);
    SetOpener(nullptr);
    if (Application == this) Application = nullptr;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    TForm* f = form.get();
    forms_.push_back(std::move(form));
    if (!main_) main_ = f;
    if (f->OnCreate) {
        auto handler = f->OnCreate;
        Guard(handler);
    }
}

TForm* TApplication::FormNamed(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& form : forms_)
        if (form && form->Name == name) return form.get();
    return nullptr;
}

std::vector<TForm*> TApplication::Forms() const {
    std::vector<TForm*> forms;
    for (const auto& form : forms_)
        if (form) forms.push_back(form.get());
    return forms;
}

void TApplication::ForgetForm(TForm* form) {
    if (active_ == form) active_ = nullptr;
    if (main_ == form) main_ = nullptr;
    if (activating_ == form) activating_ = nullptr;
    modalStack.erase(std::remove(modalStack.begin(), modalStack.end(), form), modalStack.end());
}

void TApplication::Run() {
    if (!main_ || terminated_) return;
    main_->ShowWindow();
    // A form hidden until now is laid out for its size when it is shown; the start window had
    // its size before its form took it.
    if (main_->ShownAtStart()) {
        main_->form_->setUpdatesEnabled(true);
        main_->Resized();
        // The line at once, before the start-up's handlers, when its window is mapped by now.
        if (StartLineShown()) main_->form_->repaint();
    }
    QTimer::singleShot(0, qApp, [this] {
        if (main_ && main_->Visible()) ActivateForm(main_);
    });
    running_ = true;
    QApplication::exec();
    running_ = false;
    terminated_ = false;  // the loop has ended; the object may run again (tests)
}

void ShowStartWindow(const TStartWindowLook& look) {
    detail::StartWindowState& start = detail::StartWindow();
    if (start.waiting || start.line) return;
    auto* widget = new detail::FormWidget(nullptr);
    widget->setWindowFlags(Qt::Window);  // those a form with the default styles gives itself
    widget->setWindowTitle(ToQ(look.Caption));
    QPalette ground = widget->palette();
    ground.setColor(QPalette::Window, detail::ToQColor(look.Background));
    widget->setPalette(ground);
    widget->setAutoFillBackground(true);
    auto* line = new detail::StartLine(widget);
    line->setText(ToQ(look.Line));
    line->setAlignment(Qt::AlignCenter);
    QPalette text = line->palette();
    text.setColor(QPalette::Window, detail::ToQColor(look.Background));
    text.setColor(QPalette::WindowText, detail::ToQColor(look.Text));
    line->setPalette(text);
    QFont font = line->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    line->setFont(font);
    line->setProperty(detail::kKeptOverControls, true);
    widget->SetCover(line);
    if (look.Maximised) {
        widget->setWindowState(Qt::WindowMaximized);
    } else {
        widget->move(look.Left, look.Top);
        widget->resize(std::max(1, look.Width), std::max(1, look.Height));
    }
    start.waiting = widget;
    start.line = line;
    widget->show();
    // Until the window system has had the window painted: a loop of its own, ended by the
    // paint or after a quarter of a second (a window manager slowed by a busy machine then
    // maps it while the windows are made, and it is painted when the program's loop runs).
    if (QGuiApplication::platformName() == "offscreen") return;
    QEventLoop loop;
    QTimer poll, limit;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, line] {
        if (line->painted) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    limit.setSingleShot(true);
    limit.start(250);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The bounds are the outer ones, frame included; the window manager's frame is known only
    // now that the window is on the screen: the client area takes the size that leaves, at once,
    // as a form's SetBounds gives it later.
    if (look.Maximised || !widget->isVisible()) return;
    const QRect frame = widget->frameGeometry(), client = widget->geometry();
    const int frameW = frame.width() - client.width(), frameH = frame.height() - client.height();
    if (frameW == 0 && frameH == 0) return;
    widget->move(look.Left, look.Top);
    widget->resize(std::max(1, look.Width - frameW), std::max(1, look.Height - frameH));
}

bool StartLineShown() {
    const detail::StartWindowState& start = detail::StartWindow();
    return start.line && start.line->isVisible();
}

void HideStartLine() {
    detail::StartWindowState& start = detail::StartWindow();
    if (!start.line) return;
    start.paintedAt = start.line->paintedAt;
    start.line->hide();
    start.line->deleteLater();
    start.line = nullptr;
}

double StartWindowPaintedAt() {
    const detail::StartWindowState& start = detail::StartWindow();
    return start.line ? start.line->paintedAt : start.paintedAt;
}

void TApplication::Terminate() {
    if (!running_) return;
    terminated_ = true;
    for (TForm* f : modalStack) f->Close();
    QApplication::exit(0);
}

void TApplication::MainFormClosed() { Terminate(); }

void TApplication::ActivateForm(TForm* form) {
    if (!form || active_ == form) return;
    active_ = form;
    form->RunActivate();
}

void TApplication::WindowSystemActivated(TForm* form) {
    if (inErrorBox_ || active_ == form || !form->Visible()) return;
    if (!modalStack.empty() && modalStack.back() != form) return;  // blocked by a modal window
    ActivateForm(form);
}

void TApplication::FormHidden(TForm* form) {
    if (active_ != form) return;
    active_ = nullptr;
    if (main_ && main_ != form && main_->Visible() && modalStack.empty()) ActivateForm(main_);
}

void TApplication::ModalEnded(TForm* form, TForm* previous) {
    if (active_ == form) active_ = nullptr;
    TForm* next = previous && previous != form && previous->Visible() ? previous : main_;
    if (next && next != form && next->Visible() && !terminated_) {
        afterModal_ = true;
        ActivateForm(next);
        afterModal_ = false;
    }
}

void TApplication::ShowException(const std::string& kind, const std::string& message, std::function<void()> then) {
    if (inErrorBox_) {
        // One box at a time; an error raised while it is open (a timer's) is only logged.
        std::fprintf(stderr, "%s: %s\n", kind.c_str(), message.c_str());
        if (then) then();
        return;
    }
    TForm* was = active_;
    // An error escaping the activation handler itself must not run it again on return.
    const bool fromActivation = was && activating_ == was;
    if (!fromActivation) active_ = nullptr;
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    inErrorBox_ = true;
    auto closed = [this](TForm* form, bool activation) {
        inErrorBox_ = false;
        if (activation) {
            if (form) active_ = form;
            return;
        }
        if (form && form->Visible() && !terminated_) ActivateForm(form);
    };
    if (errorBox_) {
        errorBox_->Show(Title, kind, message);
        closed(was, fromActivation);
        if (then) then();
        return;
    }
    // The box is opened from the event loop itself, after the handler that failed has
    // returned: not inside the window system's event that started it (an activation the
    // window manager sent while the start-up's loader ran), where a box can be mapped and
    // never painted. Outside the loop (before Run, after the end) it opens at once.
    auto show = [this, was, fromActivation, text, closed, then = std::move(then)] {
        TForm* form = std::find_if(forms_.begin(), forms_.end(), [was](const auto& f) { return f.get() == was; }) !=
                              forms_.end()
                          ? was
                          : nullptr;
        {
            QMessageBox box(QMessageBox::Critical, ToQ(Title), ToQ(ShownMessage(text)), QMessageBox::Ok,
                            form && form->Visible() ? form->Widget() : nullptr);
            PrepareMessageBox(box);
            box.exec();
        }
        closed(form, fromActivation);
        if (then) then();
    };
    if (running_ && !terminated_) QTimer::singleShot(0, qApp, show);
    else show();
}

void PrepareMessageBox(QMessageBox& box) {
    // The box takes the display mode's colours (night: the night red on black), set on the box
    // and each of its parts, so that a palette of the window behind it never makes its text
    // and button vanish into its background.
    QStyle* style = QApplication::style();
    QPalette palette = style ? style->standardPalette() : QPalette();
    const QColor ink = detail::ToQColor(DisplayPalette().Text), ground = detail::ToQColor(DisplayPalette().Ground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, ink);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, ground);
    box.setAttribute(Qt::WA_WindowPropagation, false);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    for (QWidget* child : box.findChildren<QWidget*>()) {
        child->setPalette(palette);
        child->setStyleSheet(QString());
    }
    // The standard icon is drawn in the style's colours: by night the mode's red instead.
    if (DisplayPalette().Night) box.setIconPixmap(QPixmap::fromImage(ShownPicture(box.iconPixmap().toImage())));
    box.setStyleSheet(QString());
    box.setWindowModality(Qt::ApplicationModal);
    // Laid out and sized before it is mapped, so the window manager never shows it empty.
    box.adjustSize();
    box.ensurePolished();
}

namespace {
TQuestionAnswerer& QuestionAnswerer() {
    static TQuestionAnswerer answerer;
    return answerer;
}
}  // namespace

void SetQuestionAnswerer(TQuestionAnswerer answerer) { QuestionAnswerer() = std::move(answerer); }

int AskQuestion(const std::string& title, const std::string& text, const std::vector<std::string>& answers) {
    return AskQuestion(title, text, answers, {});
}

int AskQuestion(const std::string& title, const std::string& text, const std::vector<std::string>& answers,
                const std::function<bool()>& withdraw) {
    if (QuestionAnswerer()) {
        const int answer = QuestionAnswerer()(text, answers);
        return withdraw && withdraw() ? QuestionWithdrawn : answer;
    }
    QWidget* parent = Application && Application->ActiveForm() ? Application->ActiveForm()->Widget() : nullptr;
    QMessageBox box(QMessageBox::Question, ToQ(title), ToQ(text), QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> buttons;
    for (size_t k = 0; k < answers.size(); ++k)
        buttons.push_back(box.addButton(ToQ(answers[k]), QMessageBox::ActionRole));
    // The first answer is the safe one: the default button and the one Escape gives.
    if (!buttons.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        box.setEscapeButton(buttons.front());
    }
    PrepareMessageBox(box);
    bool withdrawn = false;
    QTimer watch;
    if (withdraw) {
        QObject::connect(&watch, &QTimer::timeout, &box, [&] {
            if (withdrawn || !withdraw()) return;
            withdrawn = true;
            box.done(0);
        });
        watch.start(500);
    }
    box.exec();
    watch.stop();
    if (withdrawn) return QuestionWithdrawn;
    for (size_t k = 0; k < buttons.size(); ++k)
        if (box.clickedButton() == buttons[k]) return static_cast<int>(k);
    return -1;
}

bool AskYesNo(const std::string& title, const std::string& text, bool english) {
    // "No" is the default and the escape: only a deliberate "yes" changes anything.
    const int answer = AskQuestion(title, text, english ? std::vector<std::string>{"No", "Yes"}
                                                        : std::vector<std::string>{"Nie", "Tak"});
    return answer == 1;
}

// ---------------------------------------------------------------------------------
namespace {
TDisplayPalette gPalette;

// The marks of focus and selection (a field's focus frame, a chosen list row): by night a
// dark red with the night text on it, by day the style's own.
constexpr QPalette::ColorGroup kMarkGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
constexpr QPalette::ColorRole kMarkRoles[] = {QPalette::Highlight, QPalette::HighlightedText, QPalette::Link};

class TDisplayMarks {
public:
    TDisplayMarks(bool night, TColor text) {
        // The style's marks as the application had them before any mode set its own.
        static const QPalette standard = QApplication::palette();
        const QRgb ink = detail::ToQRgb(text);
        const QColor dim(qRed(ink) * 2 / 5, qGreen(ink) * 2 / 5, qBlue(ink) * 2 / 5);
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 3; ++r)
                colour_[g][r] = !night                           ? standard.color(kMarkGroups[g], kMarkRoles[r])
                                : kMarkRoles[r] == QPalette::Highlight ? dim
                                                                       : QColor(ink);
    }
    void Put(QPalette& p) const {
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 3; ++r) p.setColor(kMarkGroups[g], kMarkRoles[r], colour_[g][r]);
    }
    bool In(const QPalette& p) const {
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 3; ++r)
                if (p.color(kMarkGroups[g], kMarkRoles[r]) != colour_[g][r]) return false;
        return true;
    }

private:
    QColor colour_[3][3];
};

// The grounds and texts of widgets no control colours (drop-down lists, pop-ups, boxes made by
// the system's dialogs): by night the night ground and text, by day the style's own.
constexpr QPalette::ColorRole kGroundRoles[] = {QPalette::Window, QPalette::Base, QPalette::Button,
                                                QPalette::AlternateBase, QPalette::ToolTipBase};
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                              QPalette::ToolTipText, QPalette::BrightText, QPalette::PlaceholderText};
constexpr QPalette::ColorRole kEdgeRoles[] = {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                                              QPalette::Shadow};

bool NightGrounds(const QPalette& p) {
    const QColor g = p.color(QPalette::Active, QPalette::Base);
    return g.green() == 0 && g.blue() == 0 && g.red() <= static_cast<int>(kNightTileColour & 0xFF);
}

void PutModeGrounds(QPalette& p, const TDisplayPalette& palette) {
    static const QPalette standard = QApplication::palette();
    const QRgb ink = detail::ToQRgb(palette.Text);
    for (QPalette::ColorGroup g : kMarkGroups) {
        for (QPalette::ColorRole r : kGroundRoles)
            p.setColor(g, r, palette.Night ? QColor(detail::ToQRgb(palette.Ground)) : standard.color(g, r));
        for (QPalette::ColorRole r : kTextRoles)
            p.setColor(g, r, !palette.Night ? standard.color(g, r)
                             : g == QPalette::Disabled ? QColor(qRed(ink) * 2 / 5, 0, 0)
                                                       : QColor(ink));
        for (QPalette::ColorRole r : kEdgeRoles) {
            const int k = r == QPalette::Light ? 2 : r == QPalette::Midlight ? 3 : 6;
            p.setColor(g, r, palette.Night ? QColor(qRed(ink) / k, 0, 0) : standard.color(g, r));
        }
    }
}

}  // namespace

void PrepareDisplayMarks(bool night, TColor text) {
    if (!QApplication::instance()) return;
    // Controls made from now on show their colours through the mode at once.
    // (the ground stays: SetDisplayPalette, when it sets the mode, still marks every widget)
    gPalette.Night = night;
    gPalette.Text = text;
    QPalette app = QApplication::palette();
    TDisplayMarks(night, text).Put(app);
    if (night != NightGrounds(app)) PutModeGrounds(app, {night, text, night ? static_cast<TColor>(0x000000) : clWhite});
    if (app == QApplication::palette()) return;
    QApplication::setPalette(app);
    // Widgets that exist take the application's marks where they have none of their own, as
    // the event loop has them do when it runs.
    QEvent changed(QEvent::ApplicationPaletteChange);
    for (QWidget* w : QApplication::allWidgets()) QCoreApplication::sendEvent(w, &changed);
}

void SetDisplayPalette(const TDisplayPalette& palette) {
    const bool changed = palette.Night != gPalette.Night || palette.Text != gPalette.Text ||
                         palette.Ground != gPalette.Ground;
    const bool nightChanged = palette.Night != gPalette.Night;
    gPalette = palette;
    if (!QApplication::instance()) return;
    // Set on the application for windows made later and on every widget now that does not
    // show them yet (a change of the application's palette reaches existing widgets only
    // while the event loop runs; widgets made after PrepareDisplayMarks show them already).
    const TDisplayMarks marks(palette.Night, palette.Text);
    QPalette app = QApplication::palette();
    marks.Put(app);
    // (a new style gives the application its own palette again)
    const bool modeChanged = palette.Night != NightGrounds(app);
    if (modeChanged) PutModeGrounds(app, palette);
    if (!changed && !modeChanged && app == QApplication::palette()) return;
    QApplication::setPalette(app);
    // Every control shows its colours again through the mode (they keep the colours given),
    // then the mode's marks.
    if (nightChanged)
        for (QWidget* w : QApplication::allWidgets())
            if (auto* link = dynamic_cast<detail::ControlLink*>(w); link && link->control)
                link->control->DisplayModeChanged();
    for (QWidget* w : QApplication::allWidgets()) {
        if (marks.In(w->palette())) continue;
        QPalette p = w->palette();
        marks.Put(p);
        w->setPalette(p);
    }
    detail::ColourIndicators();
    for (QWidget* w : QApplication::allWidgets()) w->update();
}

const TDisplayPalette& DisplayPalette() { return gPalette; }

QImage ShownPicture(const QImage& picture) {
    if (!gPalette.Night || picture.isNull()) return picture;
    const QRgb ink = detail::ToQRgb(gPalette.Text);
    const int ir = qRed(ink), ig = qGreen(ink), ib = qBlue(ink);
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // The brightest channel, so that a saturated blue or green still reads as a shape.
            const int v = std::max({qRed(p), qGreen(p), qBlue(p)});
            line[x] = qRgba(ir * v / 255, ig * v / 255, ib * v / 255, qAlpha(p));
        }
    }
    return out;
}

namespace {
uint32_t Bgr(TColor c) { return static_cast<uint32_t>(ColorToRGB(c)) & 0xFFFFFF; }
}  // namespace

TColor ShownInk(TColor ink) { return gPalette.Night ? static_cast<TColor>(NightTextFor(Bgr(ink))) : ink; }
TColor ShownGround(TColor ground) { return gPalette.Night ? static_cast<TColor>(NightGroundFor(Bgr(ground))) : ground; }
TColor ShownShade(TColor colour) { return gPalette.Night ? static_cast<TColor>(NightShadeFor(Bgr(colour))) : colour; }

namespace {
bool gPolishMessages = true;
}

namespace {

// Qt's own words (the font dialog, the standard buttons, the edit fields' context menus) in
// Polish, where the system holds Qt's Polish translation; without it they stay English.
void UseQtWordsInPolish(bool polish) {
    static QPointer<QTranslator> translator;
    if (!translator) {
        translator = new QTranslator(qApp);
        (void)translator->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (translator->isEmpty()) return;
    if (polish)
        QCoreApplication::installTranslator(translator);
    else
        QCoreApplication::removeTranslator(translator);
}

}  // namespace

void SetMessagesInPolish(bool polish) {
    gPolishMessages = polish;
    // The calendars already made name their months and weekdays anew; later ones take the
    // language when they are made.
    if (!qApp) return;
    UseQtWordsInPolish(polish);
    const QLocale locale = InterfaceLocale();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* calendar = qobject_cast<QCalendarWidget*>(w)) calendar->setLocale(locale);
}

QLocale InterfaceLocale() {
    return gPolishMessages ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

std::string ShownMessage(const std::string& message) {
    if (!gPolishMessages) return message;
    static const std::pair<const char*, const char*> kPolish[] = {
        {"File name outside the program folder", "Nazwa pliku poza folderem programu"},
        {"File not assigned", "Plik nie został wskazany"},
        {"Cannot read file", "Nie można odczytać pliku"},
        {"File not open for input", "Plik nie jest otwarty do odczytu"},
        {"File not open for output", "Plik nie jest otwarty do zapisu"},
        {"Not saved", "Nie zapisano"},
        {"Folder not found for file", "Nie ma folderu dla pliku"},
        {"File not found", "Nie znaleziono pliku"},
        {"No prediction file for the site key", "Brak pliku przewidywań zakryć dla klucza miejsca"},
        {"Is a directory, not a file", "To katalog, nie plik"},
        {"File too long for its table", "Plik za długi dla swojej tabeli"},
        {"Not a regular file", "To nie jest zwykły plik"},
        {"Started with the shipped defaults", "Uruchomiono z domyślnymi plikami programu"},
        {"The damaged file is kept as", "Uszkodzony plik zachowano jako"},
        {"These files could not be read; their panels, lists or layers stay empty",
         "Nie można odczytać tych plików; ich panele, listy lub warstwy pozostają puste"},
        {"The start-up stopped at", "Uruchamianie zatrzymało się na"},
        {"The start-up stopped:", "Uruchamianie zatrzymało się:"},
        {"The program stays open: choose EXIT again when the files can be written, or close the window to end "
         "without saving them.",
         "Program pozostaje otwarty: wybierz KONIEC ponownie, gdy pliki będzie można zapisać, albo zamknij okno, "
         "by zakończyć bez ich zapisu."},
        {"Nothing is saved in this run: the settings were not all read.",
         "W tym uruchomieniu nic nie zostanie zapisane: nie odczytano wszystkich ustawień."},
        {"Also not read:", "Nie odczytano też:"},
        {"File name is empty", "Pusta nazwa pliku"},
        {"Cannot write file", "Nie można zapisać pliku"},
        {"Cannot create the folder of the film frames", "Nie można utworzyć folderu klatek filmu"},
        {"The start-up stopped at", "Start programu zatrzymał się na"},
        {"Nothing is saved in this run: the settings were not all read.",
         "W tym uruchomieniu nic nie zostanie zapisane: nie odczytano wszystkich ustawień."},
        {"Also not read:", "Nie odczytano też:"},
        {"These files could not be read; their panels, lists or layers stay empty:",
         "Nie można odczytać tych plików; ich panele, listy lub warstwy pozostają puste:"},
        {"Missing or unreadable list files (their lists stay empty)",
         "Brak plików list lub nie można ich odczytać (ich listy pozostają puste)"},
        {"Missing or unreadable picture files (their buttons keep their earlier look)",
         "Brak plików obrazków lub nie można ich odczytać (przyciski zachowują dawny wygląd)"},
    };
    // The reasons and details the messages carry after their first words.
    static const std::pair<const char*, const char*> kPolishDetails[] = {
        {" (the file was not read in this run, so what it holds is not known; it is kept as it was)",
         " (plik nie został wczytany w tym uruchomieniu, więc nie wiadomo, co zawiera; pozostaje bez zmian)"},
        {" (another copy of the program runs on this folder; this one only reads its files)",
         " (na tym folderze działa inna kopia programu; ta tylko czyta jego pliki)"},
        {" (the folder's lock cannot be taken; this copy of the program only reads its files)",
         " (nie można założyć blokady folderu; ta kopia programu tylko czyta jego pliki)"},
        {" was not read at start-up, so its values are not known; the file is kept as it was)",
         " nie został wczytany przy starcie, więc jego wartości nie są znane; plik pozostaje bez zmian)"},
        {"' is not a valid number", "' nie jest poprawną liczbą"},
        {" (the file is write-protected)", " (plik jest chroniony przed zapisem)"},
        {"' is not a valid integer value", "' nie jest poprawną liczbą całkowitą"},
        {"' is not a valid floating point value", "' nie jest poprawną liczbą rzeczywistą"},
        {"' is not a valid digit", "' nie jest poprawną cyfrą"},
        // The occultation windows' fields and a prediction line's columns, named after a
        // conversion that failed.
        {" (azimuth from)", " (azymut od)"},
        {" (azimuth to)", " (azymut do)"},
        {" (magnitude limit)", " (ograniczenie jasności)"},
        {" (Moon azimuth)", " (azymut Księżyca)"},
        {" (vertex angle)", " (kąt wierzchołkowy)"},
        {" (illuminated fraction)", " (oświetlona część tarczy)"},
        {" (cusp angle)", " (kąt od rogu Księżyca)"},
        {" (magnitude)", " (jasność gwiazdy)"},
        {" (year)", " (rok)"},
        {" (month)", " (miesiąc)"},
        {" (day)", " (dzień)"},
        {" (hour)", " (godzina)"},
        {" (minute)", " (minuta)"},
        {" (second)", " (sekunda)"},
        {"' is not a valid chip line", "' nie jest poprawnym wierszem listy matryc"},
        {"' is not a valid packed date", "' nie jest poprawną spakowaną datą"},
        {"' is not a language", "' nie jest nazwą języka"},
        {"' is not a frame number", "' nie jest numerem klatki"},
        {"' is out of range ", "' jest poza zakresem "},
        {", line ", ", wiersz "},
        {": the character '", ": znak '"},
        {"' has no Windows-1250 code", "' nie ma kodu w stronie kodowej Windows-1250"},
        {" entries): ", " pozycji): "},
        {"the display mode's pictures: ", "obrazkach trybu wyświetlania: "},
        // The start-up's steps that read several files, or that tell what they read in words,
        // named in front of an error that names no file.
        {"the Great Red Spot transits: ", "przejścia Wielkiej Czerwonej Plamy: "},
        {"the Mira list: ", "lista miryd: "},
        {"the asterism captions: ", "podpisy asteryzmów: "},
        {"the bright star catalogue: ", "katalog jasnych gwiazd: "},
        {"the button pictures: ", "obrazki przycisków: "},
        {"the cluster sizes: ", "rozmiary gromad: "},
        {"the comet list: ", "lista komet: "},
        {"the constellation abbreviations: ", "skróty gwiazdozbiorów: "},
        {"the constellation boundaries: ", "granice gwiazdozbiorów: "},
        {"the deep-sky catalogues: ", "katalogi obiektów głębokiego nieba: "},
        {"the eclipse tables: ", "tabele zaćmień: "},
        {"the ephemeris help: ", "pomoc efemeryd: "},
        {"the help texts: ", "teksty pomocy: "},
        {"the hints: ", "podpowiedzi: "},
        {"the horizon editor help: ", "pomoc edytora horyzontu: "},
        {"the language lists: ", "listy języka: "},
        {"the map: ", "mapa: "},
        {"the meteor showers: ", "roje meteorów: "},
        {"the satellite pass files: ", "pliki przelotów satelitów: "},
        {"the site files: ", "pliki miejsc obserwacji: "},
        {"the sky photo frames: ", "kadry zdjęć nieba: "},
        {"the star information: ", "informacje o gwiazdach: "},
        {"the star zone files: ", "pliki stref gwiazd: "},
        {"the summer time periods: ", "okresy czasu letniego: "},
        {"the texts of the language: ", "teksty języka: "},
        {"the tips: ", "porady: "},
        {"the variable star lists: ", "listy gwiazd zmiennych: "},
        {"Cannot read picture ", "Nie można odczytać obrazka "},
        {": the file is damaged or is not a BMP picture", ": plik jest uszkodzony albo nie jest obrazkiem BMP"},
        {": the file is damaged or is not a JPEG picture", ": plik jest uszkodzony albo nie jest obrazkiem JPEG"},
        {": the file is damaged or is not a PNG picture", ": plik jest uszkodzony albo nie jest obrazkiem PNG"},
        {" (not a file)", " (to nie jest plik)"},
        // The system's openers: printing and the program that opens a file or a page.
        {": no print command (lp) is installed", ": nie zainstalowano polecenia drukowania (lp)"},
        {"Cannot print ", "Nie można wydrukować "},
        {"Cannot start the print command for ", "Nie można uruchomić polecenia drukowania dla "},
        {"Cannot start xdg-open for ", "Nie można uruchomić xdg-open dla "},
        {"No program opens ", "Żaden program nie otwiera "},
        {" (the start-up stopped before it read all the settings; the files are kept as they were)",
         " (uruchamianie zatrzymało się, zanim odczytało wszystkie ustawienia; pliki pozostają bez zmian)"},
    };
    std::string shown = message;
    const auto replaceAll = [&shown](const std::string& english, const std::string& polish) {
        for (size_t at = shown.find(english); at != std::string::npos; at = shown.find(english, at + polish.size()))
            shown.replace(at, english.size(), polish);
    };
    for (const auto& [english, polish] : kPolishDetails) replaceAll(english, polish);
    // The system's reasons, as the file layer words them.
    for (const TSystemErrorText& t : SystemErrorTexts())
        replaceAll(std::string(" (") + t.English + ")", std::string(" (") + t.Polish + ")");
    for (const auto& [english, polish] : kPolish) {
        // Each message starts with its words; a message may hold several lines, and carry
        // another as its reason in brackets ("... ./colours.txt (File not found: ...)") or
        // after the step that met it ("pliki przelotów satelitów: File not found: ...").
        for (size_t at = shown.find(english); at != std::string::npos; at = shown.find(english, at)) {
            const bool nested = at >= 2 && shown.compare(at - 2, 2, ": ") == 0;
            if (at != 0 && shown[at - 1] != '\n' && shown[at - 1] != '(' && !nested) {
                at += 1;
                continue;
            }
            shown.replace(at, std::strlen(english), polish);
            at += std::strlen(polish);
        }
    }
    return shown;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const std::string& title, const std::string& text, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, ToQ(title), ToQ(ShownMessage(text)),
                                             QMessageBox::Ok, parent);
    PrepareMessageBox(*box);
    return box;
}

// ---------------------------------------------------------------------------------
TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(); });
    Update();
}

TTimer::~TTimer() { timer_->stop(); }

void TTimer::Update() {
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int milliseconds) {
    if (interval_ == milliseconds) return;
    interval_ = std::max(0, milliseconds);
    Update();
}

void TTimer::SetPrecise(bool precise) {
    timer_->setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
    Update();
}

bool TTimer::Fire() {
    if (!enabled_ || interval_ <= 0 || !OnTimer) return false;
    auto handler = OnTimer;
    Guard(handler);
    return true;
}

// ---------------------------------------------------------------------------------
namespace {
TFontDialog::Runner& FontRunner() {
    static TFontDialog::Runner runner;
    return runner;
}
}  // namespace

TFontDialog::TFontDialog(TComponent* owner) : TComponent(owner) {}

void TFontDialog::SetRunner(Runner runner) { FontRunner() = std::move(runner); }

bool TFontDialog::Execute() {
    if (FontRunner()) return FontRunner()(Font);
    QWidget* parent = Application && Application->ActiveForm() ? Application->ActiveForm()->Widget() : nullptr;
    QFont initial = Font.ToQFont();
    initial.setPointSize(std::max(1, Font.Size()));
    QFontDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.selectedFont();
    Font.SetName(chosen.family().toStdString());
    if (chosen.pixelSize() > 0)
        Font.SetHeight(chosen.pixelSize());
    else
        Font.SetSize(static_cast<int>(chosen.pointSizeF() + 0.5));
    TFontStyles style = 0;
    if (chosen.bold()) style |= fsBold;
    if (chosen.italic()) style |= fsItalic;
    if (chosen.underline()) style |= fsUnderline;
    if (chosen.strikeOut()) style |= fsStrikeOut;
    Font.SetStyle(style);
    return true;
}

void ScreenWorkArea(int& width, int& height) {
    width = 1920;
    height = 1080;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (area.width() > 0 && area.height() > 0) {
        width = area.width();
        height = area.height();
    }
}

}  // namespace vcl
