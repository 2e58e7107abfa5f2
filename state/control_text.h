// Captions and edit texts of the controls in force, by the control's name.
#pragma once
#include <string>

namespace controls {
void SetText(const std::string& name, const std::string& text);
std::string GetText(const std::string& name);
}  // namespace controls
