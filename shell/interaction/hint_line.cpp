// The hint line of the top bar and the hover hints of the window's controls.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include "shell/interaction/colours.h"
#include "shell/interaction/interaction_part.h"

using namespace interaction_look;

void TCelvoInteraction::CreateHintLine() {
    Label252 = new vcl::TLabel(Panel140);
    Label252->Name = "Label252";
    Label252->SetAutoSize(false);
    Label252->SetBounds(8, 6, 400, 16);
    Label252->SetTransparent(true);
    Label252->Font.SetColor(TextColour);
    Label252->SetCaption("Velmora");
    Label349 = new vcl::TLabel(Panel140);
    Label349->Name = "Label349";
    Label349->SetAutoSize(false);
    Label349->SetBounds(8, 6, 400, 16);
    Label349->SetTransparent(true);
    Label349->Font.SetColor(HintColour);
    Label349->Hide();
}

// Each control with a hint shows it while the pointer moves over it and gives the line back
// to the status text when the pointer leaves (but for the few whose hint stays). Controls
// that already show hints of their own part keep them.
void TCelvoInteraction::BindHints() {
    for (const std::string& name : interaction::HintedControls()) {
        vcl::TControl* control = Find(name);
        if (!control || control->OnMouseMove) continue;
        if (name == "Panel364" || name == "Image409")
            control->OnMouseMove = [this](vcl::TShiftState, int x, int) { Panel364MouseMove(x); };
        else
            control->OnMouseMove = [this, name](vcl::TShiftState, int, int) { ShowHintOf(name); };
        if (!interaction::KeepsHintOnLeave(name) && !control->OnMouseLeave)
            control->OnMouseLeave = [this] { RestoreStatus(); };
    }
}

// The main window's control under the pointer takes a move of the pointer where it stands, as
// the window system delivers it, so that the part that gave it a hint writes it again. The map
// (the window's own surface) is left out: a move there opens the panels at the window's edges.
void TCelvoInteraction::RepeatPointerMove() {
    QWidget* window = window_.Widget();
    if (!window || !window->isVisible()) return;
    const QPoint global = QCursor::pos();
    QWidget* under = window->childAt(window->mapFromGlobal(global));
    if (!under || under == window_.ClientWidget()) return;
    const QPointF local = under->mapFromGlobal(QPointF(global));
    QMouseEvent move(QEvent::MouseMove, local, QPointF(global), Qt::NoButton, Qt::NoButton,
                     QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(under, &move);
}
