// The check marks of the check boxes and radio buttons of the controls in force.
#pragma once
#include <string>

namespace controls {
void SetChecked(const std::string& name, bool checked);
bool IsChecked(const std::string& name);
}  // namespace controls
