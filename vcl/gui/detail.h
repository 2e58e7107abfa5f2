// Internal to the GUI layer: the bridge between Qt widgets and controls, the event
// boundary and colour conversion. Not for subsystem code.
#pragma once
#include <QColor>
#include <QEnterEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <string>
#include <utility>

#include "vcl/gui/controls.h"
#include "vcl/gui/types.h"

namespace vcl::detail {

inline QRgb ToQRgb(TColor c) {
    c = ColorToRGB(c);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline QColor ToQColor(TColor c) { return QColor(ToQRgb(c)); }
inline QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
TMouseButton ButtonFromQt(Qt::MouseButton button);
Qt::CursorShape CursorFromVcl(TCursor cursor);

// Runs a handler at the event boundary.
void HandleCurrentException();
template <class F>
void Guard(F&& f) {
    try {
        f();
    } catch (...) {
        HandleCurrentException();
    }
}

// The box and mark of a check or radio button in the display mode's colours; all of them
// again when the mode changes.
void ColourIndicator(QWidget& w);
void ColourIndicators();

// The property of a widget that is no control and stays over the controls of its parent
// when one of them is brought to the front (a window's start line).
inline constexpr const char* kKeptOverControls = "vclKeptOverControls";

// The widget's way back to its control; cleared before the control goes.
class ControlLink {
public:
    TControl* control = nullptr;
};

// A Qt widget that reports mouse, hover, tooltip and paint events to its control.
template <class Base>
class Hosted : public Base, public ControlLink {
public:
    template <class... A>
    explicit Hosted(TControl* c, A&&... args) : Base(std::forward<A>(args)...) {
        control = c;
        this->setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        Base::mousePressEvent(e);
        if (control && !inDouble_) control->MousePressed(e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Base::mouseReleaseEvent(e);
        if (control) control->MouseReleased(e);
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // Qt's default double click also runs the press handler: report it once.
        inDouble_ = true;
        Base::mouseDoubleClickEvent(e);
        inDouble_ = false;
        if (control) control->MouseDoubleClicked(e);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Base::mouseMoveEvent(e);
        if (control) control->MouseMoved(e);
        e->accept();
    }
    void enterEvent(QEnterEvent* e) override {
        Base::enterEvent(e);
        if (control) control->MouseEntered();
    }
    void leaveEvent(QEvent* e) override {
        Base::leaveEvent(e);
        if (control) control->MouseLeft();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            if (control && control->ShowHint() && !control->Hint().empty())
                QToolTip::showText(help->globalPos(), ToQ(control->Hint()), this);
            else
                QToolTip::hideText();
            return true;
        }
        return Base::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (control && control->CustomPainted()) {
            QPainter painter(this);
            control->Paint(painter);
            return;
        }
        Base::paintEvent(e);
    }

private:
    bool inDouble_ = false;
};

}  // namespace vcl::detail
