#include "vcl/gui/colour_digits.h"

#include "vcl/gui/control_kit.h"

namespace vcl {

TColourDigitBlock MakeColourDigits(TWinControl* parent, const TColourDigitHandlers& h,
                                   const std::string& composeButton, const TColourDigitNames& names) {
    TColourDigitBlock b;
    // The digit block: a wider gap after each pair of digits.
    constexpr int digitLeft[6] = {221, 241, 266, 286, 311, 331};
    for (size_t k = 0; k < 6; ++k) {
        const int x = digitLeft[k], digit = static_cast<int>(k);
        b.Up[k] = MakeKey(parent, names.Up[k], "+", x + 1, 45, 17, 18, [h, digit] { h.Up(digit); });
        b.Digits[k] = MakeBlackLabel(parent, names.Digits[k], "B", x, 64, 20, 32);
        b.Digits[k]->SetAutoSize(false);
        b.Digits[k]->SetAlignment(taCenter);
        b.Digits[k]->Font.SetStyle(fsBold);
        b.Digits[k]->Font.SetSize(16);
        b.Digits[k]->SetBounds(x, 64, 20, 32);  // the size the caption gave it at first no longer holds
        b.Down[k] = MakeKey(parent, names.Down[k], "-", x + 1, 97, 17, 18, [h, digit] { h.Down(digit); });
    }
    b.Panel160 = MakeKey(parent, "Panel160", "F", 357, 37, 28, 36, h.F);
    b.Panel161 = MakeKey(parent, "Panel161", "0", 357, 85, 28, 36, h.Zero);
    b.Edit50 = MakeEdit(parent, "Edit50", 239, 129, 100);
    b.Edit50->SetColor(clWhite);
    b.Edit50->Font.SetColor(clBlack);
    b.Edit50->SetText("$FFAABB");
    b.Panel157 = MakeSwatch(parent, "Panel157", 391, 39, 136, 92, clGreen, {});
    b.Label276 = MakeBlackLabel(parent, "Label276", "RE=", 221, 155, 40, 14);
    b.Label277 = MakeBlackLabel(parent, "Label277", "GR=", 266, 155, 40, 14);
    b.Label278 = MakeBlackLabel(parent, "Label278", "BL=", 311, 155, 40, 14);
    for (TLabel* l : {b.Label276, b.Label277, b.Label278}) l->Hide();
    auto* button55 = new TButton(parent);
    button55->Name = composeButton;
    button55->SetCaption("Button55");
    button55->OnClick = h.Compose;
    auto* button56 = new TButton(parent);
    button56->Name = "Button56";
    button56->SetCaption("Button56");
    button56->OnClick = h.Decompose;
    for (TButton* button : {button55, button56}) {
        button->SetBounds(221, 175, 60, 20);
        button->Hide();
    }
    return b;
}

TPanel* MakePaletteSwatch(TWinControl* parent, size_t k, const std::string& panel, TColor colour,
                          const std::function<void(const std::string&)>& click) {
    // Two rows of eight.
    const int left = 370 + 20 * static_cast<int>(k % 8), top = k < 8 ? 137 : 161;
    return MakeSwatch(parent, panel, left, top, 18, 22, colour, [click, panel] { click(panel); });
}

}  // namespace vcl
