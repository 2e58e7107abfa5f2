// The order of sorted lists: case-insensitive, the Polish letters right after their base
// letter (a < ą < b). Texts are UTF-8; no Qt, so the models sort as the list boxes do.
#pragma once
#include <string_view>

namespace vcl {

// <0, 0 or >0 as a sorts before, with or after b.
int CompareText(std::string_view a, std::string_view b);

}  // namespace vcl
