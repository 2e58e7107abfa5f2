// The lines of the list boxes, combo boxes and memos of the controls in force.
#pragma once
#include <string>
#include <vector>

namespace controls {
void SetLines(const std::string& name, const std::vector<std::string>& lines);
// The same, taking the lines over: a long list kept where nothing shows it is not copied.
void SetLines(const std::string& name, std::vector<std::string>&& lines);
std::vector<std::string> GetLines(const std::string& name);
}  // namespace controls
