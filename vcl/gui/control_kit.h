// A small set of control makers for panels in the program's dark style: captioned
// panels that act as buttons, labels, edits and picture icons that carry a short glyph until
// the button pictures are loaded into them. Each control gets its name, so the window's
// look-up by name (Controls()) reaches it. The appearance, settings and chart windows build
// their panels with it.
#pragma once
#include <functional>
#include <string>

#include "vcl/gui/stdctrls.h"

namespace vcl {

// The colours of the panels built here: a dark ground with amber text.
constexpr TColor PanelColour = 0x202020;
constexpr TColor FieldColour = 0x101010;
constexpr TColor TextColour = 0x40C0FF;

TPanel* MakePanel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                  int width, int height, std::function<void()> click = {});
TLabel* MakeLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                  int width, int height, std::function<void()> click = {});
TEdit* MakeEdit(TWinControl* parent, const std::string& name, int left, int top, int width);
// Black text on a silver ground, a plain colour swatch (a colour sample: by night it shows
// its colour as the night red of its brightness, not as a ground), and a bold key with black
// text on light grey (the colour editors' digit buttons).
TLabel* MakeBlackLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                       int width, int height, std::function<void()> click = {});
TPanel* MakeSwatch(TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                   TColor colour, std::function<void()> click);
TPanel* MakeKey(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                int width, int height, std::function<void()> click);
// (A control by its name anywhere on a parent: vcl::FindControl.)
TImage* MakeIcon(TWinControl* parent, const std::string& name, const std::string& glyph, int left, int top,
                 int width, int height, std::function<void()> click);

}  // namespace vcl
