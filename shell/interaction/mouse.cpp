// The window's own mouse events: presses, releases and moves on the map, and the wheel.
#include "shell/interaction/interaction_part.h"

// Routes the window's mouse events to this object's own methods by assigning one lambda per event.
// Each lambda captures this, so the object must stay alive as long as the window can still call
// them.
void TCelvoInteraction::BindMouse() {
    window_.OnMouseDown = [this](vcl::TMouseButton b, vcl::TShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    window_.OnMouseUp = [this](vcl::TMouseButton b, vcl::TShiftState s, int x, int y) { FormMouseUp(b, s, x, y); };
    window_.OnMouseMove = [this](vcl::TShiftState s, int x, int y) { FormMouseMove(s, x, y); };
    window_.OnControlMouseMove = [this](vcl::TShiftState s, int x, int y) { ControlMouseMove(s, x, y); };
    window_.OnMouseWheelUp = [this](vcl::TShiftState s, int x, int y) { FormMouseWheelUp(s, x, y); };
    window_.OnMouseWheelDown = [this](vcl::TShiftState s, int x, int y) { FormMouseWheelDown(s, x, y); };
    // Without a control of this name the binding is skipped; the handler drops button, shift state
    // and position.
    if (vcl::TControl* shape = Find("Shape89"))
        shape->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int, int) { Shape89MouseDown(); };
}
