// Making the office's controls: a control of a type, named and placed on its parent.
#pragma once
#include <string>

#include "vcl/gui/controls.h"

namespace office {

template <class T>
T* Make(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
    auto* c = new T(parent);
    c->Name = name;
    c->SetBounds(left, top, width, height);
    return c;
}

}  // namespace office
