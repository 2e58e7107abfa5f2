// The colours of the objects' panels until the theme paints them.
#pragma once
#include "vcl/gui/types.h"

namespace objects_style {

constexpr vcl::TColor kPanelColour = 0x201810;
constexpr vcl::TColor kTextColour = 0x00C0FF;
constexpr vcl::TColor kTileColour = 0x604020;
constexpr vcl::TColor kFieldColour = 0x000000;

}  // namespace objects_style
