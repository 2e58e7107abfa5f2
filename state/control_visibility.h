// Whether a control of the controls in force shows, and whether it takes input.
#pragma once
#include <string>

namespace controls {
void SetVisible(const std::string& name, bool visible);
bool IsVisible(const std::string& name);
void SetEnabled(const std::string& name, bool enabled);
}  // namespace controls
