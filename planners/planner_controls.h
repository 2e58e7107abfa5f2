// The labels and clickable panels of the planner windows, made one way: named, placed, in
// Tahoma of the given pixel height; a panel is bold without a bevel, and shows the hand
// cursor when it acts on a click.
#pragma once
#include <functional>

#include "vcl/gui/stdctrls.h"

namespace planners {

inline vcl::TLabel* PlannerLabel(vcl::TWinControl* parent, const char* name, const char* caption, int left, int top,
                                 int pixels, bool bold = false, const char* font = "Tahoma") {
    auto* l = new vcl::TLabel(parent);
    l->Name = name;
    l->SetCaption(caption);
    l->SetAutoSize(true);
    l->SetTransparent(true);
    l->SetLeft(left);
    l->SetTop(top);
    l->Font.SetName(font);
    l->Font.SetHeight(pixels);
    if (bold) l->Font.SetStyle(vcl::fsBold);
    return l;
}

inline vcl::TPanel* PlannerPanel(vcl::TWinControl* parent, const char* name, const char* caption, int left, int top,
                                 int width, int height, int pixels, std::function<void()> click = {}) {
    auto* p = new vcl::TPanel(parent);
    p->Name = name;
    p->SetCaption(caption);
    p->SetBounds(left, top, width, height);
    p->SetBevelOuter(vcl::bvNone);
    p->Font.SetName("Tahoma");
    p->Font.SetHeight(pixels);
    p->Font.SetStyle(vcl::fsBold);
    if (click) {
        p->SetCursor(vcl::crHandPoint);
        p->OnClick = std::move(click);
    }
    return p;
}

}  // namespace planners
