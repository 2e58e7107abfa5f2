// The caption label the chart windows are built with: a transparent label sized to its
// text, named so the windows' look-up by name reaches it.
#pragma once
#include <string>

#include "vcl/gui/stdctrls.h"

namespace chart {

inline vcl::TLabel* CaptionLabel(vcl::TWinControl* parent, const std::string& caption, int left, int top,
                                 const std::string& name = "") {
    auto* label = new vcl::TLabel(parent);
    label->Name = name;
    label->SetLeft(left);
    label->SetTop(top);
    label->SetTransparent(true);
    label->SetCaption(caption);
    return label;
}

}  // namespace chart
