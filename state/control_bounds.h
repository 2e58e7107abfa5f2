// Places and sizes of the controls in force ("Celvo", "Efemerydy": the window itself).
#pragma once
#include <string>

#include "state/control_box.h"

namespace controls {
TControlBox GetBounds(const std::string& name);
void SetBounds(const std::string& name, const TControlBox& box);
void SetLeft(const std::string& name, int left);
void SetTop(const std::string& name, int top);
void SetPosition(const std::string& name, int left, int top);
}  // namespace controls
