// The colour editor panel Panel117 on Qt, bound to TCelvoAppearance:
//   - its title Label268, which names the set the colour table holds;
//   - one swatch and one store label per entry of the table (colours::MainColourRows),
//     in columns with the captions to the right; a swatch click selects its entry, a
//     store-label click stores the working colour into it;
//   - the digit block: the six digits Label269..Label274 with their up buttons
//     Panel145..Panel150 and down buttons Panel151..Panel156, "F" Panel160, "0" Panel161,
//     the working colour Edit50 and the preview Panel157; the hidden component texts
//     Label276..Label278 and the hidden compose and decompose buttons Button55, Button56;
//   - the palette Panel220..Panel235 (white and black here, the rest painted at start);
//   - "Odśwież" Panel201, the close picture Image256 and the hidden "EXIT" Panel159;
//   - the load and save commands of the colour sets:
//       Panel217 "Kolory użytkownika" (first screen set)  Panel219 "Zapisz"
//       Panel215 "Kolory do wydruku"  (print set)         Panel218 "Zapisz"
//       Panel216 "Kolory startowe"    (defaults)
//       Panel353 "Kolory użytkownika" and Panel354 "Zapisz" of the second screen set, hidden.
// The panel is hidden until the editor is opened (TCelvoAppearance::Label279Click).
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "vcl/gui/colour_digits.h"
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

// The digit block's controls are the inherited members.
class TColourControls : public vcl::TColourDigitBlock {
public:
    TColourControls(vcl::TWinControl* window, TCelvoAppearance& commands);
    TColourControls(const TColourControls&) = delete;
    TColourControls& operator=(const TColourControls&) = delete;

    vcl::TPanel* Panel117 = nullptr;
    vcl::TLabel* Label268 = nullptr;  // "KOLORY" until a set is named
    vcl::TPanel *Panel217 = nullptr, *Panel219 = nullptr, *Panel215 = nullptr, *Panel218 = nullptr,
                *Panel216 = nullptr, *Panel353 = nullptr, *Panel354 = nullptr;

    // The swatches and store labels by name.
    std::map<std::string, vcl::TPanel*> Swatches;
    std::map<std::string, vcl::TLabel*> StoreLabels;
    vcl::TPanel *Panel201 = nullptr, *Panel159 = nullptr;
    vcl::TImage* Image256 = nullptr;
};
