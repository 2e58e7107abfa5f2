// The colour editor panel Panel117 on Qt as far as the colour files go: its title Label268,
// which names the set the colour table holds, and the load and save commands of the colour
// sets, bound to TCelvoAppearance:
//   Panel217 "Kolory użytkownika" (first screen set)  Panel219 "Zapisz"
//   Panel215 "Kolory do wydruku"  (print set)         Panel218 "Zapisz"
//   Panel216 "Kolory startowe"    (defaults)
//   Panel353 "Kolory użytkownika" and Panel354 "Zapisz" of the second screen set, hidden.
// The panel is hidden until the editor is opened (TCelvoAppearance::Label279Click); the
// swatches, digits and palette of the editor are to come on the same panel.
#pragma once
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TColourControls {
public:
    TColourControls(vcl::TWinControl* window, TCelvoAppearance& commands);
    TColourControls(const TColourControls&) = delete;
    TColourControls& operator=(const TColourControls&) = delete;

    vcl::TPanel* Panel117 = nullptr;
    vcl::TLabel* Label268 = nullptr;  // "KOLORY" until a set is named
    vcl::TPanel *Panel217 = nullptr, *Panel219 = nullptr, *Panel215 = nullptr, *Panel218 = nullptr,
                *Panel216 = nullptr, *Panel353 = nullptr, *Panel354 = nullptr;
};
