// The free functions of namespace controls: each forwards to the controls in force.
#include "state/controls.h"

#include <utility>

#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/pictures.h"

namespace controls {

void SetText(const std::string& name, const std::string& text) { Controls().SetText(name, text); }
std::string GetText(const std::string& name) { return Controls().GetText(name); }

void SetLines(const std::string& name, const std::vector<std::string>& lines) { Controls().SetLines(name, lines); }
void SetLines(const std::string& name, std::vector<std::string>&& lines) { Controls().SetLines(name, std::move(lines)); }
std::vector<std::string> GetLines(const std::string& name) { return Controls().GetLines(name); }

void SetVisible(const std::string& name, bool visible) { Controls().SetVisible(name, visible); }
bool IsVisible(const std::string& name) { return Controls().IsVisible(name); }
void SetEnabled(const std::string& name, bool enabled) { Controls().SetEnabled(name, enabled); }

void SetChecked(const std::string& name, bool checked) { Controls().SetChecked(name, checked); }
bool IsChecked(const std::string& name) { return Controls().IsChecked(name); }

void SetValue(const std::string& name, int32_t value) { Controls().SetValue(name, value); }
int32_t GetValue(const std::string& name) { return Controls().GetValue(name); }

TControlBox GetBounds(const std::string& name) { return Controls().GetBounds(name); }
void SetBounds(const std::string& name, const TControlBox& box) { Controls().SetBounds(name, box); }
void SetLeft(const std::string& name, int left) { Controls().SetLeft(name, left); }
void SetTop(const std::string& name, int top) { Controls().SetTop(name, top); }
void SetPosition(const std::string& name, int left, int top) { Controls().SetPosition(name, left, top); }

void SetColour(const std::string& name, uint32_t colour) { Controls().SetColour(name, colour); }
uint32_t GetColour(const std::string& name) { return Controls().GetColour(name); }
void SetFontColour(const std::string& name, uint32_t colour) { Controls().SetFontColour(name, colour); }
uint32_t GetFontColour(const std::string& name) { return Controls().GetFontColour(name); }
void SetFontSize(const std::string& name, int points) { Controls().SetFontSize(name, points); }
void SetHint(const std::string& name, const std::string& hint) { Controls().SetHint(name, hint); }
void SetPicture(const std::string& name, const std::string& file) { Controls().SetPicture(name, file); }
std::vector<std::string> SetPictures(const std::vector<TPictureRow>& rows) { return Controls().SetPictures(rows); }
void SetVerticalScrollBar(const std::string& name, bool on) { Controls().SetVerticalScrollBar(name, on); }
void ShowLineAtTop(const std::string& name, int line) { Controls().ShowLineAtTop(name, line); }

}  // namespace controls
