// The small set of control makers the appearance part builds its panels with: captioned
// panels that act as buttons, labels, edits and picture icons that carry a short glyph until
// the button pictures are loaded into them. Each control gets its name, so the window's
// look-up by name (Controls()) reaches it.
#pragma once
#include <functional>
#include <string>

#include "vcl/gui/stdctrls.h"

namespace appearance {

// The colours of the panels built here: a dark ground with amber text.
constexpr vcl::TColor PanelColour = 0x202020;
constexpr vcl::TColor FieldColour = 0x101010;
constexpr vcl::TColor TextColour = 0x40C0FF;

vcl::TPanel* MakePanel(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                       int top, int width, int height, std::function<void()> click = {});
vcl::TLabel* MakeLabel(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                       int top, int width, int height, std::function<void()> click = {});
vcl::TEdit* MakeEdit(vcl::TWinControl* parent, const std::string& name, int left, int top, int width);
// (A control by its name anywhere on a parent: vcl::FindControl.)
vcl::TImage* MakeIcon(vcl::TWinControl* parent, const std::string& name, const std::string& glyph, int left,
                      int top, int width, int height, std::function<void()> click);

}  // namespace appearance
