// How the controls in force look: colours, fonts, tooltips, pictures, a memo's scroll bar.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TPictureRow;

namespace controls {
void SetColour(const std::string& name, uint32_t colour);  // 0x00BBGGRR
uint32_t GetColour(const std::string& name);
void SetFontColour(const std::string& name, uint32_t colour);  // 0x00BBGGRR
uint32_t GetFontColour(const std::string& name);
void SetFontSize(const std::string& name, int points);
void SetHint(const std::string& name, const std::string& hint);
void SetPicture(const std::string& name, const std::string& file);
// The files that failed, each once, in the order of their rows.
std::vector<std::string> SetPictures(const std::vector<TPictureRow>& rows);
void SetVerticalScrollBar(const std::string& name, bool on);
// The memo scrolled so that its line `line` (0-based) is the first shown.
void ShowLineAtTop(const std::string& name, int line);
}  // namespace controls
